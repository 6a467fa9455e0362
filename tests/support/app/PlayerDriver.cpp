/*
 * Serves a guide through the fake HTTP client, runs the real player on it and moves it along on
 * the manual clock. The ship functions fill the served folder and set m_projectPath, which start()
 * without a path then opens. Starting creates the player and then a screen driver for its window,
 * so calls that use either need a start before them. The fakes belong to the driver, and so they
 * outlast each player.
 */
#include "support/app/PlayerDriver.h"

#include "app/CommandLine.h"
#include "playback/ResponsePMEvent.h"
#include "support/core/RealTime.h"
#include "support/platform/MediaBytes.h"

#include <QDirIterator>

#include <pugixml.hpp>

#include <stdexcept>

using namespace std::chrono_literals;

namespace tamo {

namespace {

constexpr const char* PROGRAM_DIRECTORY = "/program";

QUrl shippedFolder()
{
    return QUrl::fromLocalFile(PROGRAM_DIRECTORY + QStringLiteral("/tamoproj/"));
}

/// A voice is its own name, which is what the fake sound output then tells.
void makeUpMedia(const ProjectXml& xml, FakeHttpClient::Files& files)
{
    const QByteArray picture = pictureBytes({640, 360}, 0xF5EFE3);
    for (const pugi::xpath_node& path : xml.root().select_nodes("//@filePath | //@voiceFilePath | //@icon")) {
        const QString name = path.attribute().value();
        // A file that the test gave wins. A null entry counts as given too, so nothing is made up
        // for it.
        if (!files.contains(name))
            files.insert(name, name.endsWith(".png") ? picture : name.toUtf8());
    }
}

} // namespace

PlayerDriver::PlayerDriver()
    : m_projectPath(CommandLine().projectPath)
{
}

PlayerDriver::~PlayerDriver()
{
    quit();
}

void PlayerDriver::ship(const guide::Element& project, FakeHttpClient::Files files)
{
    ship(project.text(), std::move(files));
}

void PlayerDriver::ship(const QByteArray& projectText, FakeHttpClient::Files files)
{
    // Goes back to the default path, since shipFolder() may have set another.
    m_projectPath = CommandLine().projectPath;
    files.insert(QFileInfo(m_projectPath).fileName(), projectText);
    // The version is "1" unless the test gave one. A null entry stays null here and is dropped
    // below.
    files.insert("version.txt", files.value("version.txt", "1"));
    makeUpMedia(**ProjectXml::parse(projectText), files);
    // Null entries go only after the media are made up. Removed earlier, they would be taken for
    // files that nobody gave, and the missing file would exist after all.
    files.removeIf([](const auto& entry) { return entry.value().isNull(); });
    http.serveFolder(shippedFolder(), files);
}

void PlayerDriver::shipFolder(const QString& name)
{
    const QDir folder(TAMO_GUIDES_DIRECTORY + name);
    FakeHttpClient::Files files;
    for (QDirIterator paths(folder.path(), QDir::Files, QDirIterator::Subdirectories); paths.hasNext();) {
        QFile file(paths.next());
        if (file.open(QIODevice::ReadOnly))
            files.insert(folder.relativeFilePath(file.fileName()), file.readAll());
    }
    // Takes the first project file at the top of the folder; those in subfolders are served but
    // not considered.
    m_projectPath = "/tamoproj/" + folder.entryList({"*.tamoproj"}).value(0);
    http.serveFolder(shippedFolder(), files);
}

ScreenDriver& PlayerDriver::start()
{
    return start(platform(), m_projectPath);
}

ScreenDriver& PlayerDriver::start(const guide::Element& project)
{
    ship(project);
    return start();
}

ScreenDriver& PlayerDriver::start(const Platform& platform, const QString& projectPath)
{
    // Both have to go before the new player is made: replacing the player alone would destroy the
    // window while the old screen driver still refers to it.
    quit();
    m_player.emplace(platform, projectPath);
    m_screen.emplace(m_player->window(), scheduler,
                     device.touch ? ScreenDriver::Pointer::Finger : ScreenDriver::Pointer::Mouse);
    const auto hasStarted = [this] {
        // Settling at each look lets the player get on with its start between the checks.
        m_screen->settle();
        return m_player->isStarted();
    };
    if (!waitUntil(hasStarted))
        throw std::runtime_error("The player did not start");
    m_screen->settle();
    return *m_screen;
}

void PlayerDriver::quit()
{
    // The screen driver goes first because it was made for the player's window.
    m_screen.reset();
    m_player.reset();
}

Platform PlayerDriver::platform()
{
    // The storage comes from `stores`, which is read at this call, so a test that wants another
    // has to set it before start().
    return {scheduler,      device,       hostPage,    advertising, m_console, *stores,  http,
            pictureDecoder, soundDecoder, soundOutput, videos,      random,    settings, PROGRAM_DIRECTORY};
}

int PlayerDriver::stepId()
{
    const StepVO* step = beans().playback.lastStep();
    return step ? step->id() : 0;
}

void PlayerDriver::playToEnd()
{
    // Longer than the responses take to fade in, and shorter than the wait before an autoplay.
    constexpr Milliseconds CALM = 2s;

    const PlaybackPM& playback = beans().playback;
    // The END state alone is not enough: preloading must be over and no breadcrumb step may be
    // showing.
    const auto isAtEnd = [&] {
        return !playback.isPreloading() && !playback.breadCrumbStep()
               && playback.playState() == PlaybackStates::END;
    };
    if (!m_screen->waitFor(isAtEnd))
        throw std::runtime_error("Step " + std::to_string(stepId()) + " did not come to its end");
    m_screen->wait(CALM);
}

void PlayerDriver::goOnTo(int stepId)
{
    // The event goes straight onto the bus, so no response has to be on screen to be tapped.
    beans().bus.raise(ResponsePMEvent::GOON_ITEM_CLICK, {beans().model.getElementById<StepVO>(stepId)});
    playToEnd();
}

void PlayerDriver::tap(const QString& name)
{
    // Well beyond the click gate's interval.
    constexpr Milliseconds AFTER_A_TAP = 1s;

    m_screen->click(name);
    m_screen->wait(AFTER_A_TAP);
}

} // namespace tamo
