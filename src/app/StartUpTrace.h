#pragma once

#include <QElapsedTimer>
#include <QObject>

class QQuickWindow;

namespace tamo {

class PlaybackPM;

/// Tells, in the category tamo.startup at info level, when the splash and then the first step reach the
/// screen, counted from the making of the window. Off unless asked for, as with
/// QT_LOGGING_RULES="tamo.startup.info=true"; the start-up benchmarks watch for these lines.
class StartUpTrace : public QObject {
public:
    explicit StartUpTrace(QQuickWindow& window);

    /// Tells of the first frame drawn after the playback shows its first step, the start screen or a system
    /// step.
    void followPlayback(const PlaybackPM& playback);

private:
    void tellOfNextFrame(QString what);

    QQuickWindow& m_window;
    /// The real clock, not the Scheduler's: the trace measures how long this machine takes to put frames on
    /// the screen, which the render loop does in real time also while a test moves a manual clock.
    QElapsedTimer m_sinceWindow;
};

} // namespace tamo
