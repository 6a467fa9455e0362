/*
 * Checks percent escapes in both directions, and that malformed ones pass through unchanged.
 */
#include "core/TextEncoding.h"

#include <gtest/gtest.h>

namespace tamo {
namespace {

TEST(PercentEscapes, StandForCodeUnitsInBothDirections)
{
    const std::pair<QString, QString> cases[] = {
        {"a1@*_+-./", "a1@*_+-./"},
        {"My guide;100%", "My%20guide%3B100%25"},
        {"é\n", "%E9%0A"},
        {"של😀", "%u05E9%u05DC%uD83D%uDE00"},
    };
    for (const auto& [plain, escaped] : cases) {
        EXPECT_EQ(percentEscaped(plain), escaped);
        EXPECT_EQ(percentUnescaped(escaped), plain);
    }
}

TEST(PercentEscapes, LeaveWhatIsNoEscapeAndDecodeOnlyOnce)
{
    // "%u" needs four digits and a small u. "%2541" becomes "%41" and not "A", since the result is
    // not decoded again.
    EXPECT_EQ(percentUnescaped("50% %zz %u12 %U0041 %%3b %2541 %4"), "50% %zz %u12 %U0041 %; %41 %4");
}

} // namespace
} // namespace tamo
