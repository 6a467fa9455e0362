#pragma once

#include "app/Beans.h"
#include "app/TamoPlayerMobile.h"
#include "app/Views.h"
#include "platform/device/DebugConsole.h"
#include "support/model/GuideBuilder.h"
#include "support/platform/FakeAdvertising.h"
#include "support/platform/FakeDecoder.h"
#include "support/platform/FakeDevice.h"
#include "support/platform/FakeHostPage.h"
#include "support/platform/FakeHttpClient.h"
#include "support/platform/FakeSoundOutput.h"
#include "support/platform/FakeStorage.h"
#include "support/platform/ScriptedVideoPlayer.h"
#include "support/views/ScreenDriver.h"

#include <QRandomGenerator>

#include <optional>

namespace tamo {

/// Runs the real player, window and all, in a world of fakes on the manual clock. The world stays when the
/// player quits, so the next one finds what the last one stored. With `device.touch` the screen is tapped.
class PlayerDriver {
public:
    PlayerDriver();
    ~PlayerDriver();

    /// Makes the guide the shipped one. Each picture and voice that it names is made up, unless `files` has
    /// it; a null entry there is a missing file.
    void ship(const guide::Element& project, FakeHttpClient::Files files = {});
    /// The same for the text of a project file.
    void ship(const QByteArray& projectText, FakeHttpClient::Files files = {});
    /// The same for one of the guides in the repository, such as "coffee".
    void shipFolder(const QString& name);

    /// Starts a player, in place of one that still runs, and returns when the splash is gone.
    ScreenDriver& start();
    ScreenDriver& start(const guide::Element& project);
    /// The same in another world, made from platform().
    ScreenDriver& start(const Platform& platform, const QString& projectPath);
    void quit();

    Platform platform();
    TamoPlayerMobile& player() { return *m_player; }
    Beans& beans() { return m_player->beans(); }
    Views& views() { return m_player->views(); }
    ScreenDriver& screen() { return *m_screen; }

    /// The id of the current step, or 0 without one.
    int stepId();
    /// Lets time pass until the current step stands at its end and nothing moves any more.
    void playToEnd();
    /// Goes on to a step as a go response to it would, and lets it play to its end.
    void goOnTo(int stepId);
    /// Clicks what is named on screen and takes its time, so that a finger's next tap counts too.
    void tap(const QString& name);

    ManualScheduler scheduler;
    FakeDevice device;
    FakeHostPage hostPage;
    FakeAdvertising advertising;
    FakeStorage storage;
    /// The storage that the player is given: the fake one, unless a test puts another here.
    Storage* stores = &storage;
    FakeHttpClient http{scheduler};
    FakePictureDecoder pictureDecoder{scheduler};
    FakeSoundDecoder soundDecoder{scheduler};
    FakeSoundOutput soundOutput;
    ScriptedVideoPlayerMaker videos{scheduler};
    QRandomGenerator random{1};
    Settings settings;

private:
    TracedDebugConsole m_console;
    QString m_projectPath;
    std::optional<TamoPlayerMobile> m_player;
    std::optional<ScreenDriver> m_screen;
};

} // namespace tamo
