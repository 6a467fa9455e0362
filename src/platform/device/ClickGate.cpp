/*
 * Decides from the time since the last click whether a new one counts on a touch device.
 */
#include "platform/device/ClickGate.h"

#include "platform/device/Device.h"

namespace tamo {

ClickGate::ClickGate(const Scheduler& scheduler, const Device& device)
    : m_scheduler(scheduler)
    , m_device(device)
{
}

bool ClickGate::IsValidClick()
{
    // Checked before the time is stored, or the click would be measured against itself. Of touches
    // at 0, 400 and 800 ms only the first counts.
    const bool isValid = IsValidClickWithoutUpdate();
    m_lastButtonClickTime = m_scheduler.elapsed();
    return isValid;
}

bool ClickGate::IsValidClickWithoutUpdate() const
{
    return !m_device.hasTouch() || !m_lastButtonClickTime
           || m_scheduler.elapsed() - *m_lastButtonClickTime > MIN_CLICK_INTERVAL;
}

} // namespace tamo
