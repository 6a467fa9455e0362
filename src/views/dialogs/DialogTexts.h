#pragma once

#include "core/Language.h"

/// Captions that several dialogs share.
namespace tamo::DialogTexts {

inline constexpr TextPair OK{u"OK", u"אישור"};
inline constexpr TextPair TRY_AGAIN{u"Try again", u"נסה שוב"};

} // namespace tamo::DialogTexts
