/*
 * Splits a field's text into a title and options, and sorts each option by its content, since
 * options carry no keys and may come in any order.
 */
#include "model/content/FormFieldVO.h"

#include "model/Notes.h"
#include "model/Numbers.h"

#include <string>

namespace tamo {

namespace {

/// The number that the digits of the text make, wherever they stand.
int numberOfDigits(QStringView text)
{
    std::string digits;
    // Only ASCII digits pass, so toLatin1() loses nothing. "a1b2" gives 12.
    for (const QChar character : text) {
        if (character >= u'0' && character <= u'9')
            digits += character.toLatin1();
    }
    return integerFromText(digits);
}

} // namespace

FormFieldVO::FormFieldVO(int id, FormFieldType type, const QString& titleAndOptions, QString value)
    : ProjectObject(id)
    , m_type(type)
    , m_value(std::move(value))
{
    const TitledNote pieces(titleAndOptions);
    // Without options the whole text is the title.
    m_title = pieces.options.isEmpty() ? titleAndOptions : pieces.title;
    for (const QStringView option : pieces.options)
        takeOption(option);
}

void FormFieldVO::takeOption(QStringView option)
{
    // Digits are tested first, so "3 lines" sets a height of 3 and is not taken for a user code
    // name.
    if (const int height = numberOfDigits(option); height > 0)
        m_heightInLines = height;
    else if (option == u"required")
        m_required = true;
    else if (!option.isEmpty())
        m_userCodeName = option.toString();
}

} // namespace tamo
