#pragma once

#include <QString>
#include <QStringView>

namespace tamo {

/// How far the user has come with an element. The statuses compare in this order.
enum class ProgressStatusType { NOT_SEEN, VIEWED, COMPLETED };

/// "", "viewed" or "completed", as in project files and stores.
QString toText(ProgressStatusType status);
/// Any other text counts as not seen.
ProgressStatusType progressStatusFromText(QStringView text);

} // namespace tamo
