/*
 * Translates the step clock's ticks, jumps and play changes into calls on a video display. No
 * play, pause or seek goes to the display until onVideoReady() sets m_followsClock, and a held
 * video never gets that far. From then on playVideo() compares what the clock wants with what the
 * display reports, and acts only on a difference, so it can be called on every tick.
 */
#include "playback/video/PreviewVideoObject.h"

#include "backend/VideoCache.h"
#include "core/Assign.h"
#include "model/content/MediaObjectVO.h"
#include "playback/PlaybackPM.h"
#include "playback/video/VideoContext.h"

namespace tamo {

namespace {

constexpr Milliseconds PAUSE_RETRY_DELAY{20};

} // namespace

PreviewVideoObject::PreviewVideoObject(const MediaObjectVO& media, VideoContext& context)
    : PreviewMediaObject(media)
    , m_playbackModel(context.playbackModel)
    , m_pauses(media, media.effects)
    , m_tamoVideo(*new TamoVideoDisplay(media, context))
    , m_pauseRetry(context.scheduler, PAUSE_RETRY_DELAY, [this] { playVideo(); })
{
    m_tamoVideo.setParent(this);
    connect(&m_tamoVideo, &TamoVideoDisplay::videoReady, this, &PreviewVideoObject::onVideoReady);
    connect(&m_tamoVideo, &TamoVideoDisplay::playbackStarted, this, &PreviewVideoObject::correctDrift);
    connect(this, &PreviewMediaObject::scaleChanged, this, &PreviewVideoObject::updateShownSize);
    connect(m_tamoVideo.controls(), &VideoControls::fullScreenChanged, this,
            &PreviewVideoObject::updateShownSize);
    // The source is set after the connections above, so that even a report made at once would be
    // heard.
    if (const URLStreamLoadingItem* item = context.videoCache.getStreamingItemById(media.id()))
        m_tamoVideo.useLoadingItem(*item);
}

PreviewObjectFactory::VideoMaker PreviewVideoObject::maker(VideoContext& context)
{
    // The context is captured by reference, so it must outlive the maker and the objects made with
    // it.
    return [&context](const MediaObjectVO& media) {
        return std::make_unique<PreviewVideoObject>(media, context);
    };
}

void PreviewVideoObject::setPixelRatio(double pixelRatio)
{
    if (!assign(m_pixelRatio, pixelRatio))
        return;
    updateShownSize();
    emit pixelRatioChanged();
}

void PreviewVideoObject::updateShownSize()
{
    // Full screen shows the picture in the video's own size or larger.
    const bool isOnStage = !m_tamoVideo.controls()->isFullScreen();
    // A medium of 640 by 360 at scale 0.5 and pixel ratio 1.5 is shown in 480 by 270 pixels.
    m_tamoVideo.setShownSize(isOnStage ? (mediaSize() * scale() * m_pixelRatio).toSize() : QSize());
}

void PreviewVideoObject::changeCurrentTime()
{
    PreviewMediaObject::changeCurrentTime();
    playVideo();
}

void PreviewVideoObject::changeSeek()
{
    // A jump that comes before the video is ready is dropped here; onVideoReady() calls this again
    // to catch up.
    if (m_followsClock)
        m_tamoVideo.seek(seek());
}

void PreviewVideoObject::changePlay()
{
    // A video that the clock has waited for is already under way.
    if (isPlay() && m_followsClock && m_tamoVideo.playing())
        m_tamoVideo.correctDrift(seek());
    playVideo();
}

void PreviewVideoObject::onVideoReady()
{
    m_followsClock = !m_tamoVideo.wasVideoDelayedUntilEnd();
    changeSeek();
    playVideo();
}

void PreviewVideoObject::playVideo()
{
    if (!m_followsClock)
        return;
    const bool isDue = isPlay() && !m_pauses.playingPause(currentTime()) && m_tamoVideo.shouldBePlaying();
    // playing() is already true while a start is pending, so later ticks do not seek and start
    // again.
    if (isDue && !m_tamoVideo.playing()) {
        m_tamoVideo.seek(seek());
        m_tamoVideo.play();
    } else if (!isDue && m_tamoVideo.playing()) {
        pauseVideo();
    }
}

void PreviewVideoObject::pauseVideo()
{
    m_tamoVideo.pause();
    // The display does not pause while it starts up, and a paused clock has no tick that would ask again.
    if (m_tamoVideo.playing())
        m_pauseRetry.start();
}

void PreviewVideoObject::correctDrift()
{
    // The clock may have run on during a slow start.
    if (m_followsClock && m_playbackModel.playState() == PlaybackStates::PLAY)
        m_tamoVideo.correctDrift(seek());
}

} // namespace tamo
