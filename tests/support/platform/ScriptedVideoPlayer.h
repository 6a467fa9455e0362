#pragma once

#include "core/Timer.h"
#include "platform/video/VideoPlayer.h"

#include <QList>
#include <QMap>
#include <QPointer>

#include <memory>
#include <optional>

namespace tamo {

/// What becomes of a video that the test does not interfere with.
struct VideoScript {
    enum class Loading { Succeeds, Stalls, Fails };

    Milliseconds duration = std::chrono::minutes(10);
    Loading loading = Loading::Succeeds;
    /// The file ends here, whatever its duration says.
    std::optional<Milliseconds> cutOffAt;
};

/// A player on the scheduler's clock. Like a real one it is ready a frame after it got its source, starts by
/// itself, moves on frame by frame and ends. Its picture is plain grey.
class ScriptedVideoPlayer final : public VideoPlayer {
public:
    static constexpr Milliseconds FRAME_TIME{40};

    /// The scripts go by the name of the file.
    ScriptedVideoPlayer(Scheduler& scheduler, const QMap<QString, VideoScript>& scripts);

    /// Runs out of data until resume().
    void stall(Milliseconds bufferLength = Milliseconds::zero());
    /// The rest of the video arrives.
    void resume();
    void fail() { reportError(); }
    using VideoPlayer::reportLoadedFraction;

    int seekCount() const { return m_seekCount; }

private:
    void open() override;
    void startSeek(Milliseconds) override { ++m_seekCount; }
    void applySettings() override;
    void load();
    void playFrame();

    const QMap<QString, VideoScript>& m_scripts;
    VideoScript m_script;
    int m_seekCount = 0;
    Timer m_loading;
    Timer m_frames;
};

class ScriptedVideoPlayerMaker final : public VideoPlayerMaker {
public:
    explicit ScriptedVideoPlayerMaker(Scheduler& scheduler);

    std::unique_ptr<VideoPlayer> makePlayer() override;

    /// The newest living player of a file such as "intro.mp4", or none.
    ScriptedVideoPlayer* player(const QString& fileName) const;

    /// By the name of the file. Any other video plays without trouble for ten minutes.
    QMap<QString, VideoScript> scripts;

private:
    Scheduler& m_scheduler;
    QList<QPointer<ScriptedVideoPlayer>> m_players;
};

} // namespace tamo
