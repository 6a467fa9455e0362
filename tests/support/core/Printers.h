/*
 * Each overload turns one Qt type into text for a test's failure message, either through the
 * type's own conversion or through QDebug. They stand outside the namespace on purpose:
 * argument-dependent lookup searches the global namespace, where Qt's types live by default.
 */
#pragma once

#include <QDebug>
#include <QRectF>
#include <QString>
#include <QUrl>

#include <ostream>

// GoogleTest finds these by their names, and prints readable values with them in place of bytes.

inline void PrintTo(const QString& text, std::ostream* stream)
{
    *stream << '"' << text.toStdString() << '"';
}

inline void PrintTo(const QByteArray& bytes, std::ostream* stream)
{
    *stream << QDebug::toString(bytes).toStdString();
}

inline void PrintTo(const QUrl& address, std::ostream* stream)
{
    *stream << address.toString().toStdString();
}

inline void PrintTo(const QRectF& rectangle, std::ostream* stream)
{
    *stream << QDebug::toString(rectangle).toStdString();
}

inline void PrintTo(const QPointF& point, std::ostream* stream)
{
    *stream << QDebug::toString(point).toStdString();
}

inline void PrintTo(const QSize& size, std::ostream* stream)
{
    *stream << QDebug::toString(size).toStdString();
}
