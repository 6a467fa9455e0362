/*
 * Builds a whole project from its XML: the document's data and settings first, then the tree of
 * zones, steps and instructions, and last the links between ids. The tree is read depth first,
 * with the factory making each object and the reader filling it, entering it in the registry and
 * handing it to its holder. Steps are listed twice, all of them as they are read and those of the
 * main line from the XML. The observer is handed to every node, so it must outlive their use.
 */
#include "model/reader/ProjectReader.h"

#include "model/SavedState.h"
#include "model/content/Forms.h"
#include "model/reader/PausedVideos.h"
#include "model/reader/ProjectXml.h"
#include "model/reader/StructureElementsFactory.h"
#include "model/structure/StepVO.h"
#include "model/structure/Zones.h"

namespace tamo {

namespace {

// Keeps out the text and comments that pugixml lists among the children.
bool isElement(pugi::xml_node node)
{
    return node.type() == pugi::node_element;
}

/// Reads the structure tree. An object is entered in the registry once it is complete, so of two with the
/// same id the later or the enclosing one is found.
class TreeReader {
public:
    TreeReader(Project& project, const QString& directory, StructureObserver& observer)
        : m_project(project)
        , m_factory(project.objects, directory)
        , m_observer(observer)
    {
    }

    /// Null for an element that is not a node. A node that its holder refuses is still found by its id.
    CommonStructureElement* readNode(ProjectElement element)
    {
        CommonStructureElement* node = m_factory.createElementFromXML(element);
        if (!node)
            return nullptr;

        // Steps and instructions hold more than nodes, so they have readers of their own. The
        // casts rely on type() matching the class.
        if (node->type() == StructureElementType::STEP) {
            readStep(element, static_cast<StepVO&>(*node));
        } else if (node->type() == StructureElementType::INSTRUCTION) {
            readInstruction(element, static_cast<InstructionVO&>(*node));
        } else {
            for (const ProjectElement child : element.children())
                readChild(child, *node);
        }
        // Comes after the children, so the node is filled before it has an observer.
        node->setObserver(&m_observer);
        return &entered(*node);
    }

private:
    // The child is complete, with everything below it, before the holder gets it.
    void readChild(ProjectElement element, CommonStructureElement& holder)
    {
        if (CommonStructureElement* child = readNode(element))
            holder.addChild(*child);
    }

    void readStep(ProjectElement element, StepVO& step)
    {
        for (const ProjectElement child : element.children()) {
            if (child.isNamed("action"))
                readAction(child, step);
            else if (child.isNamed("marker"))
                readMarker(child);
            else
                readChild(child, step);
        }
        // Needs all instructions of the step with their media and effects, so it has to follow the
        // loop.
        cutPausesOfHeldVideos(step);
        // The id is listed before the holder gets the step, so a step that its holder refuses is
        // listed too. A step inside another element comes in the order in which the steps are
        // finished.
        m_project.stepIds.push_back(step.id());
    }

    // An element for which the factory makes no action is dropped together with its fields.
    void readAction(ProjectElement element, StepVO& step)
    {
        OperatorVO* action = m_factory.createOperatorFromXML(element);
        if (!action)
            return;
        // Only forms have fields. They are added and entered before the form itself goes to the
        // step.
        if (auto* form = dynamic_cast<OperatorFormVO*>(action)) {
            for (const ProjectElement field : element.node().children("field"))
                form->addField(entered(m_factory.createFormFieldFromXML(field)));
        }
        step.addOperator(entered(*action));
    }

    // Media and effects keep their order in the file, each in a list of its own. The effect is
    // tried last, and a child that is none of these is ignored.
    void readInstruction(ProjectElement element, InstructionVO& instruction)
    {
        for (const ProjectElement child : element.children()) {
            if (child.isNamed("media"))
                instruction.addMediaObject(readMedia(child));
            else if (child.isNamed("subtitles"))
                readSubtitles(child, instruction);
            else if (child.isNamed("marker"))
                readMarker(child);
            else if (EffectVO* effect = readEffect(child))
                instruction.addEffect(*effect);
        }
    }

    // Annotations and effects are entered before the media object, so if one of them shares its
    // id, the media object is found.
    MediaObjectVO& readMedia(ProjectElement element)
    {
        MediaObjectVO& media = m_factory.createMediaObjectFromXML(element);
        for (const ProjectElement child : element.children()) {
            if (AnnotationVO* annotation = readAnnotation(child))
                media.annotations.push_back(annotation);
            else if (EffectVO* effect = readEffect(child))
                media.effects.push_back(effect);
        }
        return entered(media);
    }

    AnnotationVO* readAnnotation(ProjectElement element)
    {
        AnnotationVO* annotation =
            element.isNamed("annotation") ? m_factory.createAnnotationFromXML(element) : nullptr;
        return annotation ? &entered(*annotation) : nullptr;
    }

    // Serves instructions and media objects alike. Null both for another element and where the
    // factory makes no effect.
    EffectVO* readEffect(ProjectElement element)
    {
        EffectVO* effect = element.isNamed("effect") ? m_factory.createEffectFromXML(element) : nullptr;
        return effect ? &entered(*effect) : nullptr;
    }

    // Any element counts as a line, whatever its name. Subtitles have no entry in the registry.
    static void readSubtitles(ProjectElement element, InstructionVO& instruction)
    {
        for (const pugi::xml_node line : element.children()) {
            if (isElement(line))
                instruction.addSubtitle(StructureElementsFactory::createSubtitleFromXML(line));
        }
    }

    // A marker is attached to no holder; it can be reached only by its id.
    void readMarker(ProjectElement element) { entered(m_project.objects.make<MarkerVO>(element.id())); }

    template <typename Kind>
    Kind& entered(Kind& object)
    {
        m_project.objects.enter(object);
        return object;
    }

    Project& m_project;
    StructureElementsFactory m_factory;
    StructureObserver& m_observer;
};

// Takes only steps that stand directly in a chapter of the top zone, in file order. Steps deeper
// down, such as those of a choice, are left to the list of all steps.
std::vector<int> readMainLine(pugi::xml_node topZone)
{
    std::vector<int> stepIds;
    for (const pugi::xml_node chapter : topZone.children("chapter")) {
        for (const ProjectElement step : chapter.children("step"))
            stepIds.push_back(step.id());
    }
    return stepIds;
}

// An element that is absent gives empty texts, since a null pugixml node reads as one without
// attributes.
VHostVO readPresenter(ProjectElement element, const ProjectSource& source)
{
    VHostVO presenter{.name = element.text("name"), .email = element.text("email")};
    // Without this test an empty icon would become a path to the bare project folder. With a
    // version, the path ends in a "?cache=" query made from it.
    if (const QString icon = element.text("icon"); !icon.isEmpty()) {
        const QString query = source.version ? "?cache=" + versionToken(*source.version) : QString();
        presenter.icon = slashedPath(source.directory + icon + query, source.directory);
    }
    return presenter;
}

} // namespace

std::unique_ptr<Project> readProject(const ProjectXml& xml, const ProjectSource& source,
                                     StructureObserver& observer)
{
    auto project = std::make_unique<Project>();
    // Objects come from elements of the file, so their count is a fitting size to reserve for the
    // registry.
    project->objects.reserve(xml.elementCount());
    const ProjectElement root = xml.root();
    // The presenter is the first element in the list of hosts; further ones are not read.
    project->document = {
        .guid = root.text("guid"),
        .name = root.text("name"),
        .startPointId = root.integer("startPointId"),
        .vhost = readPresenter(root.node().child("vhosts").find_child(isElement), source),
    };

    // Where the settings are absent, both flags read as false.
    const ProjectElement settings = root.node().child("documentSettings");
    project->settings = {.autoStart = settings.flag("autoStart"), .autoPlay = settings.flag("autoPlay")};

    // The cast below relies on this test, which lets only a zone of type "top" through, in any
    // case of letters.
    if (const ProjectElement top = root.node().child("zone"); top.hasTypeInAnyCase("top")) {
        TreeReader reader(*project, source.directory, observer);
        project->document.zone = static_cast<TopZoneVO*>(reader.readNode(top));
        project->mainLineStepIds = readMainLine(top.node());
        // Has to wait until the whole tree is entered, because an id can name an element that
        // stands further down in the file.
        project->resolveIds();
    } else {
        // Gives the document an empty zone instead of a null pointer. The main line stays empty,
        // and so does the first level of an outline made from it.
        project->document.zone = &project->objects.make<TopZoneVO>(0, QString());
    }
    return project;
}

} // namespace tamo
