#pragma once

#include <QByteArray>
#include <QStringView>

#include <concepts>
#include <string>
#include <string_view>
#include <vector>

namespace tamo {

/// Writes an XML document as one line of UTF-8, without a declaration. Line breaks inside a value become
/// character references, which neither pugixml nor Qt writes in an element's text.
///
/// A value is a text, a whole number or a bool. Names must be literals.
class XmlLineWriter {
public:
    explicit XmlLineWriter(std::string_view rootName) { open(rootName); }

    void open(std::string_view name);
    void close();

    /// Adds to the element opened last, which must not have children yet.
    void attribute(std::string_view name, const auto& value)
    {
        m_line.append(1, ' ').append(name).append("=\"");
        appendValue(value);
        m_line += '"';
    }

    /// Adds a child that holds nothing but the value.
    void element(std::string_view name, const auto& value)
    {
        open(name);
        endStartTag();
        appendValue(value);
        close();
    }

    /// Closes the elements that are still open.
    QByteArray finish();

private:
    void endStartTag();
    void appendValue(QStringView text);
    void appendValue(qint64 number);
    void appendValue(std::same_as<bool> auto flag) { m_line += flag ? "true" : "false"; }

    std::string m_line;
    std::vector<std::string_view> m_openNames;
    bool m_isInStartTag = false;
};

} // namespace tamo
