#pragma once

#include <QDateTime>
#include <QString>

#include <chrono>
#include <optional>

namespace tamo {

/// Writes a time as in "Mon Mar 3 09:05:07 GMT+0100 2014", in the zone that it carries.
QString toDateText(const QDateTime& time);

/// Reads that form back as the same instant, in local time. Any other text gives nothing.
std::optional<QDateTime> fromDateText(const QString& text);

/// Writes a span of time as a clock shows it: "7:05", or "1:07:05" from an hour on.
QString toClockText(std::chrono::milliseconds time);

} // namespace tamo
