#pragma once

#include "core/Timer.h"
#include "playback/objects/PauseEffects.h"
#include "playback/objects/PreviewMediaObject.h"
#include "playback/objects/PreviewObjectFactory.h"
#include "playback/video/TamoVideoDisplay.h"

namespace tamo {

class PlaybackPM;
struct VideoContext;

/// A video on the stage. It starts, pauses and positions its display so that the picture follows the step
/// clock, but leaves alone a video that is held until the end of the step.
class PreviewVideoObject final : public tamo::PreviewMediaObject {
    Q_OBJECT
    /// Its picture is drawn at `mediaSize`.
    Q_PROPERTY(tamo::TamoVideoDisplay* tamoVideo READ tamoVideo CONSTANT)
    /// How many of the screen's pixels stand for one unit of the stage, as the skin finds it.
    Q_PROPERTY(double pixelRatio READ pixelRatio WRITE setPixelRatio NOTIFY pixelRatioChanged)

public:
    PreviewVideoObject(const MediaObjectVO& media, VideoContext& context);
    /// For PreviewObjectFactory::setVideoMaker().
    static PreviewObjectFactory::VideoMaker maker(VideoContext& context);

    TamoVideoDisplay* tamoVideo() { return &m_tamoVideo; }
    double pixelRatio() const { return m_pixelRatio; }
    void setPixelRatio(double pixelRatio);

    bool isVideo() const override { return true; }
    int maxSeekTime() const override { return m_tamoVideo.maxSeekTime(); }
    bool isAwaitingStartup() const override { return m_tamoVideo.holdsUpClock(); }

signals:
    void pixelRatioChanged();

private:
    void addedToStage() override { m_tamoVideo.addToScreen(); }
    void removedFromStage() override { m_tamoVideo.removeFromScreen(); }
    void changeCurrentTime() override;
    void changeSeek() override;
    void changePlay() override;

    void onVideoReady();
    void playVideo();
    void pauseVideo();
    void correctDrift();
    int seek() const { return m_pauses.seek(currentTime()); }
    void updateShownSize();

    const PlaybackPM& m_playbackModel;
    PauseEffects m_pauses;
    /// A child object, so that it is destroyed after the notice of this object's destruction, on which the
    /// skin goes: the skin reads it to the last.
    TamoVideoDisplay& m_tamoVideo;
    /// The video is ready, and is not a held one.
    bool m_followsClock = false;
    /// Zero while the skin has not told it.
    double m_pixelRatio = 0;
    Timer m_pauseRetry;
};

} // namespace tamo
