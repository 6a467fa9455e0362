/*
 * Works out what QML shows for one crumb: picture addresses from its type, and a glow from pointer
 * events. The setters emit only if assign returns true, and one signal can serve several
 * properties.
 */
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
    // The type is the index, so a new CrumbType needs its entry at the same place in PICTURES; at
    // throws if the table is too short. TYPE_CHOOSE_B is 5 and finds ChooseB.
    return PICTURES.at(static_cast<std::size_t>(type));
}

} // namespace

CrumbButtonDefault::CrumbButtonDefault(Crumb crumb, int index, Modes modes)
    : m_crumb(std::move(crumb))
    , m_index(index)
    , m_modes(modes)
{
}

QUrl CrumbButtonDefault::background() const
{
    return u"qrc:/pictures/breadcrumbs%1RectangleUp.svg"_s.arg(picturesOf(m_crumb.type).background);
}

QUrl CrumbButtonDefault::icon() const
{
    const QStringView name = picturesOf(m_crumb.type).icon;
    // Types without an icon give an empty URL.
    return name.isEmpty() ? QString() : u"qrc:/pictures/breadcrumbsSystemStepIcon%1.svg"_s.arg(name);
}

void CrumbButtonDefault::setSlidIn(bool isSlidIn)
{
    // x depends on this flag: at index 2 it is 425 slid in and 142 out.
    if (assign(m_isSlidIn, isSlidIn))
        emit xChanged();
}

void CrumbButtonDefault::setLast(bool isLast)
{
    if (assign(m_isLast, isLast))
        emit isLastChanged();
}

void CrumbButtonDefault::setPointerOver(bool isOver)
{
    // Moving off clears any glow, even in a quiz.
    if (!isOver)
        setGlow(Glow::None);
    else if (!m_modes.quizMode && !m_modes.hasTouch)
        setGlow(Glow::Over);
}

void CrumbButtonDefault::pressPointer()
{
    if (!m_modes.quizMode)
        setGlow(Glow::Down);
}

void CrumbButtonDefault::releasePointer()
{
    setGlow(m_modes.hasTouch ? Glow::None : Glow::Over);
}

void CrumbButtonDefault::setGlow(Glow glow)
{
    if (assign(m_glow, glow))
        emit glowChanged();
}

} // namespace tamo
