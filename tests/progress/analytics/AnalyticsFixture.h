#pragma once

#include "progress/analytics/AnalyticsClient.h"
#include "support/model/ModelFixture.h"

#include <gmock/gmock.h>

#include <vector>

namespace tamo {

/// A guide of the start screen 1, the steps 2 to 4 and the end screen 5, with a send group of two forms.
class AnalyticsFixture : public testing::Test, public ModelFixture {
protected:
    AnalyticsFixture()
    {
        using namespace guide;
        open(project({step(1).next(2), step(2).next(3).with({form(20, "One;sendid#team", {field(21, "A")})}),
                      step(3).next(4).with({form(30, "Two;sendid#team;submit", {field(31, "B")})}),
                      step(4).next(5), step(5)}));
        savedState.takeCalls();
    }

    AnalyticsClient::Callback recordOutcome()
    {
        return [this](WebServiceEvent outcome) { outcomes.push_back(outcome); };
    }

    std::vector<WebServiceEvent> outcomes;
    Subscriptions submissions;
};

} // namespace tamo
