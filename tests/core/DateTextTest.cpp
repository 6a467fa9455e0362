/*
 * Checks the conversion between times and their date texts in both directions, the refusal of
 * malformed texts, and the clock form of a duration.
 */
#include "core/DateText.h"

#include <gmock/gmock.h>

namespace tamo {
namespace {

TEST(DateTextTest, ATimeIsWrittenInItsZoneAndReadBackAsTheSameInstant)
{
    const std::pair<QString, QString> cases[] = {
        {"2014-03-03T09:05:07+01:00", "Mon Mar 3 09:05:07 GMT+0100 2014"},
        {"2024-02-29T23:59:59-03:30", "Thu Feb 29 23:59:59 GMT-0330 2024"},
        {"1999-12-31T00:00:00Z", "Fri Dec 31 00:00:00 GMT+0000 1999"},
    };
    for (const auto& [isoText, text] : cases) {
        const QDateTime time = QDateTime::fromString(isoText, Qt::ISODate);
        EXPECT_EQ(toDateText(time), text);
        // QDateTime compares instants, not offsets, so this alone would accept another zone. The
        // text comparison above is what pins the offset.
        EXPECT_EQ(fromDateText(text), time) << text.toStdString();
    }
}

TEST(DateTextTest, OtherTextsGiveNoTime)
{
    // In turn: empty, another format, no offset, a day that February lacks, an hour past 23, and
    // an unknown month.
    for (const char* text : {"", "2014-03-03", "Mon Mar 3 09:05:07 2014", "Mon Feb 30 09:05:07 GMT+0100 2014",
                             "Mon Mar 3 25:05:07 GMT+0100 2014", "Mon Xyz 3 09:05:07 GMT+0100 2014"})
        EXPECT_EQ(fromDateText(text), std::nullopt) << text;
}

TEST(DateTextTest, ASpanOfTimeReadsAsOnAClockWithHoursOnlyFromAnHourOn)
{
    using namespace std::chrono_literals;
    // Parts of a second are cut off, not rounded: 7,999 ms reads 0:07. Minutes are padded only
    // behind an hour: 425 s is 7:05, but an hour more gives 1:07:05.
    const std::pair<std::chrono::milliseconds, const char*> cases[] = {{0ms, "0:00"},
                                                                       {7'999ms, "0:07"},
                                                                       {425s, "7:05"},
                                                                       {59min + 59s, "59:59"},
                                                                       {1h + 7min + 5s, "1:07:05"}};
    for (const auto& [time, text] : cases)
        EXPECT_EQ(toClockText(time), text) << text;
}

} // namespace
} // namespace tamo
