#pragma once

#include "core/EventBus.h"
#include "playback/BreadCrumbEvent.h"

#include <QObject>
#include <QQmlEngine>

namespace tamo {

class PlaybackPM;

/// The stage's side of a change of step, which the breadcrumb trail paces: it pauses and fades out, switches
/// the media, fades in and plays. The other parts of the stage follow its signals.
class StepChange : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("The stage makes it")
    Q_PROPERTY(bool showsMedia READ showsMedia NOTIFY showsMediaChanged)
    Q_PROPERTY(int fadeDuration READ fadeDuration NOTIFY fadeDurationChanged)

public:
    static constexpr Milliseconds MIN_MEDIA_FADE_TIME{250};

    StepChange(EventBus& bus, PlaybackPM& playback);

    /// Where the latest fade leads.
    bool showsMedia() const { return m_showsMedia; }
    int fadeDuration() const { return static_cast<int>(m_fadeDuration.count()); }

signals:
    /// Comes once in a change, when the old step has been paused.
    void began();
    void aboutToSwitchMedia();
    void switchedMedia();
    /// For some system steps this comes without the others.
    void completed();

    void showsMediaChanged();
    void fadeDurationChanged();

private:
    enum class Fade { Out, In };

    void onSlideOutStarting(const BreadCrumbEvent::Slide& slide);
    void onSlideOutComplete();
    void onSlideInStarting(const BreadCrumbEvent::Slide& slide);
    void onSlideInComplete();
    void fade(Fade direction, Milliseconds duration);

    PlaybackPM& m_playback;
    bool m_receivedSlideOutMessage = false;
    bool m_showsMedia = true;
    Milliseconds m_fadeDuration = MIN_MEDIA_FADE_TIME;
    Subscriptions m_subscriptions;
};

} // namespace tamo
