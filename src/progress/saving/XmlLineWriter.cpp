/*
 * Builds the line piece by piece, with a stack of open names and a flag for a start tag that still
 * lacks its closing bracket. Opening a child or adding a value ends that tag.
 */
#include "progress/saving/XmlLineWriter.h"

#include <utility>

namespace tamo {

namespace {

void appendEscaped(std::string& line, char byte)
{
    switch (byte) {
    case '&':
        line += "&amp;";
        break;
    case '<':
        line += "&lt;";
        break;
    case '>':
        line += "&gt;";
        break;
    case '"':
        line += "&quot;";
        break;
    // Written plainly, a tab or line break in an attribute would be read back as a space.
    case '\t':
        line += "&#9;";
        break;
    case '\n':
        line += "&#10;";
        break;
    case '\r':
        line += "&#13;";
        break;
    default:
        // XML has no way to carry the other control characters.
        if (static_cast<unsigned char>(byte) >= ' ')
            line += byte;
    }
}

} // namespace

void XmlLineWriter::open(std::string_view name)
{
    endStartTag();
    m_line.append(1, '<').append(name);
    // The stack holds views, so the name's characters must last until the element is closed.
    m_openNames.push_back(name);
    m_isInStartTag = true;
}

void XmlLineWriter::close()
{
    // An element whose start tag is still open has no content and closes itself.
    if (std::exchange(m_isInStartTag, false))
        m_line += "/>";
    else
        m_line.append("</").append(m_openNames.back()).append(1, '>');
    m_openNames.pop_back();
}

QByteArray XmlLineWriter::finish()
{
    // Closes from the innermost element out to the root.
    while (!m_openNames.empty())
        close();
    return QByteArray::fromStdString(m_line);
}

void XmlLineWriter::endStartTag()
{
    if (std::exchange(m_isInStartTag, false))
        m_line += '>';
}

void XmlLineWriter::appendValue(QStringView text)
{
    for (const char byte : text.toUtf8())
        appendEscaped(m_line, byte);
}

void XmlLineWriter::appendValue(qint64 number)
{
    m_line += std::to_string(number);
}

} // namespace tamo
