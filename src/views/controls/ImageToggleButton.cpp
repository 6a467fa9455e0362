/*
 * Adds a selected flag that switches between two sets of pictures. Both the flag and the second
 * set feed the picture, so changes to either are passed on as picture changes.
 */
#include "views/controls/ImageToggleButton.h"

#include "core/Assign.h"

namespace tamo {

ImageToggleButton::ImageToggleButton(QQuickItem* parent)
    : ImageButton(parent)
{
    connect(this, &ImageToggleButton::selectedChanged, this, &ImageButton::pictureChanged);
    connect(this, &ImageToggleButton::selectedSkinsChanged, this, &ImageButton::pictureChanged);
}

void ImageToggleButton::setSelected(bool isSelected)
{
    if (assign(m_isSelected, isSelected))
        emit selectedChanged();
}

QUrl ImageToggleButton::picture() const
{
    if (!m_isSelected)
        return ImageButton::picture();
    return forCurrentState(m_upSelectedSkin, m_overSelectedSkin, m_downSelectedSkin, m_disabledSelectedSkin);
}

void ImageToggleButton::click()
{
    // The subclass hook decides the new value, so a button may also stay selected.
    setSelected(selectionAfterClick());
    ImageButton::click();
}

} // namespace tamo
