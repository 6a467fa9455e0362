/*
 * Acts out a video by its script, driven by two timers on the scheduler. open() looks up the
 * script and starts the loading timer, whose load() reports a ready video, an error or nothing.
 * While the state is Playing, the frame timer moves the position on until the video ends.
 */
#include "support/platform/ScriptedVideoPlayer.h"

#include <algorithm>

namespace tamo {

// The scripts are kept by reference, so the map has to outlive the player; a script added before
// open() still counts.
ScriptedVideoPlayer::ScriptedVideoPlayer(Scheduler& scheduler, const QMap<QString, VideoScript>& scripts)
    : m_scripts(scripts)
    , m_loading(scheduler, FRAME_TIME, [this] { load(); })
    , m_frames(
          scheduler, FRAME_TIME, [this] { playFrame(); }, Timer::Mode::Repeating)
{
}

void ScriptedVideoPlayer::stall(Milliseconds bufferLength)
{
    reportStarved(true);
    reportBufferLength(bufferLength);
}

void ScriptedVideoPlayer::resume()
{
    QImage picture(16, 9, QImage::Format_RGB32);
    picture.fill(Qt::gray);
    reportFrame(picture);
    // Everything from the position to the end counts as buffered: at 4 s of a 10 s video that is 6
    // s.
    reportBufferLength(m_script.duration - position());
    reportLoadedFraction(1);
    reportStarved(false);
    reportDuration(m_script.duration);
}

void ScriptedVideoPlayer::open()
{
    // A file without a script gets a default VideoScript, which loads and lasts ten minutes.
    m_script = m_scripts.value(source().fileName());
    m_loading.start();
}

void ScriptedVideoPlayer::applySettings()
{
    if (state() == State::Playing)
        m_frames.start();
    else
        m_frames.stop();
}

void ScriptedVideoPlayer::load()
{
    // A script that stalls matches neither branch, so nothing is reported until the test calls
    // resume() or fail().
    if (m_script.loading == VideoScript::Loading::Succeeds)
        resume();
    else if (m_script.loading == VideoScript::Loading::Fails)
        fail();
}

void ScriptedVideoPlayer::playFrame()
{
    const Milliseconds next = position() + FRAME_TIME;
    // The frame that would reach the end is not reported: a video of 100 ms reports 40 and 80,
    // then ends instead of reporting 120.
    if (next >= m_script.cutOffAt.value_or(duration()))
        reportEnd();
    else
        reportPosition(next);
}

ScriptedVideoPlayerMaker::ScriptedVideoPlayerMaker(Scheduler& scheduler)
    : m_scheduler(scheduler)
{
}

std::unique_ptr<VideoPlayer> ScriptedVideoPlayerMaker::makePlayer()
{
    auto player = std::make_unique<ScriptedVideoPlayer>(m_scheduler, scripts);
    // Newest first, so that player() finds the latest one for a file. The caller owns the player;
    // the QPointer turns null when it is deleted, and player() skips it.
    m_players.prepend(player.get());
    return player;
}

ScriptedVideoPlayer* ScriptedVideoPlayerMaker::player(const QString& fileName) const
{
    const auto found = std::ranges::find_if(
        m_players, [&](const auto& player) { return player && player->source().fileName() == fileName; });
    return found == m_players.end() ? nullptr : found->data();
}

} // namespace tamo
