#pragma once

#include <QDateTime>
#include <QString>

#include <optional>

namespace tamo {

/// Writes a time as in "Mon Mar 3 09:05:07 GMT+0100 2014", in the zone that it carries.
QString toDateText(const QDateTime& time);

/// Reads that form back as the same instant, in local time. Any other text gives nothing.
std::optional<QDateTime> fromDateText(const QString& text);

} // namespace tamo
