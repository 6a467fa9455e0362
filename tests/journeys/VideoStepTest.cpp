/*
 * Plays short guides with a scripted video and checks the frames, the marks over them, the
 * controls and the buffering sign by reading pixels and item bounds. Each test makes its own
 * PlayerDriver, starts a guide and only then turns to the player found under "7.mp4", the name
 * that goes with video id 7. Time passes through screen.wait() and playToEnd(), so the waits
 * decide which state a check meets. The one test with a finger sets the device to touch before
 * start().
 */
#include "playback/ResponsePMEvent.h"
#include "playback/video/VideoControls.h"
#include "support/app/PlayerDriver.h"

#include <gmock/gmock.h>

using namespace std::chrono_literals;

namespace tamo {
namespace {

using namespace guide;

// A note of "pause;" holds the video back until its play button is pressed; without one it runs
// with the step.
guide::Element videoStep(const QString& note = {})
{
    // The first test reads one point a quarter of the way into the video and one at three
    // quarters, so the mark has to cover the former and leave the latter free.
    const Element mark = annotation(8, "highlight", 0, 4000)
                             .set("position", "0,0")
                             .set("size", "320,180")
                             .set("color", "#FF0000")
                             .set("fillColor", "#FF0000");
    return project(
        {step(1).with({instruction(2, 0, 4000).with({video(7, 0, 4000).note(note).with({mark})})})});
}

// The share runs from 0 to 1 across the item. In a box of 640 by 360 at (100, 50), a share of
// {0.25, 0.25} reads the pixel (260, 140); a share of 1 would land just outside the box. Each call
// grabs the window anew.
QColor colourAt(ScreenDriver& screen, const QString& name, QPointF share)
{
    const QRectF box = screen.bounds(name);
    return screen.grab().pixelColor(
        (box.topLeft() + QPointF(box.width() * share.x(), box.height() * share.y())).toPoint());
}

TEST(VideoStepTest, ShowsTheFramesUnderTheirMarks)
{
    PlayerDriver driver;
    ScreenDriver& screen = driver.start(videoStep());
    screen.wait(1s);
    screen.saveScreenshot("video-step");
    EXPECT_TRUE(driver.videos.player("7.mp4")->isRunning());
    EXPECT_EQ(colourAt(screen, "videoBox", {0.75, 0.75}), QColor(Qt::gray));
    EXPECT_EQ(colourAt(screen, "videoBox", {0.25, 0.25}), QColor(Qt::red));
    EXPECT_FALSE(screen.shows("playerControls") || screen.shows("btnPlay"));
    // The screen's pixels are the window's.
    EXPECT_EQ(driver.videos.player("7.mp4")->shownSize(), screen.bounds("videoBox").size().toSize());
}

TEST(VideoStepTest, AHeldVideoWaitsForThePlayButtonAndThenHasItsControls)
{
    PlayerDriver driver;
    ScreenDriver& screen = driver.start(videoStep("pause;"));
    driver.playToEnd();
    ScriptedVideoPlayer& player = *driver.videos.player("7.mp4");
    EXPECT_FALSE(player.isRunning());
    screen.click("btnPlay");
    EXPECT_TRUE(player.isRunning());
    EXPECT_FALSE(screen.shows("btnPlay"));

    screen.moveTo(screen.bounds("videoPlayer").center());
    screen.saveScreenshot("video-controls");
    ASSERT_TRUE(screen.shows("playerControls"));
    screen.click("playPauseButton");
    EXPECT_FALSE(player.isRunning());
    const QRectF bar = screen.bounds("scrubBar");
    screen.click(QPointF(bar.left() + bar.width() / 4, bar.center().y()));
    // A quarter of the bar stands for 150 s, so the scripted video counts as 600 s long; a second
    // to either side is allowed.
    EXPECT_NEAR(std::chrono::duration<double>(player.position()).count(), 150, 1);

    // In a window the player stands in a frame, and its controls on the player's dark ground; in full screen
    // they stand on the light chrome.
    const auto controlsGround = [&] {
        // Read again at each call, since going to full screen moves the controls. The point two
        // pixels in from the left edge, at half height, has to lie on the ground and on no button.
        const QRectF controls = screen.bounds("playerControls");
        return screen.grab().pixelColor((controls.topLeft() + QPointF(2, controls.height() / 2)).toPoint());
    };
    EXPECT_TRUE(screen.shows("videoFrame"));
    EXPECT_LT(controlsGround().lightness(), 64);
    screen.click("fullScreenButton");
    EXPECT_EQ(screen.bounds("videoPlayer").size(), screen.grab().size());
    EXPECT_EQ(controlsGround(), QColor(0xCC, 0xCC, 0xCC));
    EXPECT_FALSE(screen.shows("videoFrame"));
    screen.saveScreenshot("video-full-screen");
    screen.click("fullScreenButton");
    EXPECT_LT(screen.bounds("videoPlayer").width(), screen.grab().width());
    EXPECT_TRUE(screen.shows("videoFrame"));
}

TEST(VideoStepTest, TheMouseOverTheStageSendsTheWheelsButtonsAwayAndTheVideosControlsStillWork)
{
    PlayerDriver driver;
    ScreenDriver& screen = driver.start(videoStep());
    screen.wait(1s);
    const Media& media = driver.views().media;
    ScriptedVideoPlayer& player = *driver.videos.player("7.mp4");
    screen.moveTo(screen.bounds("imgWheel").center());
    ASSERT_EQ(media.state(), Media::State::PlaybackResponses);

    screen.moveTo(screen.bounds("videoPlayer").center());
    EXPECT_EQ(media.state(), Media::State::Playback);

    // The video heard the mouse as well: its controls come at the end of the step, and they work.
    driver.playToEnd();
    ASSERT_TRUE(screen.shows("playerControls"));
    // Whether the video still runs at the end of the step is left open; the click has to turn it
    // round either way.
    const bool wasRunning = player.isRunning();
    screen.click("playPauseButton");
    EXPECT_NE(player.isRunning(), wasRunning);
}

TEST(VideoStepTest, KeepsTheControlsOfASmallVideoApart)
{
    PlayerDriver driver;
    ScreenDriver& screen = driver.start(videoStep());
    screen.resize({960, 500});
    driver.playToEnd();
    // In a corner, clear of the big play button.
    screen.moveTo(screen.bounds("videoPlayer").topLeft() + QPointF(4, 4));
    screen.saveScreenshot("video-controls-small");
    ASSERT_TRUE(screen.shows("playerControls"));

    // Long enough to be worked by a finger.
    EXPECT_GE(screen.bounds("scrubBar").width(), 44);
    QStringList parts{"playPauseButton", "currentTimeDisplay", "scrubBar", "fullScreenButton"};
    // The volume bar is not demanded, but where it shows it has to keep clear of the others as
    // well.
    if (screen.shows("volumeBar"))
        parts << "volumeBar";
    const QRectF controls = screen.bounds("playerControls");
    // Compares each pair once: the four fixed parts make 6 pairs, and the volume bar raises that
    // to 10.
    for (qsizetype one = 0; one < parts.size(); ++one) {
        EXPECT_TRUE(controls.contains(screen.bounds(parts[one]))) << parts[one].toStdString();
        for (qsizetype other = one + 1; other < parts.size(); ++other)
            EXPECT_FALSE(screen.bounds(parts[one]).intersects(screen.bounds(parts[other])))
                << parts[one].toStdString() << " and " << parts[other].toStdString();
    }
    // The thumb stays on its track, off the times.
    EXPECT_FALSE(screen.bounds("thumb").intersects(screen.bounds("currentTimeDisplay")));
    // The big play button keeps above them.
    ASSERT_TRUE(screen.shows("btnPlay"));
    EXPECT_FALSE(screen.bounds("btnPlay").intersects(controls));

    // While the thumb is held, its time stands above the bar with its shadow, clipped by nothing, and the
    // play button gives way to it.
    screen.press(screen.bounds("scrubBar").center());
    ASSERT_TRUE(screen.shows("dataTip"));
    EXPECT_TRUE(screen.shows("dataTipShadow"));
    EXPECT_FALSE(screen.shows("btnPlay"));
    EXPECT_EQ(screen.item("thumb").property("picture").toUrl().fileName(), "videoThumb_down.svg");
    const QQuickItem& tip = screen.item("dataTip");
    const QRectF tipBounds = tip.mapRectToScene(tip.boundingRect());
    // An item may be drawn beyond its parent unless one of the items around it clips, so the whole
    // chain of parents is walked. A holder fails only if it clips and does not contain the whole
    // tip.
    for (const QQuickItem* holder = tip.parentItem(); holder; holder = holder->parentItem()) {
        const bool cutsOff =
            holder->clip() && !holder->mapRectToScene(holder->boundingRect()).contains(tipBounds);
        EXPECT_FALSE(cutsOff) << holder->objectName().toStdString() << " cuts the tip off";
    }
    screen.release();
    EXPECT_TRUE(screen.shows("btnPlay"));
}

TEST(VideoStepTest, ShowsHowFarAStalledVideoHasFilledItsBuffer)
{
    PlayerDriver driver;
    ScreenDriver& screen = driver.start(videoStep());
    screen.wait(1s);
    ScriptedVideoPlayer& player = *driver.videos.player("7.mp4");
    player.stall(1s);
    screen.wait(700ms);
    // The mark waits out short stalls: none at 700 ms, but there at 800 ms.
    EXPECT_FALSE(screen.shows("bufferingMark"));
    screen.wait(100ms);
    screen.saveScreenshot("video-buffering");
    EXPECT_TRUE(screen.shows("bufferingMark"));
    EXPECT_THAT(screen.texts(), testing::Contains("25%"));

    // The step's clock stands still with the stalled video: two more seconds leave it where it
    // was, and it has moved on a second after resume().
    const int stalledAt = driver.beans().playback.currentTime();
    screen.wait(2s);
    EXPECT_EQ(driver.beans().playback.currentTime(), stalledAt);
    player.resume();
    screen.wait(1s);
    EXPECT_FALSE(screen.shows("bufferingMark"));
    EXPECT_GT(driver.beans().playback.currentTime(), stalledAt);
}

// The skin of a video read its controls while the video that held them was being destroyed.
TEST(VideoStepTest, LeavesTheStageWithItsSkinWhenTheStepChanges)
{
    PlayerDriver driver;
    ScreenDriver& screen =
        driver.start(project({step(1).next(2).with({instruction(2, 0, 4000).with({video(7, 0, 4000)})}),
                              step(2).with({instruction(3, 0, 1000)})}));
    screen.wait(1s);
    // One second into an instruction of four, so the video is still on the stage when the step is
    // left.
    driver.beans().bus.raise(ResponsePMEvent::GOON_ITEM_CLICK,
                             {driver.beans().model.getElementById<StepVO>(2)});
    driver.playToEnd();
    EXPECT_FALSE(screen.shows("videoPlayer"));
}

TEST(VideoStepTest, AFingerWorksTheControlsOnlyPastTheClickGateAndHoldsOnlyTheThumb)
{
    PlayerDriver driver;
    driver.device.touch = true;
    ScreenDriver& screen = driver.start(videoStep("pause;"));
    driver.playToEnd();
    ScriptedVideoPlayer& player = *driver.videos.player("7.mp4");
    screen.wait(1s);
    screen.click(screen.bounds("videoPlayer").topLeft() + QPointF(40, 40));
    ASSERT_TRUE(screen.shows("playerControls"));
    const auto& controls = *screen.item("playerControls").property("host").value<VideoControls*>();

    // Hard on the tap that showed them.
    screen.click("playPauseButton");
    EXPECT_FALSE(player.isRunning());
    // Long enough for the click gate to open again; the same wait stands before each further
    // press.
    screen.wait(600ms);
    screen.click("playPauseButton");
    EXPECT_TRUE(player.isRunning());

    screen.wait(600ms);
    const QRectF bar = screen.bounds("scrubBar");
    // Far along the bar, away from the thumb of a video that has just begun: this scrubs without
    // taking hold of the thumb.
    screen.press({bar.left() + bar.width() * 0.8, bar.center().y()});
    EXPECT_TRUE(controls.isScrubbing());
    EXPECT_FALSE(controls.draggingThumb());
    screen.release();
    screen.wait(600ms);
    screen.press(screen.bounds("thumb").center());
    EXPECT_TRUE(controls.draggingThumb());
    screen.release();
    EXPECT_FALSE(controls.draggingThumb());
}

// The reader takes both for a step, the loaders took neither.
TEST(VideoStepTest, AStepWrittenOtherwiseOrWithALeadingZeroPlaysItsPictureVoiceAndVideo)
{
    for (const Element& written : {Element("Step", 1), Element("step").set("id", "01")}) {
        // Names the spelling in a failure message, as both go through the same checks.
        SCOPED_TRACE(written.name().toStdString() + " " + written.attribute("id").toStdString());
        PlayerDriver driver;
        // The picture and the voice fill the first two seconds and the video the next two. The
        // checks come at 1 s and at 3 s, in the middle of each.
        ScreenDriver& screen = driver.start(project({written.title("Step 1").with({
            instruction(2, 0, 2000).voice("2.mp3").with({image(6, 0, 2000)}),
            instruction(3, 2000, 2000).with({video(7, 2000, 2000)}),
        })}));
        screen.wait(1s);
        EXPECT_EQ(colourAt(screen, "pictureBox", {0.5, 0.5}), QColor(0xF5EFE3));
        EXPECT_THAT(driver.soundOutput.take(), testing::Contains("play 2.mp3 from 0"));

        screen.wait(2s);
        const ScriptedVideoPlayer* video = driver.videos.player("7.mp4");
        // The pointer is tested first, so a video without a player fails the check instead of
        // crashing the test.
        EXPECT_TRUE(video && video->isRunning());
    }
}

} // namespace
} // namespace tamo
