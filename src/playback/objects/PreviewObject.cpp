/*
 * Runs the hooks of a timed object in a fixed order: visibility first, then the change of time,
 * and last the seek if the time has jumped.
 */
#include "playback/objects/PreviewObject.h"

#include "core/Assign.h"

#include <utility>

namespace tamo {

namespace {

/// A change of time beyond these is a jump, not a tick.
constexpr int MAX_STEP_BACK = 50;
constexpr int MAX_STEP_FORWARD = 100;

} // namespace

PreviewObject::PreviewObject(const IMediaElement& element)
    : m_element(element.period())
{
}

void PreviewObject::setCurrentTime(int time)
{
    // The new time is stored before the hooks read it. From the initial -1, a first time of 0 is a
    // step of 1 and so no jump.
    const qint64 step = qint64{time} - std::exchange(m_currentTime, time);
    showElement();
    changeCurrentTime();
    if (step < -MAX_STEP_BACK || step > MAX_STEP_FORWARD)
        changeSeek();
}

void PreviewObject::setPlay(bool isPlay)
{
    m_isPlay = isPlay;
    changePlay();
}

void PreviewObject::showElement()
{
    if (assign(m_isVisible, visibleElement() && canBeDrawn()))
        emit visibleChanged();
}

} // namespace tamo
