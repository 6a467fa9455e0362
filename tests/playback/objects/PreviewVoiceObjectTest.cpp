#include "StageFixture.h"

#include <gmock/gmock.h>

namespace tamo {
namespace {

using namespace guide;
using namespace std::chrono_literals;
using testing::ElementsAre;
using testing::IsEmpty;

/// The instruction lasts from 100 to 1000 and pauses from 300 to 400.
struct PreviewVoiceObjectTest : StageFixture {
    void makeVoice(const QString& file = "hello.mp3")
    {
        rig.http.serveFolder(QUrl("file:///guide/"), {{"hello.mp3", "hello"}});
        const auto instructions =
            openStep({instruction(2, 100, 900)
                          .voice(file)
                          .with({effect(3, "loop", 100, 100), effect(4, "pause", 300, 100),
                                 effect(5, "pause", 120, -50)})});
        voice = std::move(rig.factory.createVoiceObjects(instructions).front());
        scheduler.runDeferred();
        voice->setPlay(true);
    }

    std::vector<std::string> tickTo(int time)
    {
        while (voice->currentTime() < time)
            voice->setCurrentTime(std::min(time, voice->currentTime() + 20));
        return rig.soundOutput.take();
    }

    std::vector<std::string> jumpTo(int time)
    {
        voice->setCurrentTime(time);
        return rig.soundOutput.take();
    }

    std::unique_ptr<PreviewVoiceObject> voice;
};

TEST_F(PreviewVoiceObjectTest, SpeaksDuringItsInstructionAndStandsStillInAPauseEffect)
{
    makeVoice();
    EXPECT_THAT(tickTo(99), IsEmpty());
    EXPECT_THAT(tickTo(100), ElementsAre("play hello from 0"));
    EXPECT_THAT(tickTo(299), IsEmpty());
    EXPECT_THAT(tickTo(399), ElementsAre("stop hello"));
    EXPECT_THAT(tickTo(400), ElementsAre("play hello from 200"));
    EXPECT_THAT(tickTo(999), IsEmpty());
    EXPECT_THAT(tickTo(1000), ElementsAre("stop hello"));
}

TEST_F(PreviewVoiceObjectTest, StartsOnceAtTheNewPositionAfterAJumpOrAPause)
{
    makeVoice();
    EXPECT_THAT(jumpTo(500), ElementsAre("play hello from 300"));
    tickTo(600);
    EXPECT_THAT(jumpTo(500), ElementsAre("stop hello", "play hello from 300"));

    voice->setPlay(false);
    EXPECT_THAT(jumpTo(200), ElementsAre("stop hello"));
    voice->setPlay(true);
    voice.reset();
    EXPECT_THAT(rig.soundOutput.take(), ElementsAre("play hello from 100", "stop hello"));
}

TEST_F(PreviewVoiceObjectTest, JoinsInWhenItsSoundIsDecodedLate)
{
    rig.soundDecoder.delay = 1s;
    makeVoice();
    EXPECT_THAT(tickTo(250), IsEmpty());

    scheduler.advance(1s);
    EXPECT_THAT(rig.soundOutput.take(), ElementsAre("play hello from 150"));
}

TEST_F(PreviewVoiceObjectTest, StaysSilentWithoutItsFile)
{
    makeVoice("missing.mp3");
    EXPECT_THAT(tickTo(1000), IsEmpty());
}

} // namespace
} // namespace tamo
