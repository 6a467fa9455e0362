#pragma once

#include <QString>
#include <QStringList>

/// The pieces of a mail's body.
namespace tamo::html {

/// Makes a user's text safe between tags.
QString escaped(QString text);
/// The same, keeping its lines apart.
QString lines(const QString& text);

QString paragraph(const QString& markup);
QString heading(const QString& markup);

} // namespace tamo::html

/// The pieces of a mail's table.
namespace tamo::csv {

inline constexpr QLatin1StringView LINE_END{"\r\n"};

/// Makes a text safe between the quotes of a cell.
QString escaped(QString text);

QString quotedLine(QStringList cells);
/// Quotes only the cells that would otherwise fall apart.
QString bareLine(QStringList cells);

} // namespace tamo::csv
