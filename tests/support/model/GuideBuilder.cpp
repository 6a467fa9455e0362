/*
 * Builds a project file as a tree of Element values and turns it into XML text or a parsed
 * ProjectXml. The free functions make elements with the attributes that a test seldom cares about
 * already filled in, and the modifiers then add or replace some on a copy. Nothing checks that ids
 * are unique or that a referenced step or zone exists, so the test must see to that.
 */
#include "support/model/GuideBuilder.h"

#include "core/TextEncoding.h"

#include <algorithm>
#include <sstream>
#include <stdexcept>

namespace tamo::guide {

namespace {

QString numbered(const char* kind, int id)
{
    return QStringLiteral("%1 %2").arg(kind).arg(id);
}

QString flag(bool isSet)
{
    return isSet ? "true" : "false";
}

Element zone(int id, const QString& type, Elements children)
{
    return Element("zone", id).set("type", type).with(std::move(children));
}

// The file is named after the id, so media(7, "video", ".mp4") gets the filePath "7.mp4". A later
// file() or set() replaces any of these values.
Element media(int id, const QString& type, const QString& extension)
{
    return Element("media", id)
        .set("type", type)
        .file(QString::number(id) + extension)
        .set("width", 640)
        .set("height", 360);
}

} // namespace

Element::Element(QString name)
    : m_name(std::move(name))
{
}

Element::Element(QString name, int id)
    : m_name(std::move(name))
    , m_attributes{{"id", QString::number(id)}}
{
}

Element Element::set(const QString& attribute, const QString& value) const
{
    Element changed = *this;
    // A second value for the same attribute replaces the first, which is how a test overrides a
    // default title or size.
    changed.m_attributes[attribute] = value;
    return changed;
}

Element Element::set(const QString& attribute, int value) const
{
    return set(attribute, QString::number(value));
}

Element Element::setEscaped(const QString& attribute, const QString& text) const
{
    return set(attribute, percentEscaped(text));
}

Element Element::with(Elements children) const
{
    Element changed = *this;
    // Children are added behind those already there, so with() can be called several times and
    // keeps the order.
    std::ranges::move(children, std::back_inserter(changed.m_children));
    return changed;
}

Element Element::note(const QString& text) const
{
    // A help zone holds its note as plain text, everything else in the escaped form. The type is
    // looked up at this moment, so it must be set before note() is called; helpZone() has done so.
    const bool isHelpZone = m_name == "zone" && attribute("type") == "help";
    return isHelpZone ? set("note", text) : setEscaped("note", text);
}

QByteArray Element::text() const
{
    pugi::xml_document document;
    write(document);
    std::ostringstream stream;
    document.save(stream, " ");
    return QByteArray::fromStdString(stream.str());
}

std::shared_ptr<const ProjectXml> Element::xml() const
{
    // The tree goes through its text and the real parser, so a test reads it just as it would a
    // file with these bytes.
    const auto parsed = ProjectXml::parse(text());
    if (!parsed)
        throw std::runtime_error(parsed.error().text.toStdString());
    return *parsed;
}

void Element::write(pugi::xml_node parent) const
{
    // pugixml copies names and values, which matters because the UTF-8 buffers of qUtf8Printable()
    // live only to the end of the statement.
    pugi::xml_node node = parent.append_child(qUtf8Printable(m_name));
    // The map is sorted by key, so attributes come out in alphabetical order, not in the order of
    // the set() calls.
    for (const auto& [attribute, value] : m_attributes.asKeyValueRange())
        node.append_attribute(qUtf8Printable(attribute)) = qUtf8Printable(value);
    for (const Element& child : m_children)
        child.write(node);
}

Element project(Elements content, const Options& options)
{
    return projectOfChapters({chapter(CHAPTER_ID, std::move(content)).note(options.chapterNote)}, options);
}

Element projectOfChapters(Elements chapters, const Options& options)
{
    const Element presenter = Element("vhost").set("name", "Dana").set("email", "dana@example.org");
    const Element settings = Element("documentSettings")
                                 .set("autoStart", flag(options.autoStart))
                                 .set("autoPlay", flag(options.autoPlay));
    // The top zone holds the chapters, while the presenter and the settings are its siblings under
    // the root.
    return Element("guide")
        .set("name", "Test guide")
        .set("guid", "guide-1")
        .with({zone(TOP_ZONE_ID, "top", std::move(chapters)), Element("vhosts").with({presenter}), settings});
}

Element chapter(int id, Elements children)
{
    return Element("chapter", id).title(numbered("Chapter", id)).with(std::move(children));
}

Element section(int id, Elements children)
{
    return Element("section", id).title(numbered("Section", id)).with(std::move(children));
}

Element task(int id, Elements children)
{
    return Element("task", id).title(numbered("Task", id)).with(std::move(children));
}

Element chooseZone(int id, Elements contents)
{
    return zone(id, "choose", std::move(contents)).title(numbered("Choose", id));
}

Element helpZone(int id, Elements contents)
{
    return zone(id, "help", std::move(contents)).title(numbered("Help", id));
}

Element content(int id, Elements children)
{
    // Only direct children count, and their order decides: content(31, {step(3), step(4)}) gets
    // the firstStepId 3. Without a step it is 0.
    const auto firstStep = std::ranges::find(children, QStringLiteral("step"), &Element::name);
    const int firstStepId = firstStep == children.end() ? 0 : firstStep->attribute("id").toInt();
    return zone(id, "content", std::move(children))
        .title(numbered("Content", id))
        .set("firstStepId", firstStepId);
}

Element step(int id, const QString& title)
{
    // Null is not the same as empty here: leaving the title out gives "Step 7", while passing ""
    // gives a step with an empty title. instruction() treats its text likewise.
    return Element("step", id).title(title.isNull() ? numbered("Step", id) : title);
}

Element instruction(int id, int startTime, int duration, const QString& text)
{
    return Element("instruction", id)
        .at(startTime, duration)
        .setEscaped("text", text.isNull() ? numbered("Instruction", id) : text);
}

Element tip(int id, int startTime, int duration)
{
    return Element("tip", id).at(startTime, duration).setEscaped("text", numbered("Tip", id));
}

Element image(int id, int startTime, int duration)
{
    return media(id, "image", ".png").at(startTime, duration);
}

Element video(int id, int startTime, int duration)
{
    return media(id, "video", ".mp4").at(startTime, duration);
}

Element annotation(int id, const QString& type, int startTime, int duration)
{
    // The alpha is only a starting value, and set("alpha", ...) on the result replaces it.
    return Element("annotation", id).set("type", type).at(startTime, duration).set("alpha", 100);
}

Element effect(int id, const QString& type, int startTime, int duration)
{
    return Element("effect", id).set("type", type).at(startTime, duration);
}

Element subtitle(const QString& text, int startTime, int duration)
{
    // Unlike the text of an instruction or a tip, this one is written without percent escapes, and
    // the element has no id.
    return Element("subtitle").set("text", text).at(startTime, duration);
}

Element action(int id, const QString& type)
{
    return Element("action", id).set("type", type);
}

Element choose(int id, int zoneId)
{
    // The zone is named by its id alone, so choose(22, 30) needs a chooseZone(30, ...) elsewhere
    // in the project.
    return action(id, "choose").set("chooseZoneId", zoneId);
}

Element help(int id, int zoneId)
{
    return action(id, "help").set("helpZoneId", zoneId);
}

Element skip(int id, int targetId, const QString& note)
{
    // The element is an action, not a help zone, so note() escapes the text.
    return action(id, "skip").set("targetId", targetId).note(note);
}

Element links(int id, const QStringList& urls)
{
    Elements children;
    // Each address becomes a child of its own, in the order given; an empty list leaves an action
    // without children.
    for (const QString& url : urls)
        children.push_back(Element("url").set("value", url));
    return action(id, "link").with(std::move(children));
}

Element attachment(int id, const QString& file)
{
    return action(id, "attachment").set("file", file);
}

Element form(int id, const QString& note, Elements fields)
{
    return action(id, "form").note(note).with(std::move(fields));
}

Element field(int id, const QString& title, const QString& type)
{
    return Element("field", id).set("type", type).title(title);
}

} // namespace tamo::guide
