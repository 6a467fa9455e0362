/*
 * Exercises the playback clock of a step and what follows it: voices, media, current words, skips,
 * the gallery and the notices raised on the bus. Tests build a step from elements, let time pass
 * with playFor or the scheduler, or jump with setCurrentTime, and then read the state or the
 * notices. Videos are replaced by PosedVideo, whose loading and startup a test sets directly.
 * Several expectations differ between a running clock and a jump, so how a test reaches a time
 * matters as much as the time itself.
 */
#include "playback/PreviewEvent.h"
#include "support/core/NoticeLog.h"
#include "support/playback/PlaybackRig.h"

#include <gmock/gmock.h>

using namespace std::chrono_literals;
using testing::ElementsAre;
using testing::IsEmpty;

namespace tamo {
namespace {

using namespace guide;

/// A video that is as far as the test says.
struct PosedVideo final : PreviewMediaObject {
    using PreviewMediaObject::PreviewMediaObject;

    bool isVideo() const override { return true; }
    int maxSeekTime() const override { return loadedTime; }
    bool isAwaitingStartup() const override { return isStartingUp; }
    // Runs the hook from inside the call that starts the video, so a test can interfere while
    // playback is still busy starting the step's media.
    void changePlay() override
    {
        if (isPlay())
            onStart();
    }

    int loadedTime = 0;
    bool isStartingUp = false;
    std::function<void()> onStart = [] {};
};

Element galleryInstruction(int id, int startTime, int duration)
{
    return instruction(id, startTime, duration).setEscaped("voiceNote", "gallery;");
}

class PlayingTest : public testing::Test, protected PlaybackRig {
protected:
    explicit PlayingTest(Input input = Input::Mouse)
        : PlaybackRig(input)
    {
        actAsAllNeighbours();
        // With this maker in place a step's videos are PosedVideos, which posedVideo() depends on:
        // its cast to a reference throws std::bad_cast for an image.
        objects.factory.setVideoMaker(
            [](const MediaObjectVO& media) { return std::make_unique<PosedVideo>(media); });
    }

    /// The step is about to start. Other steps and zones may stand behind it.
    void showStepWith(Elements content, Elements rest = {})
    {
        // The step under test is put in front, so anything in rest comes after it in the project.
        rest.insert(rest.begin(), step(1).with(std::move(content)));
        open(project(std::move(rest)));
        show(1);
    }

    PreviewMediaObject& media(int index) { return *playback.mediaGroup().mediaObjects().at(index); }
    PosedVideo& posedVideo(int index) { return dynamic_cast<PosedVideo&>(media(index)); }
};

TEST_F(PlayingTest, VoicesAndMediaFollowTheClockAndAPausedStepIsIdle)
{
    objects.http.serveFolder(QUrl::fromLocalFile("/guide/"), {{"a.mp3", "a"}});
    showStepWith({instruction(10, 0, 1000).voice("a.mp3").with({image(11, 200, 400)})});
    playFor(100ms);
    EXPECT_EQ(playback.playState(), PlaybackStates::PLAY);
    EXPECT_FALSE(playback.playingMedia());

    playFor(200ms);
    playback.pause();
    EXPECT_EQ(playback.playState(), PlaybackStates::PAUSE);
    EXPECT_TRUE(playback.playingMedia());
    // Media get the step's time, 300, and not the 100 ms since the image's own start at 200.
    EXPECT_EQ(media(0).currentTime(), 300);
    // A paused step leaves nothing scheduled; a timer left running would show here.
    EXPECT_TRUE(scheduler.isIdle());

    playFor(5s);
    EXPECT_EQ(playback.currentTime(), 999);
    // The voice starts again at 300, where the pause left it, not at its beginning. The second
    // stop comes with the end of the step.
    EXPECT_THAT(objects.soundOutput.take(),
                ElementsAre("play a from 0", "stop a", "play a from 300", "stop a"));
    EXPECT_TRUE(scheduler.isIdle());

    // The window's reset lets go of the step before the next one comes.
    playback.setLastStep(nullptr);
    playback.setCurrentTime(300);
    EXPECT_TRUE(media(0).isVisible());
    EXPECT_FALSE(playback.playingMedia());
}

TEST_F(PlayingTest, AtABoundaryTheEarlierInstructionIsCurrentWhilePlayingAndTheLaterWhilePaused)
{
    showStepWith({instruction(10, 0, 400, "one two"), instruction(20, 400, 400, "three")});
    std::vector<int> change;
    const Subscription watch =
        bus.subscribe(PreviewEvent::CHANGING_INSTRUCTION, [&](const PreviewEvent::InstructionChange& notice) {
            change = {notice.oldInstruction->id(), notice.newInstruction->id(),
                      playback.currentInstruction()->id()};
        });

    playFor(380ms);
    EXPECT_THAT(playback.words(), ElementsAre("one", "two"));
    EXPECT_EQ(playback.currentWordIndex(), 1);
    // The clock now stands at 400, where instruction 10 ends and 20 starts. While it runs, 10
    // stays current and no change is announced.
    playFor(20ms);
    EXPECT_THAT(change, IsEmpty());

    playback.pause();
    playback.setCurrentTime(400);
    // Once paused, the same time belongs to instruction 20. The third number shows that the notice
    // goes out before the switch: currentInstruction() still gives 10 inside the handler.
    EXPECT_THAT(change, ElementsAre(10, 20, 10));
    EXPECT_THAT(playback.words(), ElementsAre("three"));
}

TEST_F(PlayingTest, TheWordsAreSpreadOverTheTimeWithoutPauses)
{
    // The double space yields an empty fourth entry, so the text counts as four words. They share
    // 4000 - 1000 = 3000 ms, 750 each. At 1749, 749 ms are spoken, which is word 0; at 3500 it is
    // 2500 - 1000 = 1500, word 2. The second instruction has 1000 - 200 = 800 ms for two words, so
    // 5600 is 400 spoken ms and word 1.
    showStepWith({instruction(10, 1000, 4000, "a b  d").with({effect(11, "pause", 2000, 1000)}),
                  instruction(20, 5000, 1000, "e f").with({effect(21, "pause", 5000, 200)}),
                  instruction(30, 6000, 1000, "")});
    // The index is -1 at the very start of the first instruction and within an opening pause.
    // Inside a later pause, as at 3000, the word reached before it stays current.
    const std::pair<int, int> wordsByTime[] = {{1000, -1}, {1749, 0},  {2000, 1}, {3000, 1}, {3500, 2},
                                               {4999, 3},  {5100, -1}, {5600, 1}, {6999, 0}};
    for (const auto& [time, word] : wordsByTime) {
        playback.setCurrentTime(time);
        EXPECT_EQ(playback.currentWordIndex(), word) << time;
    }
    // The last moment gave index 0 although there are no words, so an index of 0 does not prove
    // that a word exists.
    EXPECT_THAT(playback.words(), IsEmpty());
}

TEST_F(PlayingTest, APauseAtTheStartDoesNotShowTheWordReachedBefore)
{
    showStepWith({instruction(10, 0, 1000, "a b c").with({effect(11, "pause", 0, 200)})});
    playFor(1s);
    // The first run ends on a late word. After the replay, 100 ms lies within the opening pause of
    // 200 ms, and that old word must not come back.
    playback.replayCurrentStep();
    playFor(100ms);
    EXPECT_EQ(playback.currentWordIndex(), -1);
}

TEST_F(PlayingTest, ATransitionPausesUnlessAVideoRunsThroughIt)
{
    showStepWith({instruction(10, 0, 1000).with({video(11, 100, 100)})});
    playFor(200ms);
    // At 200 the video, which lasts from 100 to 200, still counts as running, so the transition
    // leaves the step playing. By 220 it is over and the same call takes effect.
    playback.transition();
    scheduler.advance(20ms);
    EXPECT_EQ(playback.playState(), PlaybackStates::PLAY);

    playback.transition();
    EXPECT_EQ(playback.playState(), PlaybackStates::TRANSITIONING);
    playback.pause();
    EXPECT_EQ(playback.playState(), PlaybackStates::PAUSE);
}

TEST_F(PlayingTest, NothingPlaysWhileAVideoStartsUpOrBuffers)
{
    showStepWith({instruction(10, 0, 1000).with({video(11, 0, 500), video(12, 0, 500)})});
    // One video that is starting up holds the clock at 0 for the whole step, although the other is
    // ready.
    posedVideo(1).isStartingUp = true;
    playFor(200ms);
    EXPECT_EQ(playback.currentTime(), 0);

    posedVideo(1).isStartingUp = false;
    // The pause arrives while the first video is being started. The second must then not be
    // started as well, so the state has to be looked at again between the two.
    posedVideo(0).onStart = [this] { playback.pause(); };
    playFor(200ms);
    EXPECT_FALSE(media(1).isPlay());

    posedVideo(0).onStart = [] {};
    playFor(200ms);
    EXPECT_EQ(playback.currentTime(), 200);
    EXPECT_TRUE(media(1).isPlay());
}

TEST_F(PlayingTest, TellsWhatIsActiveAtTheCurrentTime)
{
    // Video 11 lasts from 100 to 500 and so reaches from instruction 10 into 20, which begins at
    // 400, but not into 30.
    showStepWith({instruction(10, 0, 400).with({video(11, 100, 400).with({effect(12, "pause", 200, 100)})}),
                  instruction(20, 400, 200),
                  instruction(30, 600, 400).with({video(31, 990, 9).note("pause;")}),
                  form(40, "Form").at(700, 50), help(41, 50).at(800, 50)});
    // The order of the rows matters: 201 gives false for the video right after 200 but true when
    // reached from 1000. The end counts as active for content, since 500 is and 501 is not. The
    // form at 700 counts as content, the help action at 800 does not.
    const struct {
        int time;
        bool isVideoActive;
        bool isContentActive;
    } moments[] = {{99, false, false},  {200, true, true},    {201, false, true},
                   {500, false, true},  {501, false, false},  {700, false, true},
                   {800, false, false}, {1000, false, false}, {201, true, true}};
    for (const auto& [time, isVideoActive, isContentActive] : moments) {
        playback.setCurrentTime(time);
        EXPECT_EQ(playback.isVideoCurrentlyActive(11), isVideoActive) << time;
        EXPECT_EQ(playback.isContentCurrentlyActive(), isContentActive) << time;
    }
    EXPECT_TRUE(playback.doesVideoContinueToInstruction(11, get<InstructionVO>(20)));
    EXPECT_FALSE(playback.doesVideoContinueToInstruction(11, get<InstructionVO>(30)));
    EXPECT_FALSE(playback.instructionHasPauseVideo(get<InstructionVO>(10)));
    // The video's note makes it a pause video. A pause effect inside a video, as in instruction
    // 10, does not.
    EXPECT_TRUE(playback.instructionHasPauseVideo(get<InstructionVO>(30)));
}

TEST_F(PlayingTest, EachJumpToTheEndCompletesOnceEvenBeforeTheClockHasStarted)
{
    showStepWith({instruction(10, 0, 1000)});
    NoticeLog notices(bus, PreviewEvent::CHANGE_CURRENT_TIME, PreviewEvent::PLAYING_COMPLETE);
    for (int jump = 0; jump < 2; ++jump) {
        playback.toEnd();
        scheduler.advance(1s);
        // Both rounds expect the same two notices, so a jump made when the step is already at its
        // end still completes it, and does so once.
        EXPECT_THAT(notices.take(), ElementsAre("onPreviewChangeCurrentTime", "onPreviewPlayingComplete"));
    }
}

TEST_F(PlayingTest, TheGalleryLiesBeyondTheClockAndOnlyItsMediaPlay)
{
    showStepWith({instruction(10, 100, 200).with({image(11, 100, 200)}),
                  galleryInstruction(20, 300, 300).with({video(21, 300, 300)})});
    // The clock stops at 300 - 1, the end of the ordinary instruction. The gallery instruction
    // adds its 300 ms to the second figure alone.
    EXPECT_EQ(playback.fullTime(), 299);
    EXPECT_EQ(playback.fullTimeWithGallery(), 599);
    playback.toEnd();

    playback.skipToInstruction(get<InstructionVO>(20));
    // The jump lands one past the gallery's start at 300, clear of the instruction that ends
    // there.
    EXPECT_EQ(playback.currentTime(), 301);
    EXPECT_EQ(playback.currentInstruction()->id(), 20);
    EXPECT_FALSE(playback.goingToEndOfStep());
    EXPECT_TRUE(media(1).isVisible() && media(1).isPlay());

    playback.skipToInstruction(get<InstructionVO>(10));
    EXPECT_TRUE(media(0).isVisible() && !media(1).isPlay());
    // Leaving the gallery for an ordinary instruction does not set the clock running again.
    EXPECT_EQ(playback.playState(), PlaybackStates::END);
}

TEST_F(PlayingTest, SkipsMoveTheClockAndAreAnnouncedAsSuch)
{
    showStepWith({instruction(10, 0, 60'000).with({video(11, 0, 40'000), image(12, 40'000, 700)})});
    std::vector<int> skips;
    const Subscription watch =
        bus.subscribe(PreviewEvent::CHANGE_CURRENT_TIME, [&](const PreviewEvent::Time& time) {
            // The flag is read inside the notice, which is how a listener tells a skip from the
            // ordinary progress of the clock.
            if (playback.skippingInMedia())
                skips.push_back(time.currentTime);
        });
    posedVideo(0).loadedTime = 20'000;

    playFor(100ms);
    playback.skipForward();
    playback.skipForward();
    playFor(600ms);
    playback.skipBack();
    playFor(100ms);
    // 100 + 15,000 gives the first. Another 15,000 would be 30,100, past the 20,000 the video has
    // loaded, so the skip goes to 40,000, where the image starts. Playing 600 ms and skipping back
    // returns to that same edge.
    EXPECT_THAT(skips, ElementsAre(15'100, 40'000, 40'000));
    EXPECT_EQ(playback.currentTime(), 40'100);
}

struct PlayingWithTouchTest : PlayingTest {
    PlayingWithTouchTest()
        : PlayingTest(Input::Touch)
    {
    }
};

TEST_F(PlayingWithTouchTest, AFingerGetsMoreGraceToSkipBackPastAnEdge)
{
    showStepWith({instruction(10, 0, 60'000).with({image(11, 30'000, 10'000), image(12, 40'000, 700)})});
    playback.setCurrentTime(40'600);
    playback.skipBack();
    // With the mouse, 600 ms past the edge at 40,000 leads back to that edge. With touch the same
    // distance still counts as being at the edge, so the skip goes on to the one before, 30,000.
    EXPECT_EQ(playback.currentTime(), 30'000);
}

TEST_F(PlayingTest, PlayingAnnouncesEachActionThatOffersSomethingBesideTheMediaPane)
{
    showStepWith({instruction(10, 0, 1000), attachment(11, "a.pdf").at(500, 10),
                  links(12, {"http://a"}).at(0, 10), skip(13, 2).at(100, 10), help(14, 30).at(200, 10),
                  choose(15, 40).onMediaPane().at(300, 10), action(16, "timer").at(400, 10)},
                 {step(2), helpZone(30, {}), chooseZone(40, {})});
    std::vector<int> items;
    const Subscription watch =
        bus.subscribe(PreviewEvent::SHOW_PANEL_ITEM, [&](const PreviewEvent::PanelItem& item) {
            // The element is one of several pointer types, hence the visit. For a skip or a help
            // action it is the target, so the ids are those of step 2 and zone 30, not 13 and 14.
            items.push_back(std::visit([](const auto* element) { return element->id(); }, item.element));
        });

    playFor(1s);
    playback.setCurrentTime(150);
    // The order follows the start times, so attachment 11, listed early but due at 500, comes
    // last. The choice on the media pane and the timer action are left out, and the jump to 150
    // adds nothing.
    EXPECT_THAT(items, ElementsAre(12, 2, 30, 11));
}

TEST_F(PlayingTest, TimesNearTheLimitsDoNotOverflow)
{
    constexpr int MOST = std::numeric_limits<int>::max();
    // Start plus duration exceeds int in both instructions, and signed overflow is undefined in
    // C++, so such sums have to be capped at MOST. The form must not push the full time beyond it,
    // nor may the jump to instruction 20 step past its start.
    showStepWith(
        {instruction(10, MOST - 1000, MOST).with({image(11, MOST, MOST), effect(12, "pause", -MOST, -MOST)}),
         instruction(20, MOST, MOST), form(30, "Form")});
    playFor(100ms);
    playback.skipBack();
    playback.skipForward();
    playback.skipToInstruction(get<InstructionVO>(20));
    EXPECT_EQ(playback.fullTime(), MOST);
    EXPECT_EQ(playback.currentTime(), MOST);
}

} // namespace
} // namespace tamo
