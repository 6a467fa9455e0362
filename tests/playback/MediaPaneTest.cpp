/*
 * Checks which panel a step puts on its media pane, how that panel changes the step's length, and
 * when it is shown and told of the end. The fixture acts as the PanelMaker, so playback asks it
 * for panels and receives NotingPanels, which remember the element they show and the times at
 * which they heard of an ending. Tests open a one-step project, move the clock and read those
 * notes.
 */
#include "playback/PanelMaker.h"
#include "support/playback/PlaybackRig.h"

#include <gmock/gmock.h>

using testing::ElementsAre;

namespace tamo {
namespace {

using namespace guide;

struct NotingPanel final : PreviewPanelObject {
    template <typename Shown>
    NotingPanel(const Shown& shown, Kind kind)
        : PreviewPanelObject(shown, kind)
        , shownId(shown.id())
    {
    }

    // Keeps the time instead of a count, so a test can tell an ending heard at the end from one
    // heard after moving back.
    void playbackEnded() override { endings.push_back(currentTime()); }

    int shownId;
    std::vector<int> endings;
};

class MediaPaneTest : public testing::Test, protected PlaybackRig, PanelMaker {
protected:
    MediaPaneTest()
    {
        actAsAllNeighbours();
        playback.setPanelMaker(this);
    }

    std::unique_ptr<PreviewPanelObject> makeFormPanel(OperatorFormVO& form) override
    {
        return std::make_unique<NotingPanel>(form, PreviewPanelObject::Kind::Form);
    }
    std::unique_ptr<PreviewPanelObject> makeZonePanel(CommonZoneVO& zone) override
    {
        return std::make_unique<NotingPanel>(zone, PreviewPanelObject::Kind::Zone);
    }

    void showStepWith(const Elements& actions)
    {
        open(project({step(1).with({instruction(10, 0, 10'000)}).with(actions), chooseZone(30, {}),
                      helpZone(40, {})}));
        show(1);
    }

    // Gives null when the step has no panel, since dynamic_cast passes null through; the table
    // below relies on that for its zero ids.
    NotingPanel* panel() { return dynamic_cast<NotingPanel*>(playback.mediaGroup().panel()); }

    // Lasts from 3000 to 3000 + 7000 = 10,000, exactly the end of the step's instruction.
    const Element chooseTiles = choose(3, 30).onMediaPane().at(3000, 7000);
    const Element helpTiles = help(4, 40).onMediaPane();
};

TEST_F(MediaPaneTest, AStepGetsOnePanelAndAMillisecondToShowItIn)
{
    // The plain step ends at 10,000 - 1 = 9999, and a pane in use adds the one millisecond. A form
    // starting at 10,000 still earns it, one at 10,001 does not, though its panel is made. The
    // first and third rows list the winner last, so the kind of action decides and not the order.
    // A missing zone yields no panel but still lengthens the step.
    const struct {
        const char* name;
        Elements actions;
        int shownId;
        int fullTime;
        bool opensByItself;
    } cases[] = {
        {"form before tiles", {chooseTiles, form(2, "Form").at(10'000, 0)}, 2, 10'000, true},
        {"form beyond the end", {form(2, "Form").at(10'001, 0)}, 2, 9999, false},
        {"choices before topics", {helpTiles, chooseTiles}, 30, 10'000, true},
        {"topics", {choose(3, 30), helpTiles}, 40, 10'000, false},
        {"all on the wheel", {choose(3, 30), help(4, 40)}, 0, 9999, false},
        {"zone missing", {help(4, 99).onMediaPane()}, 0, 10'000, false},
    };
    for (const auto& [name, actions, shownId, fullTime, opensByItself] : cases) {
        showStepWith(actions);
        EXPECT_EQ(panel() ? panel()->shownId : 0, shownId) << name;
        EXPECT_EQ(playback.fullTime(), fullTime) << name;
        EXPECT_EQ(playback.currentStepHasAutoLaunchMediaGroup(), opensByItself) << name;
    }

    // The extra millisecond depends on the step's actions, not on a panel having been made, so it
    // stays without a maker.
    playback.setPanelMaker(nullptr);
    showStepWith({chooseTiles});
    EXPECT_EQ(playback.fullTime(), 10'000);
}

TEST_F(MediaPaneTest, AFormHearsOfTheEndFromThenOnAndTilesOnlyAtTheEnd)
{
    // The step is opened anew for each action, so the notes of one panel do not run into the next.
    // The last move, back to 1000, is what tells forms and tiles apart.
    const auto endingsOf = [this](const Element& action) {
        showStepWith({action});
        for (const int time : {5000, 10'000, 1000})
            playback.setCurrentTime(time);
        return panel()->endings;
    };
    EXPECT_THAT(endingsOf(form(2, "Form")), ElementsAre(10'000, 1000));
    EXPECT_THAT(endingsOf(chooseTiles), ElementsAre(10'000));
}

TEST_F(MediaPaneTest, TilesAppearWithTheirActionAndASkipStopsThere)
{
    showStepWith({chooseTiles});
    EXPECT_FALSE(panel()->isVisible());
    playback.skipForward();
    // The skip halts at 3000, where the tiles' action starts, instead of running on to the end of
    // the step.
    EXPECT_EQ(playback.currentTime(), 3000);
    EXPECT_TRUE(panel()->isVisible());
}

} // namespace
} // namespace tamo
