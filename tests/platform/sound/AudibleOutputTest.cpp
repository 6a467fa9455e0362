/*
 * Plays a ramp into a null sink and reads from what arrives there which position is being heard.
 */
#include "platform/sound/SystemSoundOutput.h"
#include "support/platform/NullSink.h"

#include <gtest/gtest.h>

namespace tamo {
namespace {

using namespace std::chrono_literals;

TEST(SystemSoundOutput, IsHeardFromTheOffsetUntilItIsStopped)
{
    NullSink loudspeaker;
    ASSERT_TRUE(loudspeaker.start());
    SystemSoundOutput output;

    Subscription channel = output.play(Ramp::make(), 12340ms);
    EXPECT_NEAR(loudspeaker.nextPositionHeard(), 12340, 50);

    channel.cancel();
    ASSERT_TRUE(loudspeaker.waitForSilence());

    // Without a cancel this time: the silence has to come from the sound running out.
    channel = output.play(Ramp::make(), 59500ms);
    EXPECT_NEAR(loudspeaker.nextPositionHeard(), 59500, 50);
    EXPECT_TRUE(loudspeaker.waitForSilence());
}

} // namespace
} // namespace tamo
