/*
 * Parses stored texts and reads single values out of them, with absent or malformed ones falling
 * back to harmless defaults.
 */
#include "progress/saving/StoredXml.h"

#include "core/DateText.h"
#include "progress/saving/XmlLineWriter.h"

namespace tamo {

Result<pugi::xml_document> parseStoredText(const QByteArray& text)
{
    pugi::xml_document document;
    // The document makes its own copy of the buffer, so the text may be freed afterwards.
    const pugi::xml_parse_result result =
        document.load_buffer(text.constData(), text.size(),
                             pugi::parse_default | pugi::parse_ws_pcdata_single, pugi::encoding_utf8);
    if (!result)
        return Error{QString::fromUtf8(result.description())};
    return document;
}

// The value is a view into the document, not a copy, so it must not outlive the document.
StoredValue::StoredValue(pugi::xml_attribute attribute)
    : m_text(attribute.value())
    , m_isPresent(!attribute.empty())
{
}

StoredValue::StoredValue(pugi::xml_node element)
    : m_text(element.child_value())
    , m_isPresent(!element.empty())
{
}

// Text that is no number converts to 0 and fails the lower bound, as do negative values.
qint64 StoredValue::instant() const
{
    constexpr qint64 START_OF_YEAR_10000 = 253'402'300'800'000;
    const qint64 milliseconds = m_text.toLongLong();
    return milliseconds > 0 && milliseconds < START_OF_YEAR_10000 ? milliseconds : 0;
}

void writeSentTime(XmlLineWriter& xml, const QDateTime& time)
{
    if (time.isValid())
        xml.attribute("senttime", toDateText(time.toLocalTime()));
}

std::optional<QDateTime> readSentTime(pugi::xml_node element)
{
    const StoredValue time(element.attribute("senttime"));
    return time ? fromDateText(time.text()) : std::nullopt;
}

} // namespace tamo
