/*
 * Drives the scroller and scroll bar skins with a simulated pointer and reads back where the
 * content, track and thumb stand. The tests build their QML through the rig, act through the
 * ScreenDriver it returns, and find items by object name. Time comes from the fixture's scheduler,
 * so waiting five seconds costs none. The vertical tests share a viewport 100 high, and the height
 * given to showScroller decides how far it scrolls.
 */
#include "support/platform/FakeDevice.h"
#include "support/views/SkinRig.h"

#include <gmock/gmock.h>

using namespace std::chrono_literals;

namespace tamo {
namespace {

class ScrollerTest : public testing::Test {
protected:
    // The content item stays 400 high whatever is passed here; the scroll range follows the
    // contentHeight property alone.
    ScreenDriver& showScroller(int contentHeight)
    {
        return rig.show(R"(Item { AlwaysVisibleScrollerSkin {
            objectName: "scroller"; width: 200; height: 100
            Item { objectName: "content"; width: 900; height: 400 }
            contentHeight: )"
                        + QByteArray::number(contentHeight) + "} }");
    }

    ManualScheduler scheduler;
    FakeDevice device;
    SkinRig rig{scheduler, device};
};

TEST_F(ScrollerTest, TheBarShowsExactlyWhileTheContentIsTallerAndNeverFades)
{
    device.touch = true;
    ScreenDriver& screen = showScroller(100);
    EXPECT_FALSE(screen.shows("verticalScrollBar"));

    screen.item("scroller").setProperty("contentHeight", 101);
    // The drag covers 80 pixels, but content of 101 in a viewport of 100 can move by one, hence
    // the top at -1 below.
    screen.drag({50, 90}, {50, 10});
    screen.wait(5s);
    EXPECT_EQ(screen.item("verticalScrollBar").opacity(), 1);
    EXPECT_EQ(screen.bounds("content").topLeft(), QPointF(0, -1));

    screen.item("scroller").setProperty("contentHeight", 99);
    EXPECT_FALSE(screen.shows("verticalScrollBar"));
}

TEST_F(ScrollerTest, TheTrackTurnsAPageAndTheThumbDragsNoFurtherThanTheEnd)
{
    ScreenDriver& screen = showScroller(400);
    const qreal x = screen.bounds("verticalScrollBar").center().x();

    // The thumb is 100 * 100 / 400 = 25 high and starts at the top, so y 90 hits the bare track
    // and turns one page of 100.
    screen.click(QPointF(x, 90));
    EXPECT_EQ(screen.bounds("content").top(), -100);
    // The thumb now spans 25 to 50. It has 75 pixels to travel for 300 of content, so a drag of 25
    // moves the content by 100.
    screen.drag({x, 30}, {x, 55});
    EXPECT_EQ(screen.bounds("content").top(), -200);
    // The pull goes far past the bar, and the content stops at 100 - 400 = -300.
    screen.drag({x, 60}, {x, 600});
    EXPECT_EQ(screen.bounds("content").top(), -300);
}

TEST_F(ScrollerTest, TheTrackDimsWhileItIsHoveredOrPressedAndTheThumbLeavesItAsItIs)
{
    ScreenDriver& screen = showScroller(400);
    const qreal x = screen.bounds("verticalScrollBar").center().x();
    const auto track = [&screen] { return screen.item("track").opacity(); };

    screen.moveTo({x, 80});
    EXPECT_EQ(track(), 0.7);
    EXPECT_EQ(screen.item("trackPicture").opacity(), 1) << "the picture behind the track does not dim";
    screen.moveTo({x, 10});
    EXPECT_EQ(track(), 1) << "over the thumb";
    screen.press({x, 10});
    screen.moveTo({x, 60});
    EXPECT_EQ(track(), 1) << "while the thumb is dragged";
    screen.release();

    // The drag left the thumb further down, so y 20 is bare track now.
    screen.press({x, 20});
    EXPECT_EQ(track(), 0.5);
    screen.release();
    EXPECT_EQ(track(), 0.7);
    screen.moveTo({x, 300});
    EXPECT_EQ(track(), 1);
}

TEST_F(ScrollerTest, TheBarDrawsItsTrackPictureBehindAFilledTrackAndTheThumb)
{
    ScreenDriver& screen = rig.show(R"(Item {
        Flickable { id: view; width: 100; height: 100; contentWidth: 200 }
        HScrollBarSkin { objectName: "bar"; y: 100; width: 100; viewport: view }
    })");
    QQuickItem& picture = screen.item("trackPicture");
    QQuickItem& track = screen.item("track");
    EXPECT_EQ(picture.property("source").toUrl().fileName(), "horizontalTrack.svg");
    EXPECT_EQ(screen.bounds("trackPicture"), screen.bounds("bar"));
    EXPECT_TRUE(track.inherits("QQuickRectangle"));
    EXPECT_TRUE(screen.bounds("trackPicture").contains(screen.bounds("track")));
    // The list runs from back to front, so a smaller index means drawn earlier and covered by what
    // follows.
    const QList<QQuickItem*> backToFront = screen.items();
    EXPECT_LT(backToFront.indexOf(&picture), backToFront.indexOf(&track));
    EXPECT_LT(backToFront.indexOf(&track), backToFront.indexOf(&screen.item("thumb")));
}

TEST_F(ScrollerTest, ABarWithNothingToScrollIsFaintAndHasNoThumb)
{
    ScreenDriver& screen = rig.show(R"(Item {
        Flickable { id: view; objectName: "view"; width: 100; height: 100; contentWidth: 100 }
        HScrollBarSkin { objectName: "bar"; y: 100; width: 100; viewport: view }
    })");
    EXPECT_EQ(screen.item("bar").opacity(), 0.5);
    EXPECT_FALSE(screen.shows("thumb"));

    screen.item("view").setProperty("contentWidth", 200);
    EXPECT_EQ(screen.item("bar").opacity(), 1);
    // Half of the content is visible, so the thumb takes half of the bar's 100 pixels.
    EXPECT_EQ(screen.bounds("thumb"), QRectF(0, 100, 50, 10));
}

} // namespace
} // namespace tamo
