/*
 * Follows the logs of step visits and link clicks as a user moves through a guide. The fixture
 * moves a manual clock one second before an arrival or tick, collects the timer requests the model
 * signals, and prints the log as short texts, so a journey can be read off in seconds. Arrivals
 * open and close visits, ticks stamp the open one, and erasing removes entries already handled.
 */
#include "support/model/ModelFixture.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace tamo {
namespace {

using namespace guide;
using namespace std::chrono_literals;
using testing::ElementsAre;

/// Step 1 is the start screen and step 4 the end screen. A second passes before each arrival and tick.
struct Visits : testing::Test, ModelFixture {
    Visits()
    {
        open(project({step(1).next(2), step(2).next(3), step(3).next(4), step(4)}));
        QObject::connect(&model, &TamoModel::analyticsTimerStopRequested, [this] { effects += " stop"; });
        QObject::connect(&model, &TamoModel::analyticsTimerStartRequested, [this] { effects += " start"; });
    }

    /// Tells what the arrival did to the log and the timer.
    std::string arriveAt(int stepId)
    {
        scheduler.advance(1s);
        const std::string outcome = model.addStepVisitToLog(get<StepVO>(stepId)) ? "changed" : "same";
        // Emptying effects here makes the text cover this arrival only.
        return outcome + std::exchange(effects, {});
    }

    bool tick()
    {
        scheduler.advance(1s);
        return model.updateLastStepVisitTimeStampWhenLeftInLog();
    }

    /// Each visit as "step:arrived-left" in seconds, with a question mark where the timer stamped it.
    QStringList log() const
    {
        // A stamp of 0 means that none was set and prints as nothing, so an open visit ends in a
        // dash.
        const auto second = [this](std::int64_t stamp) {
            return stamp == 0 ? QString() : QString::number((stamp - start) / 1000);
        };
        QStringList entries;
        for (const StepVisit& visit : model.visitsLog()) {
            entries += QString::number(visit.id) + ":" + second(visit.timeStampWhenArrived) + "-"
                       + second(visit.timeStampWhenLeft)
                       + (visit.timeStampWhenLeftWasUpdatedOnTimer ? "?" : "");
        }
        return entries;
    }

    const std::int64_t start = scheduler.now().toMSecsSinceEpoch();
    std::string effects;
};

// The arrivals fall on seconds 1 to 9. Step 2 is entered at 2 and left at 5, because neither
// arriving again nor the rating step ends a visit. The start screen is logged once, without times;
// returning to it at 6 closes step 3 but adds no entry. The end screen closes the visit at 8 and
// is not logged itself.
TEST_F(Visits, OpenAndCloseAsTheUserMovesOn)
{
    const std::pair<int, std::string> journey[] = {{1, "changed"},
                                                   {2, "changed stop start"},
                                                   {2, "same"},
                                                   {SystemStepVO::SYSTEM_STEP_ID_RATE, "same"},
                                                   {3, "changed stop start"},
                                                   {1, "changed stop"},
                                                   {3, "changed stop start"},
                                                   {4, "changed stop"},
                                                   {4, "same stop"}};
    for (const auto& [stepId, outcome] : journey)
        EXPECT_EQ(arriveAt(stepId), outcome) << stepId;
    EXPECT_THAT(log(), ElementsAre("1:-", "2:2-5", "3:5-6", "3:7-8"));
}

TEST_F(Visits, StayOpenWhenTheTimerStampsThem)
{
    EXPECT_FALSE(tick());
    arriveAt(2);
    EXPECT_TRUE(tick());
    // Arriving at the same step again leaves the provisional stamp of second 3 in place.
    EXPECT_EQ(arriveAt(2), "same");
    EXPECT_THAT(log(), ElementsAre("2:2-3?"));

    arriveAt(4);
    EXPECT_TRUE(tick());
    // Leaving at second 5 replaced the provisional stamp and cleared its mark, so the tick at 6 no
    // longer moves it.
    EXPECT_THAT(log(), ElementsAre("2:2-5"));
}

TEST_F(Visits, AreErasedByIdentityNotByPlaceOrLikeness)
{
    arriveAt(2);
    arriveAt(1);
    const StepVisit applicationVisit = model.visitsLog().back();
    arriveAt(3);
    model.eraseStepVisitsLog({applicationVisit});
    // The entry is gone by now. Repeating the call must not remove whatever has moved into its
    // place.
    model.eraseStepVisitsLog({applicationVisit});
    EXPECT_THAT(log(), ElementsAre("2:1-", "3:3-"));

    // The two clicks look alike, but each has its own identity, which a copy carries along.
    // Erasing the copy of the first therefore leaves the second.
    model.setLinkClicksLog({{.id = 7, .url = "a"}, {.id = 7, .url = "a"}});
    const LinkClick first = model.linkClicksLog().front();
    model.addLinkClickToLog(8, "b");
    model.eraseLinkClicksLog({first});
    EXPECT_THAT(model.linkClicksLog(),
                ElementsAre(testing::Field(&LinkClick::url, "a"), testing::Field(&LinkClick::url, "b")));
}

} // namespace
} // namespace tamo
