/*
 * Parses numbers without regard to locale, trying a plain integer first and the slower general
 * form after it.
 */
#include "model/Numbers.h"

#include <charconv>

namespace tamo {

namespace {

std::string_view trimmed(std::string_view text)
{
    constexpr std::string_view WHITE_SPACE = " \t\r\n";
    const std::size_t first = text.find_first_not_of(WHITE_SPACE);
    if (first == std::string_view::npos)
        return {};
    return text.substr(first, text.find_last_not_of(WHITE_SPACE) - first + 1);
}

} // namespace

double realFromText(std::string_view text)
{
    // Nearly every number of a project file is a plain integer.
    int integer = 0;
    // Surrounding white space, a plus sign or a fraction makes this attempt fail or stop early,
    // and the text goes on to the general path.
    if (const auto [end, error] = std::from_chars(text.begin(), text.end(), integer);
        error == std::errc() && end == text.end())
        return integer;

    text = trimmed(text);
    if (text.empty())
        return 0;
    if (text.starts_with('+'))
        text.remove_prefix(1);
    double number = 0;
    const auto [end, error] = std::from_chars(text.begin(), text.end(), number);
    // from_chars also reads words such as "inf", which the finiteness test turns away.
    const bool isNumber = error == std::errc() && end == text.end() && std::isfinite(number);
    return isNumber ? number : std::numeric_limits<double>::quiet_NaN();
}

int leadingInteger(std::string_view text)
{
    text = trimmed(text);
    const std::size_t signLength = text.starts_with('-') || text.starts_with('+') ? 1 : 0;
    // "12px" is cut to "12", while "px" is cut to nothing and gives 0. A lone sign becomes
    // not-a-number, which truncation also turns into 0.
    return integerFromText(text.substr(0, text.find_first_not_of("0123456789", signLength)));
}

} // namespace tamo
