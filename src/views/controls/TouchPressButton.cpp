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

bool TouchPressButton::showsOverLook() const
{
    switch (skinState()) {
    case SkinState::Down:
        return true;
    case SkinState::Over:
        return !m_hasTouch || m_hasBeenClickedMultitouch;
    case SkinState::Up:
        return m_hasBeenClickedMultitouch;
    case SkinState::Disabled:
        return false;
    }
    return false;
}

void TouchPressButton::classBegin()
{
    Button::classBegin();
    m_hasTouch = SkinContext::of(*this).hasTouch();
}

void TouchPressButton::mousePressEvent(QMouseEvent* event)
{
    Button::mousePressEvent(event);
    if (m_hasTouch)
        emit touchPressed();
}

void TouchPressButton::mouseMoveEvent(QMouseEvent* event)
{
    Button::mouseMoveEvent(event);
    if (m_hasTouch && !contains(event->position()))
        setHasBeenClickedMultitouch(false);
}

} // namespace tamo
