/*
 * Checks the rectangle of the presenter's large picture for pictures and rooms of many sizes. Each
 * case plays a guide on a fresh rig, lets the presenter choose its picture, sets the room and
 * reads the box.
 */
#include "views/stage/Presenter.h"

#include "support/platform/MediaBytes.h"
#include "support/playback/PlaybackRig.h"

#include <gmock/gmock.h>

namespace tamo {
namespace {

using namespace guide;

struct Fit {
    const char* what;
    /// Empty for the built-in figure, and none for a picture that is still on its way.
    std::optional<QSize> picture;
    /// The height above the bubble, the label's offset and the bottom padding included.
    QSizeF room;
    QRectF box;
};

TEST(PresenterTest, TheLargePictureFitsIntoTheRoomAboveTheBubbleWithoutGrowing)
{
    // The boxes are centred on (496, 200): 16 left of the room's middle, and half of 414 - 14 =
    // 400. A picture of 2000 by 400 shrinks to 1024 by 204.8, while one 10 wide is widened to 48.
    // A room of 62 leaves 48 in height, which gives an empty box; 63 leaves 49.
    const Fit fits[] = {
        {"built in, small enough", QSize(), {1024, 414}, {356, 60, 280, 280}},
        {"smaller than the room", QSize(200, 100), {1024, 414}, {396, 150, 200, 100}},
        {"too wide", QSize(2000, 400), {1024, 414}, {-16, 97.6, 1024, 204.8}},
        {"too high", QSize(400, 800), {1024, 414}, {396, 0, 200, 400}},
        {"tinier than the least size", QSize(10, 80), {1024, 414}, {472, 160, 48, 80}},
        {"still loading", std::nullopt, {1024, 414}, {472, 176, 48, 48}},
        {"a room just above the least height", QSize(), {1024, 63}, {471.5, 0, 49, 49}},
        {"a room of the least height", QSize(), {1024, 62}, {}},
        {"no room", QSize(), {1024, 0}, {}},
    };
    for (const Fit& fit : fits) {
        PlaybackRig rig;
        rig.actAsAllNeighbours();
        // True while the picture is still loading as well. Just the empty size stands for the
        // built-in figure, which step 2 brings up.
        const bool isOwn = !fit.picture || !fit.picture->isEmpty();
        rig.open(
            project({step(1).with({instruction(10, 0, 1000), tip(11), tip(12).with({image(13, 0, 1000)})}),
                     step(2).with({instruction(20, 0, 1000)})}));
        if (!fit.picture)
            rig.objects.http.hold("13.png");
        else if (isOwn)
            rig.objects.http.serveFolder(QUrl("file:///guide/"), {{"13.png", pictureBytes(*fit.picture)}});
        rig.show(isOwn ? 1 : 2);
        Presenter presenter(rig.playback, rig.objects.library);
        presenter.choose();
        rig.scheduler.runDeferred();
        presenter.setProperty("room", fit.room);

        EXPECT_EQ(presenter.largeBox(), fit.box) << fit.what;
    }
}

} // namespace
} // namespace tamo
