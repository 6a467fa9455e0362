/*
 * Turns mouse, hover and enabled changes into one skin state and a click. The handlers record
 * three flags (pressed, press inside, hovered), and the state is derived afresh from them, so a
 * handler that changes a flag must end in an update. A lost mouse grab ends the press without a
 * click.
 */
#include "views/controls/Button.h"

#include "core/Assign.h"
#include "views/controls/SkinContext.h"

namespace tamo {

Button::Button(QQuickItem* parent)
    : QQuickItem(parent)
{
    setAcceptedMouseButtons(Qt::LeftButton);
    connect(this, &QQuickItem::enabledChanged, this, &Button::updateSkinState);
}

void Button::click()
{
    emit clicked();
}

void Button::classBegin()
{
    QQuickItem::classBegin();
    setAcceptHoverEvents(!SkinContext::of(*this).hasTouch());
}

void Button::mousePressEvent(QMouseEvent*)
{
    m_isPressInside = true;
    setPressed(true);
    emit pressBegan();
}

void Button::mouseMoveEvent(QMouseEvent* event)
{
    m_isPressInside = contains(event->position());
    updateSkinState();
}

void Button::mouseReleaseEvent(QMouseEvent* event)
{
    // Read before setPressed() clears the flag.
    const bool isClick = m_isPressed && contains(event->position());
    // A release outside the button also drops the hover, so the button does not stay in its over
    // look.
    m_isHovered = m_isHovered && isClick;
    setPressed(false);
    if (isClick)
        click();
}

void Button::mouseDoubleClickEvent(QMouseEvent* event)
{
    // Qt drops the rest of a quick second tap unless this is accepted.
    event->accept();
}

void Button::mouseUngrabEvent()
{
    setPressed(false);
}

void Button::hoverEnterEvent(QHoverEvent*)
{
    m_isHovered = true;
    updateSkinState();
}

void Button::hoverLeaveEvent(QHoverEvent*)
{
    m_isHovered = false;
    updateSkinState();
}

void Button::setPressed(bool isPressed)
{
    const bool hasChanged = assign(m_isPressed, isPressed);
    // Runs even if the flag was already the same, because the hover or inside flag may have
    // changed.
    updateSkinState();
    if (hasChanged)
        emit pressedChanged();
}

Button::SkinState Button::chooseSkinState() const
{
    if (!isEnabled())
        return SkinState::Disabled;
    if (m_isPressed && m_isPressInside)
        return SkinState::Down;
    // A press dragged off the button shows Over, and Down returns when the pointer does.
    return m_isPressed || m_isHovered ? SkinState::Over : SkinState::Up;
}

void Button::updateSkinState()
{
    if (assign(m_skinState, chooseSkinState()))
        emit skinStateChanged();
}

} // namespace tamo
