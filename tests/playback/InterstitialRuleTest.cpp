/*
 * Walks through a small guide with an InterstitialRule listening and records at which steps it
 * asks for an ad. The fixture is itself the Advertising that the rule calls, so a request lands in
 * stepsWithAd with the step shown at that moment.
 */
#include "playback/InterstitialRule.h"

#include "platform/device/Advertising.h"
#include "support/playback/PlaybackRig.h"

#include <gmock/gmock.h>

using namespace std::chrono_literals;
using testing::ElementsAre;

namespace tamo {
namespace {

using namespace guide;

struct InterstitialRuleTest : testing::Test, PlaybackRig, Advertising {
    void setAndroidPublisherKey(const QString&) override {}
    void cacheAds() override {}
    void showInterstitial() override { stepsWithAd.push_back(playback.lastStep()->id()); }

    InterstitialRule rule{bus, playback, *this};
    std::vector<int> stepsWithAd;
};

TEST_F(InterstitialRuleTest, ShowsOneAdAtTheEndOfAStepInTheMiddleThatAllowsIt)
{
    const auto noted = [](int id, const QString& note) {
        return step(id).with({instruction(id * 10, 0, 100), tip(id * 10 + 1).note(note)});
    };
    actAsAllNeighbours();
    open(project({noted(1, "show ad").next(2), noted(2, "show ad").next(3), noted(3, "show ad;").next(4),
                  noted(4, "show ad")}));

    // One second outlasts the 100 ms instruction of a step, so its end is reached before the next
    // step is shown.
    for (const int stepId : {1, 2, 3, 2, 4, SystemStepVO::SYSTEM_STEP_ID_RATE}) {
        show(stepId);
        scheduler.advance(1s);
    }
    // Step 2 is visited twice but gets one ad. Step 1, which no step leads to, step 4, which leads
    // nowhere, and step 3, whose note ends in a semicolon, get none.
    EXPECT_THAT(stepsWithAd, ElementsAre(2));
}

} // namespace
} // namespace tamo
