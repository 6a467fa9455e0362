/*
 * Converts times to and from one fixed English text, and spans to clock text. Writing and reading
 * both use the C locale, so the user's language does not matter.
 */
#include "core/DateText.h"

#include <QLocale>
#include <QRegularExpression>

#include <cstdlib>

using namespace Qt::StringLiterals;

namespace tamo {

QString toDateText(const QDateTime& time)
{
    // The sign is written apart from the padded digits: -12600 seconds gives 210 minutes, then 3 *
    // 100 + 30, and so "-0330".
    const int offsetMinutes = std::abs(time.offsetFromUtc()) / 60;
    return u"%1 GMT%2%3 %4"_s.arg(QLocale::c().toString(time, u"ddd MMM d HH:mm:ss"))
        .arg(time.offsetFromUtc() < 0 ? '-'_L1 : '+'_L1)
        .arg(offsetMinutes / 60 * 100 + offsetMinutes % 60, 4, 10, '0'_L1)
        .arg(time.date().year());
}

std::optional<QDateTime> fromDateText(const QString& text)
{
    static const QRegularExpression FORM(
        uR"(^\w{3} (?<day>\w{3} \d\d?) (?<time>\d\d:\d\d:\d\d) GMT(?<offset>[+-][01]\d[0-5]\d) (?<year>\d{4})$)"_s);
    // The weekday must be present but is not compared with the date.
    const QRegularExpressionMatch match = FORM.match(text);
    if (!match.hasMatch())
        return std::nullopt;

    // Date and time are read apart: together they would count as local time, where some hours do not exist.
    const QDate date =
        QLocale::c().toDate(match.captured(u"day") + u' ' + match.captured(u"year"), u"MMM d yyyy"_s);
    const QTime time = QTime::fromString(match.captured(u"time"), Qt::ISODate);
    // The pattern lets "Feb 31" and "25:00:00" through, and they end here.
    if (!date.isValid() || !time.isValid())
        return std::nullopt;

    // Division and remainder both keep the sign: -330 gives -180 - 30, which is -210 minutes.
    const int offset = match.captured(u"offset").toInt();
    return QDateTime(date, time, Qt::OffsetFromUTC, (offset / 100 * 60 + offset % 100) * 60).toLocalTime();
}

QString toClockText(std::chrono::milliseconds time)
{
    // Milliseconds are cut off, not rounded: 59999 ms gives "0:59".
    const std::chrono::hh_mm_ss parts(time);
    const auto twoDigits = [](auto part) { return QString::number(part.count()).rightJustified(2, u'0'); };
    const QString upToMinutes =
        parts.hours().count() > 0 ? QString::number(parts.hours().count()) + u':' + twoDigits(parts.minutes())
                                  : QString::number(parts.minutes().count());
    return upToMinutes + u':' + twoDigits(parts.seconds());
}

} // namespace tamo
