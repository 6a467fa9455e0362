#include "views/breadcrumbs/CrumbButtonDefault.h"

#include "core/Assign.h"

#include <array>

using namespace Qt::StringLiterals;

namespace tamo {

namespace {

struct Pictures {
    QStringView background;
    QStringView icon = {};
};

/// In the order of CrumbType.
constexpr auto PICTURES = std::to_array<Pictures>({
    {u"Step"},
    {u"MoreA"},
    {u"MoreB"},
    {u"MoreC"},
    {u"ChooseA"},
    {u"ChooseB"},
    {u"ChooseC"},
    {u"MoreChooseA"},
    {u"MoreChooseB"},
    {u"MoreChooseC"},
    {u"SystemStep", u"Rate"},
    {u"SystemStep", u"Outline"},
    {u"SystemStep", u"Feedback"},
    {u"SystemStep", u"Notes"},
    {u"SystemStep", u"Contact"},
});

const Pictures& picturesOf(CrumbType type)
{
    return PICTURES.at(static_cast<std::size_t>(type));
}

} // namespace

CrumbButtonDefault::CrumbButtonDefault(Crumb crumb, int index)
    : m_crumb(std::move(crumb))
    , m_index(index)
{
}

QUrl CrumbButtonDefault::background() const
{
    return u"qrc:/pictures/breadcrumbs%1RectangleUp.svg"_s.arg(picturesOf(m_crumb.type).background);
}

QUrl CrumbButtonDefault::icon() const
{
    const QStringView name = picturesOf(m_crumb.type).icon;
    return name.isEmpty() ? QString() : u"qrc:/pictures/breadcrumbsSystemStepIcon%1.svg"_s.arg(name);
}

void CrumbButtonDefault::setSlidIn(bool isSlidIn)
{
    if (assign(m_isSlidIn, isSlidIn))
        emit xChanged();
}

void CrumbButtonDefault::setClickable(bool isClickable)
{
    if (assign(m_isClickable, isClickable))
        emit isClickableChanged();
}

} // namespace tamo
