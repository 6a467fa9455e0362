#pragma once

#include "platform/http/NetworkHttpClient.h"
#include "platform/video/MpvVideoPlayerMaker.h"
#include "playback/video/BufferingGuard.h"
#include "support/core/RealTime.h"
#include "support/platform/TimedVideos.h"
#include "support/playback/VideoRig.h"

#include <QElapsedTimer>

#include <functional>

namespace tamo {

/// Steps with real videos, whose clock keeps up with real time while the rig waits. Link tamo_mpv for it.
struct RealVideoRig : PlaybackRig {
    RealVideoRig()
    {
        actAsAllNeighbours();
        m_realTime.start();
    }

    [[nodiscard]] bool runUntil(const std::function<bool()>& condition)
    {
        return waitUntil([&] {
            scheduler.stall(Milliseconds(m_realTime.elapsed()) - scheduler.elapsed());
            scheduler.runDeferred();
            return condition();
        });
    }

    [[nodiscard]] bool runTo(int time)
    {
        return runUntil([&] { return playback.currentTime() >= time; });
    }

    /// How far the picture of one of the TimedVideos is from a time.
    Milliseconds distance(int mediaId, int time) const
    {
        const auto shown = TimedVideos::timeShownBy(videos.display(mediaId).frame());
        return std::chrono::abs(shown.value_or(Milliseconds::zero()) - Milliseconds(time));
    }

    NetworkHttpClient http{scheduler};
    MpvVideoPlayerMaker players{scheduler, http};
    VideoRig videos{*this, players};
    BufferingGuard guard{bus, playback};

private:
    QElapsedTimer m_realTime;
};

} // namespace tamo
