/*
 * Converts attribute texts to numbers, points, colours and strings. Each method reads through
 * value(), so an absent attribute takes the same path as an empty one.
 */
#include "model/reader/ProjectElement.h"

#include "core/TextEncoding.h"
#include "model/Numbers.h"

#include <charconv>
#include <limits>

namespace tamo {

QString ProjectElement::text(const char* attribute) const
{
    return QString::fromUtf8(value(attribute));
}

QString ProjectElement::escapedText(const char* attribute) const
{
    return percentUnescaped(text(attribute));
}

int ProjectElement::integer(const char* attribute) const
{
    return integerFromText(raw(attribute));
}

// Goes through a double, which holds every 32-bit unsigned value exactly, so numbers above the
// largest int can be read.
unsigned ProjectElement::unsignedInteger(const char* attribute) const
{
    return truncated<unsigned>(real(attribute));
}

double ProjectElement::real(const char* attribute) const
{
    return realFromText(raw(attribute));
}

QPointF ProjectElement::pair(const char* attribute) const
{
    const std::string_view both = raw(attribute);
    const std::size_t comma = both.find(',');
    if (comma == std::string_view::npos)
        return {realFromText(both), std::numeric_limits<double>::quiet_NaN()};
    // Whatever follows a second comma is dropped: "3,4,5" gives 3 and 4.
    const std::string_view rest = both.substr(comma + 1);
    return {realFromText(both.substr(0, comma)), realFromText(rest.substr(0, rest.find(',')))};
}

QPoint ProjectElement::integerPair(const char* attribute) const
{
    const QPointF numbers = pair(attribute);
    return {truncated<int>(numbers.x()), truncated<int>(numbers.y())};
}

std::uint32_t ProjectElement::color(const char* attribute) const
{
    const std::string_view written = raw(attribute);
    std::uint32_t color = 0;
    // The first character is skipped whatever it is. Text without hexadecimal digits after it
    // leaves the colour at 0.
    if (!written.empty())
        std::from_chars(written.begin() + 1, written.end(), color, 16);
    // Keeps the lowest six digits, so "#80FF8000" reads as 0xFF8000.
    return color & 0xFFFFFF;
}

} // namespace tamo
