/*
 * Raises click notices on the bus as buttons would and checks which step the ResponseController
 * leads playback to, and whether that step opens at its start or its end. Clicks start from step
 * 1, so an unchanged step 1 means that the click led nowhere. The random source has a fixed seed,
 * which makes the draws the same in each run.
 */
#include "playback/ResponseController.h"

#include "support/playback/PlaybackRig.h"

#include <QRandomGenerator>

#include <gmock/gmock.h>

#include <set>

using testing::ElementsAre;
using testing::Pair;

namespace tamo {
namespace {

using namespace guide;
using namespace ResponsePMEvent;

Element spokenStep(int id)
{
    return step(id).with({instruction(id * 100, 0, 1000)});
}

class ResponseControllerTest : public testing::Test, protected PlaybackRig {
protected:
    ResponseControllerTest()
    {
        actAsAllNeighbours();
        // The gaps are deliberate. Step 4 has no instruction and merely leads on to step 2,
        // contents 21 and 42 hold no steps, and zone 30 offers no choices.
        open(project({spokenStep(1), spokenStep(2),
                      chooseZone(10, {content(11, {spokenStep(3)}), content(12, {step(4).next(2)})}),
                      chooseZone(20, {content(21, {})}), chooseZone(30, {}),
                      helpZone(40, {content(41, {spokenStep(5)}), content(42, {})})}));
    }

    void clickFromStepOne(const Notice<Response>& click, int elementId, ButtonEventType type = {})
    {
        // Goes back to step 1 first, since an earlier click in the same test may have left another
        // step or none.
        show(1);
        bus.raise(click,
                  {.element = model.getElementById<CommonStructureElement>(elementId), .typeButton = type});
    }

    QRandomGenerator random{1};
    // Takes the generator by name, so random is declared first and is ready when the controller is
    // built.
    ResponseController controller{bus, model, playback, random};
};

TEST_F(ResponseControllerTest, AClickLeadsToItsStep)
{
    // Stands in for a null lastStep(), which a help topic without steps leaves behind. A choice
    // without steps keeps step 1 instead.
    constexpr int NO_STEP = 0;
    const struct {
        const char* name;
        const Notice<Response>& click;
        int elementId;
        ButtonEventType type;
        int stepId;
        bool isAtEnd;
    } cases[] = {
        {"next", GOON_ITEM_CLICK, 2, ButtonEventType::NEXT_STEP, 2, false},
        {"return", GOON_ITEM_CLICK, 2, ButtonEventType::RETURN_TO, 2, true},
        {"continue", GOON_ITEM_CLICK, 2, ButtonEventType::CONTINUE, 2, true},
        {"no target", GOON_ITEM_CLICK, 99, {}, 1, false},
        {"choice", GOON_ITEM_CLICK, 11, {}, 3, false},
        {"choice that only leads on", GOON_ITEM_CLICK, 12, {}, 2, false},
        {"choice without steps", GOON_ITEM_CLICK, 21, {}, 1, false},
        {"draw without steps", GOON_RANDOM_CLICK, 20, {}, 1, false},
        {"draw without choices", GOON_RANDOM_CLICK, 30, {}, 1, false},
        {"topic", MORE_ITEM_CLICK, 41, {}, 5, false},
        {"topic without steps", MORE_ITEM_CLICK, 42, {}, NO_STEP, false},
        {"whole help zone", MORE_ITEM_CLICK, 40, {}, 1, false},
        {"crumb", BC_ITEM, 2, {}, 2, true},
        {"crumb of a zone", BC_ITEM, 11, {}, 1, false},
    };
    for (const auto& [name, click, elementId, type, stepId, isAtEnd] : cases) {
        clickFromStepOne(click, elementId, type);
        // The target can be null here, so it is tested before its id is read.
        EXPECT_EQ(playback.lastStep() ? playback.lastStep()->id() : NO_STEP, stepId) << name;
        EXPECT_EQ(playback.goingToEndOfStep(), isAtEnd) << name;
    }
}

TEST_F(ResponseControllerTest, ADrawReachesEveryChoiceAndIsAnnouncedBeforeTheStepChanges)
{
    int drawn = 0;
    const Subscription watch = bus.subscribe(GOON_RANDOM_SELECTED, [&](const Response& selection) {
        drawn = selection.element->id();
        // The announcement must come while step 1 is still the last step, so that listeners can
        // act before the change.
        EXPECT_EQ(playback.lastStep()->id(), 1);
    });

    // The set drops repeats and sorts, so twenty draws shrink to the distinct pairs of choice and
    // step. Choice 12 ends at step 2 because its own step 4 only leads on.
    std::set<std::pair<int, int>> outcomes;
    for (int draw = 0; draw < 20; ++draw) {
        clickFromStepOne(GOON_RANDOM_CLICK, 10);
        outcomes.emplace(drawn, playback.lastStep()->id());
    }
    EXPECT_THAT(outcomes, ElementsAre(Pair(11, 3), Pair(12, 2)));
}

} // namespace
} // namespace tamo
