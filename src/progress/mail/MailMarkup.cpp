/*
 * Builds the strings that a mail's HTML body and its CSV table are put together from. The HTML
 * wrappers take finished markup, so typed text has to pass through the escaping functions first.
 */
#include "progress/mail/MailMarkup.h"

#include <algorithm>

using namespace Qt::StringLiterals;

namespace tamo::html {

QString escaped(QString text)
{
    // The ampersand must go first, or the ampersands of the other two entities would be escaped
    // again.
    return text.replace(u'&', "&amp;"_L1).replace(u'<', "&lt;"_L1).replace(u'>', "&gt;"_L1);
}

QString lines(const QString& text)
{
    // Escaping comes first, so that the inserted breaks stay tags.
    return escaped(text).replace(u'\n', "<br>"_L1);
}

QString paragraph(const QString& markup)
{
    return "<p>"_L1 + markup + "</p>"_L1;
}

QString heading(const QString& markup)
{
    return paragraph({}) + paragraph("<u>"_L1 + markup + "</u>"_L1);
}

} // namespace tamo::html

namespace tamo::csv {

namespace {

QString quoted(const QString& cell)
{
    return u'"' + escaped(cell) + u'"';
}

bool needsQuotes(const QString& cell)
{
    return std::ranges::any_of(cell, [](QChar letter) { return ",\"\r\n"_L1.contains(letter); });
}

} // namespace

QString escaped(QString text)
{
    // A quote is doubled: the cell 5" wide becomes "5"" wide" once quoted.
    return text.replace(u'"', R"("")"_L1);
}

QString quotedLine(QStringList cells)
{
    std::ranges::transform(cells, cells.begin(), quoted);
    return cells.join(u',') + LINE_END;
}

QString bareLine(QStringList cells)
{
    for (QString& cell : cells) {
        if (needsQuotes(cell))
            cell = quoted(cell);
    }
    return cells.join(u',') + LINE_END;
}

} // namespace tamo::csv
