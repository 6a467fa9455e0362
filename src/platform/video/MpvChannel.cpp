/*
 * Passes wishes to the worker and its status back, each as a single value that the next one
 * overwrites. The worker sleeps in waitForWork() until wishes, a wake-up from mpv or the closing
 * arrives.
 */
#include "platform/video/MpvChannel.h"

#include <utility>

namespace tamo {

MpvChannel::MpvChannel(std::function<void()> statusChanged)
    : m_statusChanged(std::move(statusChanged))
{
}

void MpvChannel::sendWishes(const MpvWishes& wishes)
{
    const std::scoped_lock lock(m_mutex);
    m_wishes = wishes;
    m_hasWork = true;
    m_workArrived.notify_one();
}

MpvStatus MpvChannel::takeStatus()
{
    const std::scoped_lock lock(m_mutex);
    m_isAnnounced = false;
    return m_status;
}

void MpvChannel::close()
{
    const std::scoped_lock lock(m_mutex);
    m_isClosed = true;
    m_workArrived.notify_one();
}

std::optional<MpvWishes> MpvChannel::waitForWork()
{
    std::unique_lock lock(m_mutex);
    m_workArrived.wait(lock, [this] { return m_hasWork || m_isClosed; });
    // Cleared before the work is done, so that whatever arrives meanwhile makes the next wait
    // return at once.
    m_hasWork = false;
    return m_isClosed ? std::nullopt : std::optional(m_wishes);
}

void MpvChannel::sendStatus(const MpvStatus& status)
{
    const std::scoped_lock lock(m_mutex);
    m_status = status;
    // Called with the mutex held, so the function must not call back into this channel: the mutex
    // is not recursive.
    if (!m_isClosed && !std::exchange(m_isAnnounced, true))
        m_statusChanged();
}

void MpvChannel::wakeWorker(void* channel)
{
    auto& self = *static_cast<MpvChannel*>(channel);
    const std::scoped_lock lock(self.m_mutex);
    self.m_hasWork = true;
    self.m_workArrived.notify_one();
}

} // namespace tamo
