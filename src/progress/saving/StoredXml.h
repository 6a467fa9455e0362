#pragma once

#include "core/Result.h"

#include <QByteArray>
#include <QDateTime>
#include <QString>

#include <pugixml.hpp>

#include <optional>

namespace tamo {

class XmlLineWriter;

/// Keeps a value that is only blanks, and drops the blanks between elements.
Result<pugi::xml_document> parseStoredText(const QByteArray& text);

/// The value of an attribute or of an element. One that is absent reads as the empty text.
class StoredValue {
public:
    explicit StoredValue(pugi::xml_attribute attribute);
    explicit StoredValue(pugi::xml_node element);

    /// Whether it is present.
    explicit operator bool() const { return m_isPresent; }

    QString text() const { return QString::fromUtf8(m_text); }
    /// 0 for anything but a decimal integer.
    int integer() const { return m_text.toInt(); }
    /// Milliseconds since the Unix epoch, or 0 for anything that is not a time up to the year 9999.
    qint64 instant() const;
    QDateTime time() const { return QDateTime::fromMSecsSinceEpoch(instant(), Qt::UTC); }
    bool flag() const { return m_text == "true"; }

private:
    QByteArrayView m_text;
    bool m_isPresent;
};

/// Adds the attribute that tells when something was sent, if it has such a time.
void writeSentTime(XmlLineWriter& xml, const QDateTime& time);
std::optional<QDateTime> readSentTime(pugi::xml_node element);

} // namespace tamo
