#pragma once

#include "model/reader/ProjectXml.h"

#include <QByteArray>
#include <QMap>
#include <QString>
#include <QStringList>

#include <memory>
#include <vector>

/// Lets a test state the project file that it needs:
///
///     using namespace guide;
///     project({step(1).next(2),
///              step(2, "Pick").with({instruction(20, 0, 1000).with({video(21, 0, 1000)}), choose(22, 30)}),
///              chooseZone(30, {content(31, {step(3).returnTo(2)})})})
///
/// Whatever has no function of its own here is an Element with set().
namespace tamo::guide {

/// An element of a project file. The modifiers give a changed copy, so that they can be chained.
class Element {
public:
    explicit Element(QString name);
    Element(QString name, int id);

    /// Sets an attribute to exactly this text.
    Element set(const QString& attribute, const QString& value) const;
    Element set(const QString& attribute, int value) const;
    /// Sets an attribute that the format keeps in the percent escape encoding.
    Element setEscaped(const QString& attribute, const QString& text) const;
    /// Appends children.
    Element with(std::vector<Element> children) const;

    Element title(const QString& text) const { return setEscaped("title", text); }
    Element note(const QString& text) const;
    Element status(const QString& text) const { return set("status", text); }
    Element at(int startTime, int duration) const
    {
        return set("startTime", startTime).set("duration", duration);
    }

    Element previous(int stepId) const { return set("previousStepId", stepId); }
    Element next(int stepId) const { return set("nextStepId", stepId); }
    Element returnTo(int stepId) const { return set("returnStepId", stepId); }
    Element voice(const QString& path) const { return set("voiceFilePath", path); }
    Element file(const QString& path) const { return set("filePath", path); }
    Element onMediaPane() const { return set("showOnMediaPane", "true"); }

    const QString& name() const { return m_name; }
    QString attribute(const QString& attribute) const { return m_attributes.value(attribute); }

    QByteArray text() const;
    /// Throws where the text cannot be read.
    std::shared_ptr<const ProjectXml> xml() const;

private:
    void write(pugi::xml_node parent) const;

    QString m_name;
    QMap<QString, QString> m_attributes;
    std::vector<Element> m_children;
};

using Elements = std::vector<Element>;

struct Options {
    /// The note of the only chapter, such as "hebrew;quiz mode".
    QString chapterNote;
    bool autoStart = true;
    bool autoPlay = false;
};

inline constexpr int TOP_ZONE_ID = 9'000'000;
inline constexpr int CHAPTER_ID = 9'000'001;

/// A whole file, "Test guide" with the guid "guide-1" by the presenter "Dana" <dana@example.org>, whose only
/// chapter holds the content.
Element project(Elements content, const Options& options = {});
/// The same with chapters of the test's own.
Element projectOfChapters(Elements chapters, const Options& options = {});

// Titles and texts are "Chapter 7", "Step 7", "Content 7", "Instruction 7" and so on unless they are given.

Element chapter(int id, Elements children);
Element section(int id, Elements children);
Element task(int id, Elements children);
Element chooseZone(int id, Elements contents);
Element helpZone(int id, Elements contents);
/// Its first step is the first among the children.
Element content(int id, Elements children);
Element step(int id, const QString& title = {});

Element instruction(int id, int startTime, int duration, const QString& text = {});
Element tip(int id, int startTime = 0, int duration = 0);
/// 640 by 360 pixels, in the file "7.png" or "7.mp4".
Element image(int id, int startTime, int duration);
Element video(int id, int startTime, int duration);
Element annotation(int id, const QString& type, int startTime, int duration);
Element effect(int id, const QString& type, int startTime, int duration);
/// A line of an Element("subtitles").
Element subtitle(const QString& text, int startTime, int duration);

// Actions are at the start of the step unless at() says otherwise.

Element action(int id, const QString& type);
Element choose(int id, int zoneId);
Element help(int id, int zoneId);
Element skip(int id, int targetId, const QString& note = {});
Element links(int id, const QStringList& urls);
Element attachment(int id, const QString& file);
Element form(int id, const QString& note, Elements fields = {});
Element field(int id, const QString& title, const QString& type = QStringLiteral("textbox"));

} // namespace tamo::guide
