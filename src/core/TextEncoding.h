#pragma once

#include <QString>
#include <QStringView>

namespace tamo {

/// Writes a text in the percent escape encoding: ASCII letters, digits and "@*_+-./" stay, every other UTF-16
/// code unit becomes %XX or, from 256 on, %uXXXX. Unlike the encoding of addresses it knows nothing of UTF-8.
QString percentEscaped(QStringView text);

/// Reads a text in the percent escape encoding. A percent sign that begins no escape stands for itself.
QString percentUnescaped(QString text);

} // namespace tamo
