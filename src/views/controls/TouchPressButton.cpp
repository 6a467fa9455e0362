/*
 * Decides when a button shows its over look from the base class's state, the presence of a touch
 * screen and a flag that a press may set. The flag falls when the finger moves off, when what the
 * button opened closes, or in a deferred call after an accepted click. Changes of state and of
 * flag raise the same signal, so both look properties are read again together.
 */
#include "views/controls/TouchPressButton.h"

#include "core/Assign.h"
#include "views/controls/SkinContext.h"

namespace tamo {

TouchPressButton::TouchPressButton(QQuickItem* parent)
    : Button(parent)
{
    connect(this, &Button::skinStateChanged, this, &TouchPressButton::showsOverLookChanged);
    connect(this, &TouchPressButton::hasBeenClickedMultitouchChanged, this,
            &TouchPressButton::showsOverLookChanged);
}

void TouchPressButton::setHasBeenClickedMultitouch(bool hasBeenClicked)
{
    if (assign(m_hasBeenClickedMultitouch, hasBeenClicked))
        emit hasBeenClickedMultitouchChanged();
}

void TouchPressButton::clickAccepted()
{
    m_clearing = SkinContext::of(*this).scheduler().defer([this] { setHasBeenClickedMultitouch(false); });
}

void TouchPressButton::setOpen(bool isOpen)
{
    // Only the step from open to closed clears the flag. Setting false on a button that is already
    // closed leaves it lit.
    if (assign(m_isOpen, isOpen) && !isOpen)
        setHasBeenClickedMultitouch(false);
}

bool TouchPressButton::showsOverLook() const
{
    switch (skinState()) {
    case SkinState::Down:
        return true;
    case SkinState::Over:
        // On a touch screen the Over state alone does not light the button; the flag must be set
        // too.
        return !m_hasTouch || m_hasBeenClickedMultitouch;
    case SkinState::Up:
        return m_hasBeenClickedMultitouch;
    case SkinState::Disabled:
        return false;
    }
    return false;
}

Button::SkinState TouchPressButton::lookState() const
{
    const SkinState state = skinState();
    if (state == SkinState::Down || state == SkinState::Disabled)
        return state;
    return showsOverLook() ? SkinState::Over : SkinState::Up;
}

void TouchPressButton::classBegin()
{
    Button::classBegin();
    // Read here because the constructor runs before the object has an engine to ask.
    m_hasTouch = SkinContext::of(*this).hasTouch();
}

void TouchPressButton::mousePressEvent(QMouseEvent* event)
{
    Button::mousePressEvent(event);
    if (!m_hasTouch)
        return;
    m_isFingerOn = true;
    if (m_lightsOnPress)
        setHasBeenClickedMultitouch(true);
    emit touchPressed();
}

void TouchPressButton::mouseMoveEvent(QMouseEvent* event)
{
    Button::mouseMoveEvent(event);
    // The first move outside ends the press, so sliding back does not light the button again.
    if (!m_isFingerOn || contains(event->position()))
        return;
    m_isFingerOn = false;
    setHasBeenClickedMultitouch(false);
    emit fingerLeft();
}

} // namespace tamo
