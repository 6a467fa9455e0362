/*
 * Converts between plain text and percent escapes one UTF-16 unit at a time, so a surrogate pair
 * becomes two escapes. Reading is lenient: a malformed escape is copied through as it stands.
 */
#include "core/TextEncoding.h"

#include <optional>

namespace tamo {

namespace {

bool staysUnescaped(char16_t unit)
{
    // The ASCII bound is needed because isLetterOrNumber also accepts letters of other scripts.
    return unit < 0x80 && (QChar::isLetterOrNumber(unit) || QStringView(u"@*_+-./").contains(QChar(unit)));
}

int hexadecimalValue(QChar digit)
{
    const char16_t code = digit.unicode();
    if (code >= u'0' && code <= u'9')
        return code - u'0';
    if (code >= u'A' && code <= u'F')
        return code - u'A' + 10;
    if (code >= u'a' && code <= u'f')
        return code - u'a' + 10;
    return -1;
}

struct Escape {
    char16_t unit = 0;
    qsizetype length = 0;
};

/// The escape at the start of a text that begins with a percent sign, if it is one.
std::optional<Escape> leadingEscape(QStringView text)
{
    // The letter u is no hexadecimal digit, so the two forms cannot be confused.
    const bool isWide = text.size() > 1 && text[1] == u'u';
    Escape escape{.length = isWide ? 6 : 3};
    if (text.size() < escape.length)
        return std::nullopt;
    for (qsizetype index = isWide ? 2 : 1; index < escape.length; ++index) {
        const int value = hexadecimalValue(text[index]);
        if (value < 0)
            return std::nullopt;
        // Each digit shifts the earlier ones up: "%u05D0" goes through 0, 5, 93 and 1488. Four
        // digits at most, so the unit cannot overflow.
        escape.unit = static_cast<char16_t>(escape.unit * 16 + value);
    }
    return escape;
}

} // namespace

QString percentEscaped(QStringView text)
{
    QString escaped;
    escaped.reserve(text.size());
    for (const QChar character : text) {
        const char16_t unit = character.unicode();
        if (staysUnescaped(unit))
            escaped += character;
        else
            escaped += QString::asprintf(unit < 0x100 ? "%%%02X" : "%%u%04X", unsigned{unit});
    }
    return escaped;
}

QString percentUnescaped(QString text)
{
    qsizetype read = text.indexOf(u'%');
    if (read < 0)
        return text;

    // An escape is longer than what it stands for, so the text can be rewritten in place.
    QChar* const units = text.data();
    qsizetype written = read;
    while (read < text.size()) {
        const auto escape =
            units[read] == u'%' ? leadingEscape(QStringView(text).sliced(read)) : std::nullopt;
        // Writing never overtakes reading, so the units still to be read are intact: "a%41b"
        // becomes "aAb", with read at 5 and written at 3.
        units[written++] = escape ? QChar(escape->unit) : units[read];
        read += escape ? escape->length : 1;
    }
    text.truncate(written);
    return text;
}

} // namespace tamo
