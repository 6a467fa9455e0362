/*
 * Logs how long the splash and the first step take to reach the screen, by waiting for the next
 * swapped frame after each is set. Both times come from one clock, which the constructor starts.
 */
#include "app/StartUpTrace.h"

#include "model/structure/StepVO.h"
#include "playback/PlaybackPM.h"

#include <QLoggingCategory>
#include <QQuickWindow>

namespace tamo {

namespace {
Q_LOGGING_CATEGORY(lcStartUp, "tamo.startup", QtWarningMsg)
}

StartUpTrace::StartUpTrace(QQuickWindow& window)
    : m_window(window)
{
    m_sinceWindow.start();
    tellOfNextFrame(QStringLiteral("Splash"));
}

void StartUpTrace::followPlayback(const PlaybackPM& playback)
{
    if (!lcStartUp().isInfoEnabled())
        return;
    // Not single-shot, since a change to a null step must leave the connection waiting for the
    // first real one.
    connect(&playback, &PlaybackPM::lastStepChanged, this, [this, &playback] {
        const StepVO* step = playback.lastStep();
        if (!step)
            return;
        tellOfNextFrame(QStringLiteral("Step %1").arg(step->id()));
        disconnect(&playback, &PlaybackPM::lastStepChanged, this, nullptr);
    });
}

void StartUpTrace::tellOfNextFrame(QString what)
{
    // The level is read when the wait begins, so switching the category on later brings no line
    // for this frame.
    if (!lcStartUp().isInfoEnabled())
        return;
    connect(
        &m_window, &QQuickWindow::frameSwapped, this,
        [this, what = std::move(what)] {
            qCInfo(lcStartUp).noquote()
                << what << "on screen" << m_sinceWindow.elapsed() << "ms after the window was made";
        },
        Qt::SingleShotConnection);
}

} // namespace tamo
