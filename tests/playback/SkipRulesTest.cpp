#include "playback/SkipRules.h"

#include <gmock/gmock.h>

namespace tamo::SkipRules {
namespace {

struct Case {
    const char* name;
    Time from;
    Time to;
    std::vector<Media> media;
    std::optional<Time> panelStart;
};

/// Two instructions, of 40 and of 60 seconds.
Timeline timelineOf(const Case& skip)
{
    return {.currentTime = skip.from,
            .startTime = 0,
            .fullTime = 99'999,
            .instructions = {{0, 40'000}, {40'000, 100'000}},
            .currentInstruction = skip.from < 40'000 ? 0U : 1U,
            .media = skip.media,
            .panelStart = skip.panelStart};
}

TEST(SkipRulesTest, SkipsBackToTheNearestEdgeWithinReach)
{
    const Case cases[] = {
        {"a whole skip", 70'000, 55'000},
        {"early in an instruction", 50'000, 1},
        {"early in the first instruction", 10'000, 0},
        {"well into a picture", 70'000, 69'000, {{69'000, 80'000}}},
        {"far into a picture", 70'000, 55'000, {{50'000, 80'000}}},
        {"just into the first picture", 70'000, 55'000, {{69'001, 80'000}}},
        {"just into a picture that follows another", 70'000, 60'000, {{60'000, 69'500}, {69'500, 80'000}}},
        {"just into a picture after a gap", 70'000, 65'001, {{60'000, 65'000}, {69'500, 80'000}}},
        {"just after a picture", 70'000, 60'000, {{56'000, 58'000}, {60'000, 69'001}}},
        {"well after a picture", 70'000, 69'001, {{60'000, 69'000}}},
        {"long after a picture", 70'000, 55'000, {{41'000, 55'000}}},
        {"well into the panel", 70'000, 68'999, {}, 68'999},
        {"just into the panel", 70'000, 55'000, {}, 69'000},
    };
    for (const Case& skip : cases)
        EXPECT_EQ(backTarget(timelineOf(skip), 1000), skip.to) << skip.name;
}

TEST(SkipRulesTest, SkipsForwardToTheNearestEdgeWithinReach)
{
    const auto video = [](Time end, Time loaded) {
        return Media{.start = 0, .end = end, .maxSeekTime = loaded};
    };
    const Case cases[] = {
        {"a whole skip", 1000, 16'000},
        {"towards the close of an instruction", 22'000, 35'000},
        {"late in an instruction", 26'000, 40'001},
        {"late in the last instruction", 96'000, 99'999},
        {"within a long picture", 1000, 16'000, {{0, 16'000}}},
        {"out of a picture", 1000, 5001, {{0, 5000}, {8000, 9000}}},
        {"to the adjoining picture", 1000, 5000, {{0, 5000}, {5000, 9000}}},
        {"never back to an overlapping picture", 1000, 5001, {{0, 5000}, {500, 9000}}},
        {"out of a paused picture", 1000, 16'000, {{.start = 0, .end = 5000, .isPaused = true}}},
        {"to the first picture", 1000, 3000, {{3000, 5000}}},
        {"across a gap", 6000, 8000, {{0, 5000}, {8000, 9000}}},
        {"within a loaded video", 1000, 16'000, {video(30'000, 16'000)}},
        {"past a short video", 1000, 16'000, {video(5000, 0)}},
        {"out of a video not loaded that far", 1000, 30'001, {video(30'000, 15'999)}},
        {"to the picture over such a video", 1000, 25'000, {video(30'000, 0), {25'000, 35'000}}},
        {"to the panel", 1000, 9000, {}, 9000},
        {"within the panel", 1000, 16'000, {}, 1000},
    };
    for (const Case& skip : cases)
        EXPECT_EQ(forwardTarget(timelineOf(skip)), skip.to) << skip.name;
}

} // namespace
} // namespace tamo::SkipRules
