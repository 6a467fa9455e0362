/*
 * Plays a ramp through the real SystemSoundOutput into a NullSink and checks which position of the
 * voice is heard after the step's clock has jumped or stopped. The rig drives the step, and the
 * sink reports the position or the silence that results.
 */
#include "platform/sound/SystemSoundOutput.h"
#include "support/platform/NullSink.h"
#include "support/playback/PlaybackRig.h"

#include <gtest/gtest.h>

namespace tamo {
namespace {

using namespace guide;
using namespace std::chrono_literals;

/// The voice lasts the minute of the step's one instruction, which pauses it from 20 to 25 s.
struct AudibleVoiceTest : testing::Test {
    AudibleVoiceTest()
    {
        playing.actAsAllNeighbours();
        playing.objects.http.serveFolder(QUrl::fromLocalFile("/guide/"),
                                         {{"ramp.raw", Ramp::make().samples}});
        playing.open(project({step(1).with(
            {instruction(10, 0, 60'000).voice("ramp.raw").with({effect(11, "pause", 20'000, 5'000)})})}));
        playing.show(1);
    }

    NullSink loudspeaker;
    // PlaybackRig gets this object's address, so the output is declared before the rig and
    // outlives it on destruction.
    SystemSoundOutput output;
    PlaybackRig playing{PlaybackRig::Input::Mouse, &output};
};

TEST_F(AudibleVoiceTest, IsHeardFromWhereTheStepIsAfterASkipAndAfterAPause)
{
    ASSERT_TRUE(loudspeaker.start());
    PlaybackPM& playback = playing.playback;

    playing.playFor(200ms);
    playback.skipForward();
    ASSERT_EQ(playback.currentTime(), 15'200);
    // 200 ms played plus a skip of 15,000 gives 15,200.
    EXPECT_NEAR(loudspeaker.positionAfterNextJump(), 15'200, 50);

    playing.playFor(4'800ms);
    // 15,200 + 4,800 reaches 20,000, where the pause effect silences the voice. After its 5,000 ms
    // the voice goes on from 20,000 although the step stands at 25,000.
    ASSERT_TRUE(loudspeaker.waitForSilence());
    playing.playFor(5'000ms);
    EXPECT_NEAR(loudspeaker.positionAfterNextJump(), 20'000, 50);

    playback.pause();
    ASSERT_TRUE(loudspeaker.waitForSilence());
    playback.setCurrentTime(40'000);
    playing.playFor(20ms);
    // The voice lags the step by the pause already passed: 40,000 - 5,000 = 35,000. The tolerance
    // of 50 covers the 20 ms played.
    EXPECT_NEAR(loudspeaker.positionAfterNextJump(), 35'000, 50);
}

} // namespace
} // namespace tamo
