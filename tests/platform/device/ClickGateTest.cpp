/*
 * Checks how long a touch device holds back a repeated click.
 */
#include "platform/device/ClickGate.h"

#include "support/core/ManualScheduler.h"
#include "support/platform/FakeDevice.h"

#include <gmock/gmock.h>

using namespace std::chrono_literals;

namespace tamo {
namespace {

TEST(ClickGateTest, OnTouchEveryClickRenewsTheWaitButALookDoesNot)
{
    ManualScheduler scheduler;
    FakeDevice device;
    device.touch = true;
    ClickGate gate(scheduler, device);

    EXPECT_TRUE(gate.IsValidClick());
    scheduler.advance(500ms);
    EXPECT_FALSE(gate.IsValidClick());
    // The refused click at 500 ms restarted the wait, so at 1000 ms only 500 have passed, one too
    // few. The look here restarts nothing, so 1001 ms is enough.
    scheduler.advance(500ms);
    EXPECT_FALSE(gate.IsValidClickWithoutUpdate());
    scheduler.advance(1ms);
    EXPECT_TRUE(gate.IsValidClick());

    device.touch = false;
    EXPECT_TRUE(gate.IsValidClick());
}

} // namespace
} // namespace tamo
