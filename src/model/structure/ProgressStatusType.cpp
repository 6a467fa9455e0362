/*
 * Translates progress statuses to and from their stored text through one table.
 */
#include "model/structure/ProgressStatusType.h"

#include <array>

namespace tamo {

namespace {

// The index is the enum value, so the order must follow ProgressStatusType: "completed" at index 2
// is COMPLETED.
constexpr std::array<QStringView, 3> TEXTS{u"", u"viewed", u"completed"};

} // namespace

QString toText(ProgressStatusType status)
{
    return TEXTS[static_cast<std::size_t>(status)].toString();
}

ProgressStatusType progressStatusFromText(QStringView text)
{
    for (std::size_t index = 0; index < TEXTS.size(); ++index) {
        if (text == TEXTS[index])
            return static_cast<ProgressStatusType>(index);
    }
    return ProgressStatusType::NOT_SEEN;
}

} // namespace tamo
