/*
 * Sets up a step with videos on a scripted player, so that tests can move time by hand and inspect
 * player, display and clock together.
 */
#pragma once

#include "playback/video/BufferingGuard.h"
#include "support/platform/ScriptedVideoPlayer.h"
#include "support/playback/VideoRig.h"

#include <gmock/gmock.h>

#include <utility>

namespace tamo {

/// Plays step 1, whose only instruction holds the media. The videos 7 and 8 are in the cache.
struct VideoStep : PlaybackRig {
    explicit VideoStep(Input input = Input::Mouse)
        : PlaybackRig(input)
    {
        actAsAllNeighbours();
        videos.addVideo(7);
        videos.addVideo(8);
    }

    // Step 3 is there to give tests somewhere to go when they leave the video's step.
    void begin(guide::Elements media, int duration = 60'000, Arrival arrival = Arrival::AtStart)
    {
        using namespace guide;
        open(project({step(1).with({instruction(2, 0, duration).with(std::move(media))}),
                      step(3).with({instruction(4, 0, 1000)})}));
        show(1, arrival);
    }

    // Needs a living player: the maker gives null once the player has been removed, and this
    // dereferences it unchecked.
    ScriptedVideoPlayer& player(int id = 7) const { return *players.player(QString("%1.mp4").arg(id)); }
    TamoVideoDisplay& display(int id = 7) const { return videos.display(id); }
    int position(int id = 7) const { return static_cast<int>(player(id).position().count()); }
    bool isClockRunning() const { return playback.playState() == PlaybackStates::PLAY; }

    // Declared before the video rig, which takes it by name and so needs it constructed first.
    ScriptedVideoPlayerMaker players{scheduler};
    VideoRig videos{*this, players};
    BufferingGuard guard{bus, playback};
};

// Kept apart from VideoStep so that table-driven tests can construct a step of their own for each
// case.
struct VideoStepFixture : testing::Test, VideoStep {};

} // namespace tamo
