/*
 * Runs steps through the playback model and checks when the tiles of a choose or help panel
 * appear, take clicks and report them. The fixture is itself the panel maker: playback asks it for
 * a panel when a step needs one, and the tests reach that panel again through the media group.
 * Time and bus notices open and close the tiles, and clicks come back as notices on the same bus.
 * A project has to be open and its step shown before panel() or tile() is used.
 */
#include "playback/PanelMaker.h"
#include "playback/ResponsePMEvent.h"
#include "support/core/NoticeLog.h"
#include "support/platform/MediaBytes.h"
#include "support/playback/PlaybackRig.h"
#include "views/panels/PreviewZoneObject.h"

#include <gmock/gmock.h>

using namespace std::chrono_literals;
using testing::ElementsAre;
using testing::IsEmpty;

namespace tamo {
namespace {

using namespace guide;

/// A step of ten seconds whose tiles stand on the media pane, as playback builds and drives them.
class ZonePanelTest : public testing::Test, protected PlaybackRig, PanelMaker {
protected:
    ZonePanelTest()
    {
        actAsAllNeighbours();
        playback.setPanelMaker(this);
    }

    std::unique_ptr<PreviewPanelObject> makeFormPanel(OperatorFormVO&) override { return nullptr; }
    // Builds the real zone object on the rig's own playback, bus, scheduler and library, so the
    // tiles react as in the player.
    std::unique_ptr<PreviewPanelObject> makeZonePanel(CommonZoneVO& zone) override
    {
        return std::make_unique<PreviewZoneObject>(zone, playback, bus, scheduler, objects.library);
    }

    void showStepWith(const Element& action)
    {
        // Contents 31 and 33 become tiles 0 and 1. Content 32 has the marker too, but not at the
        // start of its note, and gets no tile.
        const Elements choices{content(31, {step(3)}).note("in;"), content(32, {step(4)}).note("later in;"),
                               content(33, {step(5)}).note("in; second")};
        open(project({step(1).with({instruction(10, 0, 10'000), action}), chooseZone(30, choices),
                      helpZone(40, choices).set("isDefaultTitle", "true")}));
        show(1);
    }

    // The cast is to a reference, so a panel of another type throws instead of giving null.
    ZoneContainer& panel() const
    {
        return *dynamic_cast<PreviewZoneObject&>(*playback.mediaGroup().panel()).panel();
    }
    ZoneTitle& tile(int index) const { return panel().tiles()->at(index); }

    /// Whether the labels show and each tile takes clicks.
    std::vector<bool> openness() const
    {
        std::vector<bool> seen{panel().showsLabels()};
        for (const auto& each : *panel().tiles())
            seen.push_back(each->isEnabled());
        return seen;
    }

    NoticeLog clicks{bus, ResponsePMEvent::GOON_ITEM_CLICK, ResponsePMEvent::MORE_ITEM_CLICK};
    // The first entry stands for the labels, the other two for the tiles, in the order openness()
    // gives them.
    const std::vector<bool> closed{false, false, false};
    const std::vector<bool> opened{true, true, true};
};

TEST_F(ZonePanelTest, AChoosePanelOpensAtTheEndOfItsStepAndItsTilesThenAnswerIt)
{
    showStepWith(choose(2, 30).onMediaPane());
    // An assertion that ends the test, since the later lines reach for both tiles by index.
    ASSERT_EQ(panel().tiles()->size(), 2) << "only a note that begins with the marker asks for a tile";
    EXPECT_EQ(panel().label(), "Choose 30") << "a zone's own title is the heading";

    playFor(5s);
    EXPECT_EQ(openness(), closed);
    tile(0).click();
    EXPECT_THAT(clicks.take(), IsEmpty()) << "a closed tile takes no clicks";

    // Five seconds have passed, so ten more lead well beyond the end of the step.
    playFor(10s);
    EXPECT_EQ(openness(), opened);
    // The subscription is kept in a variable so that it is still in force at the click.
    const Subscription chosen = bus.subscribe(ResponsePMEvent::GOON_ITEM_CLICK, [](const auto& response) {
        EXPECT_EQ(response.element->id(), 33);
        EXPECT_EQ(response.typeButton, ButtonEventType::NONE);
    });
    tile(1).click();
    EXPECT_THAT(clicks.take(), ElementsAre(ResponsePMEvent::GOON_ITEM_CLICK.text()));
}

TEST_F(ZonePanelTest, ClosingAndMovingBackDisableTheTilesAndOnlyAChoosePanelReopensByItself)
{
    const struct {
        const char* name;
        Element action;
        std::vector<bool> atTheEnd;
    } cases[] = {{"choose", choose(2, 30).onMediaPane(), opened},
                 {"help", help(2, 40).onMediaPane(), closed}};
    for (const auto& [name, action, atTheEnd] : cases) {
        SCOPED_TRACE(name);
        showStepWith(action);
        playFor(10s);
        EXPECT_EQ(openness(), atTheEnd);

        bus.raise(ResponsePMEvent::GOON_SHOW_RESPONSES, {});
        EXPECT_EQ(openness(), opened);
        bus.raise(ResponsePMEvent::GOON_HIDE_RESPONSES, {});
        EXPECT_EQ(openness(), closed);
        // Opened again so that the skip back starts from enabled tiles and has something to
        // disable.
        bus.raise(ResponsePMEvent::GOON_SHOW_RESPONSES, {});

        playback.skipBack();
        EXPECT_EQ(openness(), (std::vector<bool>{true, false, false})) << "the labels stay after a skip back";
        playFor(10s);
        // Compares the first tile alone: the labels are still showing after the skip back, so the
        // help panel doesn't match the closed state as a whole.
        EXPECT_EQ(openness()[1], atTheEnd[1]);
    }
}

TEST_F(ZonePanelTest, TilesStandAsWideAtTheFirstShowingOfTheirStepAsLater)
{
    objects.http.serveFolder(QUrl::fromLocalFile("/guide/"), {{"small.png", pictureBytes({100, 80})}});
    playback.mediaGroup().setSize({1024, 540});
    const struct {
        const char* icon;
        int tileWidth;
    } cases[] = {{"small.png", 100 + 2 * 22}, {"gone.png", 200}};
    for (const auto& [icon, tileWidth] : cases) {
        SCOPED_TRACE(icon);
        const Element tile = content(31, {step(3)}).note("in;").set("icon", icon);
        open(project({step(1).next(2).with({instruction(10, 0, 1000), choose(11, 30).onMediaPane()}),
                      step(2).previous(1).with({instruction(20, 0, 1000)}), chooseZone(30, {tile})}));
        for (const char* showing : {"first", "later"}) {
            // Going to step 2 first makes the return to step 1 a new showing with a new panel.
            show(2);
            show(1);
            playFor(1s);
            EXPECT_EQ(panel().grid().tile.width(), tileWidth) << showing;
        }
    }
}

TEST_F(ZonePanelTest, AHelpTileLeadsIntoItsTopic)
{
    showStepWith(help(2, 40).onMediaPane());
    EXPECT_EQ(panel().label(), "More on:");
    playFor(10s);
    // A help panel stays closed at the end of its step, so without this notice the click would be
    // ignored.
    bus.raise(ResponsePMEvent::GOON_SHOW_RESPONSES, {});
    tile(0).click();
    EXPECT_THAT(clicks.take(), ElementsAre(ResponsePMEvent::MORE_ITEM_CLICK.text()));
}

} // namespace
} // namespace tamo
