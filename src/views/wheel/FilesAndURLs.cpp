#include "views/wheel/FilesAndURLs.h"

#include "model/Notes.h"
#include "model/content/Operators.h"
#include "model/structure/StepVO.h"
#include "platform/device/HostPage.h"
#include "playback/LinkClickedEvent.h"
#include "playback/PlaybackPM.h"
#include "playback/PreviewEvent.h"
#include "playback/PreviewPMEvent.h"

#include <QRegularExpression>
#include <QSet>

namespace tamo {

namespace {

struct IconKind {
    QStringView name;
    std::initializer_list<QStringView> extensions;
};

// The order of the attachment pictures' file names, by what a file holds.
const IconKind ICON_KINDS[] = {
    {u"Pdf", {u"pdf"}},
    {u"Audio", {u"wav", u"aac", u"mp3"}},
    {u"Image", {u"jpg", u"jpeg", u"png", u"bmp", u"gif", u"ico", u"wmf", u"svg"}},
    {u"Keynote", {u"key", u"keynote"}},
    {u"Numbers", {u"numbers"}},
    {u"Pages", {u"pages"}},
    {u"Powerpoint", {u"pot", u"pps", u"ppt", u"pptx"}},
    {u"Video", {u"aaf", u"3gp", u"asf",    u"avchd", u"avi",    u"cam", u"flv", u"mpg", u"mpeg", u"mpe",
                u"mp4", u"m1v", u"mpeg-1", u"m2v",   u"mpeg-2", u"m4v", u"mov", u"mkv", u"swf",  u"wmv"}},
    {u"Word", {u"doc", u"docx", u"dot"}},
    {u"Excel", {u"xls", u"xlsx"}},
    {u"Zip", {u"zip", u"jar", u"7z"}},
    {u"Html", {u"html", u"htm"}},
    {u"Text", {u"txt", u"text"}},
};

QUrl picture(QStringView name)
{
    return QUrl(QStringLiteral("qrc:/pictures/%1.svg").arg(name));
}

/// A guide names its own addresses; only those of the web and of mail are opened.
bool isWebAddress(const QUrl& address)
{
    static const QSet<QString> SCHEMES{QStringLiteral("http"), QStringLiteral("https"),
                                       QStringLiteral("mailto")};
    return address.isValid() && SCHEMES.contains(address.scheme().toLower());
}

/// A link that names no scheme ("www.example.org/guide") is an address of the web. Before a port
/// ("localhost:8080/x") stands a host, which an address would otherwise read as its scheme.
QUrl linkAddress(const QString& url)
{
    static const QRegularExpression HOST_AND_PORT(QStringLiteral("^[^:/?#]+:[0-9]+([/?#]|$)"));
    const QUrl address(url);
    const bool namesNoScheme = address.scheme().isEmpty() || HOST_AND_PORT.match(url).hasMatch();
    return namesNoScheme && !url.isEmpty() ? QUrl(QStringLiteral("http://") + url) : address;
}

/// A local attachment lies where the guide's media lie, which for the shipped guide is beside the program.
QUrl fileAddress(const QString& path, const PathResolver& paths)
{
    const QUrl address(path);
    return isWebAddress(address) || address.isLocalFile() ? address : paths.toUrl(path);
}

QString fileNameOf(const QString& path)
{
    const qsizetype backslash = path.lastIndexOf(u'\\');
    return path.mid((backslash >= 0 ? backslash : path.lastIndexOf(u'/')) + 1);
}

} // namespace

FileButton::FileButton(QString label, QUrl address, QUrl icon, bool isLink)
    : m_label(std::move(label))
    , m_address(std::move(address))
    , m_icon(std::move(icon))
    , m_isLink(isLink)
{
}

QUrl FileButton::iconFor(const QString& fileName)
{
    const qsizetype dot = fileName.lastIndexOf(u'.');
    if (dot < 0)
        return {};
    const QString extension = fileName.mid(dot + 1).toLower();
    for (const IconKind& kind : ICON_KINDS) {
        if (std::ranges::find(kind.extensions, extension) != kind.extensions.end())
            return picture(QStringLiteral("attachment%1").arg(kind.name));
    }
    return picture(u"attachmentDefault");
}

FilesAndURLs::FilesAndURLs(EventBus& bus, Scheduler& scheduler, PlaybackPM& playback, HostPage& hostPage,
                           PathResolver paths)
    : m_bus(bus)
    , m_playback(playback)
    , m_hostPage(hostPage)
    , m_paths(std::move(paths))
    , m_buttons(scheduler)
{
    m_subscriptions +=
        bus.subscribe(PreviewPMEvent::CHANGED_STEP, [this] { setStep(m_playback.lastStep()); });
    m_subscriptions += bus.subscribe(PreviewEvent::CHANGE_CURRENT_TIME, this, &FilesAndURLs::refresh);
    m_subscriptions += bus.subscribe(PreviewEvent::PLAYING_COMPLETE, this, &FilesAndURLs::refresh);
    connect(&playback, &PlaybackPM::lastStepChanged, this, [this] {
        if (!m_playback.lastStep())
            setStep(nullptr);
    });
}

void FilesAndURLs::setStep(const StepVO* step)
{
    m_currentStep = step;
    m_currentlyDisplayedItems.clear();
    m_buttons.clear();
}

/// Runs at every tick of the clock, so it only rebuilds the buttons when the set of actions has changed.
void FilesAndURLs::refresh()
{
    if (!m_currentStep)
        m_currentStep = m_playback.lastStep();
    if (!m_currentStep)
        return;
    const std::vector<const OperatorVO*> active = activeActions();
    const auto isShown = [this](const OperatorVO* action) {
        return std::ranges::find(m_currentlyDisplayedItems, action) != m_currentlyDisplayedItems.end();
    };
    if (active.size() == m_currentlyDisplayedItems.size() && std::ranges::all_of(active, isShown))
        return;
    list(active);
}

/// The links first, then the attachments, each in the order of the step's actions.
std::vector<const OperatorVO*> FilesAndURLs::activeActions() const
{
    const bool showsAll = m_playback.hasReachedEndOfStep();
    const int time = m_playback.currentTime();
    const auto isActive = [&](const OperatorVO& action) { return showsAll || action.isActiveAt(time); };

    std::vector<const OperatorVO*> links;
    std::vector<const OperatorVO*> attachments;
    for (const OperatorVO* action : m_currentStep->operators()) {
        if (dynamic_cast<const OperatorLinkVO*>(action) && isActive(*action))
            links.push_back(action);
        const auto* attachment = dynamic_cast<const OperatorAttachmentVO*>(action);
        if (attachment && !attachment->file().isEmpty() && isActive(*action))
            attachments.push_back(action);
    }
    links.insert(links.end(), attachments.begin(), attachments.end());
    return links;
}

void FilesAndURLs::list(const std::vector<const OperatorVO*>& actions)
{
    m_currentlyDisplayedItems = actions;
    m_buttons.clear();
    for (const OperatorVO* action : actions) {
        if (dynamic_cast<const OperatorLinkVO*>(action))
            addLinkButtons(*action);
        else
            addFileButton(*action);
    }
}

/// The pieces of the note label the addresses in turn; an address without a piece shows itself.
void FilesAndURLs::addLinkButtons(const OperatorVO& action)
{
    const auto& link = static_cast<const OperatorLinkVO&>(action);
    const auto labels = notePieces(link.note());
    for (qsizetype index = 0; index < link.urls().size(); ++index) {
        const QString& url = link.urls()[index];
        const QString label =
            !link.note().isEmpty() && index < labels.size() ? labels[index].toString() : url;
        auto& button = m_buttons.append(
            std::make_unique<FileButton>(label, linkAddress(url), picture(u"linkIcon"), true));
        connect(&button, &FileButton::clicked, this,
                [this, &button, id = link.id(), url] { openLink(button, id, url); });
    }
}

void FilesAndURLs::addFileButton(const OperatorVO& action)
{
    const auto& attachment = static_cast<const OperatorAttachmentVO&>(action);
    const QString fileName = fileNameOf(attachment.file());
    auto& button = m_buttons.append(std::make_unique<FileButton>(
        attachment.note().isEmpty() ? fileName : attachment.note(), fileAddress(attachment.file(), m_paths),
        FileButton::iconFor(fileName), false));
    connect(&button, &FileButton::clicked, this, [this, &button] { m_hostPage.open(button.address()); });
}

/// The opener of the system takes it, never a shell. A link that is not of the web is not opened, and a
/// link that nothing opens is no click for the log, which records the address as the guide wrote it.
void FilesAndURLs::openLink(const FileButton& button, int linkId, const QString& url)
{
    if (isWebAddress(button.address()) && m_hostPage.open(button.address()))
        m_bus.raise(LinkClickedEvent::LINK_CLICKED, {.id = linkId, .url = url});
}

} // namespace tamo
