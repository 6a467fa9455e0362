/*
 * Turns single XML elements into model objects: nodes are chosen by element name, operators,
 * annotations and effects by their type attribute. Except for subtitles, which are returned by
 * value, the objects are made through the registry and handed back as pointers or references.
 * Children are not read here, apart from the urls of a link. For nodes, createNode picks the class
 * and createElementFromXML then adds the note and the progress status.
 */
#include "model/reader/StructureElementsFactory.h"

#include "model/Numbers.h"
#include "model/ObjectRegistry.h"
#include "model/content/Forms.h"
#include "model/structure/Containers.h"
#include "model/structure/StepVO.h"
#include "model/structure/Zones.h"

#include <concepts>

namespace tamo {

namespace {

/// Fills in the parts that several kinds of annotation and effect have in common.
template <typename Kind>
Kind& makeDrawing(ObjectRegistry& objects, ProjectElement element)
{
    auto& drawing = objects.make<Kind>(element.id(), element.period());
    // The branches are settled at compile time, so a kind gets only the attributes of the bases it
    // derives from, and one with several of these bases goes through several branches. Alpha is
    // stored as a fraction: 75 becomes 0.75.
    if constexpr (std::derived_from<Kind, AnnotationVO>)
        drawing.alpha = element.integer("alpha") / 100.0;
    if constexpr (std::derived_from<Kind, PixelBox>) {
        const QPointF position = element.pair("position");
        const QPointF size = element.pair("size");
        // The cast limits the assignment to the box part and leaves the rest of the drawing as it
        // was made.
        static_cast<PixelBox&>(drawing) = {position.x(), position.y(), size.x(), size.y()};
    }
    if constexpr (std::derived_from<Kind, AnnotationLine>) {
        drawing.color = element.color("color");
        drawing.weight = element.unsignedInteger("weight");
    }
    if constexpr (std::derived_from<Kind, AnnotationLettering>) {
        const QString decoration = element.text("decoration");
        drawing.text = element.escapedText("text");
        drawing.fontFamily = element.text("fontFamily");
        drawing.fontSize = element.integer("fontSize");
        drawing.color = element.color("color");
        // The words are searched for anywhere in the text, so "bold underline" sets two flags,
        // whatever separates them.
        drawing.bold = decoration.contains(u"bold");
        drawing.italic = decoration.contains(u"italic");
        drawing.underline = decoration.contains(u"underline");
    }
    return drawing;
}

template <typename Value>
using Names = std::initializer_list<std::pair<std::string_view, Value>>;

// Compares exactly, case included, and gives the fallback for a name that is not listed. Value is
// deduced from the fallback alone, since the nested braces offer nothing to deduce it from.
template <typename Value>
Value valueNamed(std::string_view name, Names<Value> names, Value fallback)
{
    for (const auto& [candidate, value] : names) {
        if (candidate == name)
            return value;
    }
    return fallback;
}

AnnotationArrowVO& makeArrow(ObjectRegistry& objects, ProjectElement element)
{
    auto& arrow = makeDrawing<AnnotationArrowVO>(objects, element);
    arrow.start = element.integerPair("start");
    arrow.end = element.integerPair("end");
    return arrow;
}

AnnotationCaptionVO& makeCaption(ObjectRegistry& objects, ProjectElement element)
{
    using enum AnnotationCaptionDock;
    auto& caption = makeDrawing<AnnotationCaptionVO>(objects, element);
    caption.dock = valueNamed(element.raw("dock"), {{"top", TOP}, {"right", RIGHT}, {"left", LEFT}}, BOTTOM);
    const QPoint size = element.integerPair("size");
    caption.width = size.x();
    caption.height = size.y();
    return caption;
}

AnnotationHighlightVO& makeHighlight(ObjectRegistry& objects, ProjectElement element)
{
    auto& highlight = makeDrawing<AnnotationHighlightVO>(objects, element);
    highlight.fillColor = element.color("fillColor");
    highlight.lineColor = element.color("lineColor");
    highlight.lineWeight = element.unsignedInteger("lineWeight");
    return highlight;
}

OperatorZoneVO::Target zoneTarget(ProjectElement action, const char* zoneAttribute)
{
    return {action.integer(zoneAttribute), action.flag("showOnMediaPane")};
}

// Gathers the urls depth first, thus in document order, however deep they are nested. The
// recursion is bounded because ProjectXml::parse refuses a document that reaches MAX_DEPTH.
void collectUrls(ProjectElement element, QStringList& urls)
{
    for (const ProjectElement child : element.children()) {
        if (child.isNamed("url"))
            urls += child.text("value");
        collectUrls(child, urls);
    }
}

// The element name goes before the timing, so a tip of duration 0 stays a tip. Otherwise a
// duration of 0 or a voice note with "gallery;" makes a gallery: a duration of 5 with that token
// is one, 5 without it is an instruction.
InstructionVO::Kind instructionKind(ProjectElement element, Period period)
{
    if (element.isNamedInAnyCase("tip"))
        return InstructionVO::Kind::Tip;
    const bool isGallery = period.duration == 0 || element.escapedText("voiceNote").contains(u"gallery;");
    return isGallery ? InstructionVO::Kind::Gallery : InstructionVO::Kind::Instruction;
}

} // namespace

QString slashedPath(QString path, const QString& projectDirectory)
{
    // Where folders are written with slashes, a backslash would count as part of a file name:
    // "media\a.png" becomes "media/a.png" under "/guides/", but stays as it is under "C:\guides\".
    if (!projectDirectory.contains(u'\\'))
        path.replace(u'\\', u'/');
    return path;
}

// Keeps a reference to the registry, which therefore must outlive the factory. The folder must end
// with its separator, because path() adds none.
StructureElementsFactory::StructureElementsFactory(ObjectRegistry& objects, QString projectDirectory)
    : m_objects(objects)
    , m_projectDirectory(std::move(projectDirectory))
{
}

CommonStructureElement* StructureElementsFactory::createElementFromXML(ProjectElement element)
{
    CommonStructureElement* node = createNode(element);
    // A top zone leaves here with neither note nor status read, so it keeps the NOT_SEEN it was
    // made with.
    if (!node || node->type() == StructureElementType::TOP_ZONE)
        return node;

    // The format keeps the note of a help zone, and of nothing else, as plain text.
    const bool isHelpZone = node->type() == StructureElementType::HELP_ZONE;
    node->setNote(isHelpZone ? element.text("note") : element.escapedText("note"));
    // An instruction stays NOT_SEEN whatever the file says; for a tip, which is of the same class,
    // the status is read.
    if (!element.isNamedInAnyCase("instruction"))
        node->setProgressStatus(progressStatusFromText(element.text("status")));
    return node;
}

// Picks the class by the type attribute. The note is handed on only to the kinds that take it, so
// help, timer, print and reference actions are made without one. An unknown type gives null, and
// nothing is made in the registry.
OperatorVO* StructureElementsFactory::createOperatorFromXML(ProjectElement element)
{
    const int id = element.id();
    const Period period = element.period();
    const QString note = element.escapedText("note");

    if (element.hasTypeInAnyCase("choose"))
        return &m_objects.make<OperatorChooseVO>(id, period, zoneTarget(element, "chooseZoneId"), note);
    if (element.hasTypeInAnyCase("help"))
        return &m_objects.make<OperatorHelpVO>(id, period, zoneTarget(element, "helpZoneId"));
    if (element.hasTypeInAnyCase("skip"))
        return &m_objects.make<OperatorSkipVO>(id, period, element.integer("targetId"), note);
    if (element.hasTypeInAnyCase("form")) {
        auto& form = m_objects.make<OperatorFormVO>(id, period, note);
        form.setRequired(element.flag("required"));
        return &form;
    }
    if (element.hasTypeInAnyCase("link")) {
        QStringList urls;
        collectUrls(element, urls);
        return &m_objects.make<OperatorLinkVO>(id, period, note, urls);
    }
    if (element.hasTypeInAnyCase("attachment")) {
        // The check is needed because path() puts the project folder in front of whatever it
        // reads, so a missing attribute would yield the bare folder.
        const QString file = element.has("file") ? slashed(element, "file") : QString();
        return &m_objects.make<OperatorAttachmentVO>(id, period, note, file);
    }
    if (element.hasTypeInAnyCase("timer"))
        return &m_objects.make<OperatorTimerVO>(id, period);
    if (element.hasTypeInAnyCase("print"))
        return &m_objects.make<OperatorPrintVO>(id, period);
    if (element.hasTypeInAnyCase("reference"))
        return &m_objects.make<OperatorReferenceVO>(id, period);
    return nullptr;
}

// Makes a field in any case: an unknown type is kept as UNKNOWN and not dropped, which is why this
// returns a reference where createOperatorFromXML returns a pointer.
FormFieldVO& StructureElementsFactory::createFormFieldFromXML(ProjectElement element)
{
    using enum FormFieldType;
    const auto type =
        valueNamed(element.raw("type"), {{"textbox", TEXT_BOX}, {"checkbox", CHECK_BOX}}, UNKNOWN);
    return m_objects.make<FormFieldVO>(element.id(), type, element.escapedText("title"),
                                       element.escapedText("value"));
}

MediaObjectVO& StructureElementsFactory::createMediaObjectFromXML(ProjectElement element)
{
    using enum MediaObjectType;
    auto& media = m_objects.make<MediaObjectVO>(element.id(), element.period());
    media.type =
        valueNamed(element.raw("type"), {{"image", IMAGE}, {"video", VIDEO}, {"voice", VOICE}}, UNKNOWN);
    // An empty attribute leaves the file as the object was made, since path() would turn it into
    // the project folder.
    if (!element.raw("filePath").empty())
        media.file = path(element, "filePath");
    media.width = element.real("width");
    media.height = element.real("height");
    media.isEmpty = element.flag("isEmpty");
    media.note = element.escapedText("note");
    return media;
}

AnnotationVO* StructureElementsFactory::createAnnotationFromXML(ProjectElement element)
{
    if (element.hasTypeInAnyCase("arrow"))
        return &makeArrow(m_objects, element);
    if (element.hasTypeInAnyCase("caption"))
        return &makeCaption(m_objects, element);
    if (element.hasTypeInAnyCase("circle"))
        return &makeDrawing<AnnotationCircleVO>(m_objects, element);
    if (element.hasTypeInAnyCase("highlight"))
        return &makeHighlight(m_objects, element);
    if (element.hasTypeInAnyCase("icon"))
        return &makeDrawing<AnnotationIconVO>(m_objects, element);
    if (element.hasTypeInAnyCase("rectangle"))
        return &makeDrawing<AnnotationRectangleVO>(m_objects, element);
    if (element.hasTypeInAnyCase("text"))
        return &makeDrawing<AnnotationTextVO>(m_objects, element);
    return nullptr;
}

EffectVO* StructureElementsFactory::createEffectFromXML(ProjectElement element)
{
    if (element.hasTypeInAnyCase("pause"))
        return &makeDrawing<EffectPauseVO>(m_objects, element);
    if (element.hasTypeInAnyCase("loop"))
        return &makeDrawing<EffectLoopVO>(m_objects, element);
    // This test precedes the making, so that an unknown effect leaves no object in the registry.
    if (!element.hasTypeInAnyCase("zoom"))
        return nullptr;

    auto& zoom = makeDrawing<EffectZoomVO>(m_objects, element);
    zoom.growDuration = element.unsignedInteger("growDuration");
    zoom.doZoomOut = element.flag("doZoomOut");
    return &zoom;
}

SubtitleVO StructureElementsFactory::createSubtitleFromXML(ProjectElement element)
{
    SubtitleVO subtitle(
        Period{leadingInteger(element.raw("startTime")), leadingInteger(element.raw("duration"))});
    subtitle.text = element.text("text");
    return subtitle;
}

// Instructions and tips share a class and are told apart by instructionKind. A name outside this
// list gives null, which createElementFromXML passes on.
CommonStructureElement* StructureElementsFactory::createNode(ProjectElement element)
{
    if (element.isNamedInAnyCase("instruction") || element.isNamedInAnyCase("tip"))
        return &createInstruction(element);
    if (element.isNamedInAnyCase("step"))
        return &createStep(element);
    if (element.isNamedInAnyCase("zone"))
        return createZone(element);
    if (element.isNamedInAnyCase("chapter"))
        return &m_objects.make<ChapterVO>(element.id(), element.escapedText("title"));
    if (element.isNamedInAnyCase("section"))
        return &m_objects.make<SectionVO>(element.id(), element.escapedText("title"));
    if (element.isNamedInAnyCase("task"))
        return &m_objects.make<TaskVO>(element.id(), element.escapedText("title"));
    return nullptr;
}

CommonStructureElement* StructureElementsFactory::createZone(ProjectElement element)
{
    const int id = element.id();
    const QString title = element.escapedText("title");
    if (element.raw("type") == "content")
        return &m_objects.make<ContentZoneVO>(id, title, slashed(element, "icon"),
                                              element.integer("firstStepId"));
    if (element.hasTypeInAnyCase("top"))
        return &m_objects.make<TopZoneVO>(id, title);

    // Only choose and help zones are given the default label flag, so they alone pass through this
    // variable; it stays null for an unknown type.
    CommonZoneVO* zone = nullptr;
    if (element.hasTypeInAnyCase("choose"))
        zone = &m_objects.make<ChooseZoneVO>(id, title);
    else if (element.hasTypeInAnyCase("help"))
        zone = &m_objects.make<HelpZoneVO>(id, title);
    if (zone)
        zone->setDefaultLabel(element.flag("isDefaultTitle"));
    return zone;
}

StepVO& StructureElementsFactory::createStep(ProjectElement element)
{
    // The file's 0 stands for no link, while StepVO uses NONE: a nextStepId of 0 is stored as -1,
    // one of 12 as 12.
    const auto link = [element](const char* attribute) {
        const int id = element.integer(attribute);
        return id == 0 ? StepVO::NONE : id;
    };
    auto& step = m_objects.make<StepVO>(element.id(), element.escapedText("title"));
    // The values go in the order of the Links members. This has to precede StepVO::addOperator,
    // which may put the id of a help action into helpZoneId; setting the links later would erase
    // it.
    step.setLinks({link("previousStepId"), link("nextStepId"), link("returnStepId"), link("helpZoneId")});
    return step;
}

InstructionVO& StructureElementsFactory::createInstruction(ProjectElement element)
{
    const Period period = element.period();
    auto& instruction = m_objects.make<InstructionVO>(element.id(), element.escapedText("text"), period,
                                                      instructionKind(element, period));
    instruction.setVoice({path(element, "voiceFilePath")});
    return instruction;
}

QString StructureElementsFactory::path(ProjectElement element, const char* attribute) const
{
    return m_projectDirectory + element.text(attribute);
}

QString StructureElementsFactory::slashed(ProjectElement element, const char* attribute) const
{
    return slashedPath(path(element, attribute), m_projectDirectory);
}

} // namespace tamo
