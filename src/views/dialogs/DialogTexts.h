#pragma once

#include "core/Language.h"

#include <QDateTime>

/// Captions that several dialogs share.
namespace tamo::DialogTexts {

inline constexpr TextPair OK{u"OK", u"אישור"};
inline constexpr TextPair TRY_AGAIN{u"Try again", u"נסה שוב"};
inline constexpr TextPair RESET{u"Reset", u"איפוס"};
inline constexpr TextPair SUBMIT{u"Submit", u"שליחה"};

/// When something was sent, as it follows the word for "sent".
inline QString sentTimeText(const QDateTime& time, Language language)
{
    constexpr TextPair PATTERN{u"MMM d, yyyy 'at' h:mm AP", u"d.M.yyyy 'בשעה' HH:mm"};
    return time.toLocalTime().toString(PATTERN.in(language));
}

} // namespace tamo::DialogTexts
