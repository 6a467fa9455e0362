/*
 * Plays a small guide up to a step with a choice and checks that its three tiles run from left to
 * right, or from right to left when the chapter note says "hebrew".
 */
#include "support/app/PlayerDriver.h"

#include <gtest/gtest.h>

namespace tamo {
namespace {

using namespace guide;

TEST(TilesOnScreenTest, TheTilesRunInTheDirectionOfTheGuidesLanguage)
{
    const struct {
        const char* chapterNote;
        bool startsAtTheRight;
    } cases[] = {{"", false}, {"hebrew", true}};
    for (const auto& [chapterNote, startsAtTheRight] : cases) {
        SCOPED_TRACE(chapterNote);
        // A fresh player for each case, so no direction carries over.
        PlayerDriver driver;
        Elements choices;
        for (const int id : {31, 32, 33})
            choices.push_back(content(id, {step(id * 10)}).note("in;"));
        ScreenDriver& screen = driver.start(
            project({step(1).next(2).with({instruction(10, 0, 100)}),
                     step(2).with({instruction(20, 0, 100), choose(21, 30).at(0, 100).onMediaPane()}),
                     chooseZone(30, choices)},
                    {.chapterNote = chapterNote}));
        driver.goOnTo(2);
        screen.saveScreenshot(QStringLiteral("tiles-%1").arg(chapterNote));

        std::vector<qreal> lefts;
        for (const char* label : {"tile Content 31", "tile Content 32", "tile Content 33"})
            lefts.push_back(screen.bounds(label).left());
        // Both orders are checked because tiles at one and the same position would count as sorted
        // either way; one of the two lines then fails.
        EXPECT_EQ(std::ranges::is_sorted(lefts, std::greater()), startsAtTheRight);
        EXPECT_EQ(std::ranges::is_sorted(lefts), !startsAtTheRight);
    }
}

} // namespace
} // namespace tamo
