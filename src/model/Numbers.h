#pragma once

#include <algorithm>
#include <cmath>
#include <limits>
#include <string_view>

namespace tamo {

/// A decimal number with optional white space around it. A blank text gives 0, any other not-a-number.
double realFromText(std::string_view text);

/// The number at the start of the text, whatever follows its digits, or 0.
int leadingInteger(std::string_view text);

/// Cuts the fraction off. Not-a-number gives 0, and a number out of range the nearest within it.
template <typename Integer>
Integer truncated(double number)
{
    using Limits = std::numeric_limits<Integer>;
    return std::isnan(number)
               ? 0
               : static_cast<Integer>(std::clamp<double>(number, Limits::min(), Limits::max()));
}

inline int integerFromText(std::string_view text)
{
    return truncated<int>(realFromText(text));
}

} // namespace tamo
