/*
 * Picks one of four pictures by the button's skin state. A state change is passed on as a picture
 * change, so that bindings to the picture are read again.
 */
#include "views/controls/ImageButton.h"

namespace tamo {

ImageButton::ImageButton(QQuickItem* parent)
    : Button(parent)
{
    connect(this, &Button::skinStateChanged, this, &ImageButton::pictureChanged);
}

QUrl ImageButton::picture() const
{
    return forCurrentState(m_upSkin, m_overSkin, m_downSkin, m_disabledSkin);
}

// Shared with subclasses, which can hand in another set of four pictures.
QUrl ImageButton::forCurrentState(const QUrl& up, const QUrl& over, const QUrl& down,
                                  const QUrl& disabled) const
{
    switch (skinState()) {
    case SkinState::Up:
        return up;
    case SkinState::Over:
        return over;
    case SkinState::Down:
        return down;
    case SkinState::Disabled:
        return disabled;
    }
    Q_UNREACHABLE();
}

} // namespace tamo
