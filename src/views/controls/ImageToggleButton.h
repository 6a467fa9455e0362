#pragma once

#include "views/controls/ImageButton.h"

namespace tamo {

/// An image button that is selected or not, with four more pictures for the selected states.
/// A click flips `selected` before it is announced.
class ImageToggleButton : public tamo::ImageButton {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(bool selected READ isSelected WRITE setSelected NOTIFY selectedChanged)
    Q_PROPERTY(QUrl upSelectedSkin MEMBER m_upSelectedSkin NOTIFY selectedSkinsChanged)
    Q_PROPERTY(QUrl overSelectedSkin MEMBER m_overSelectedSkin NOTIFY selectedSkinsChanged)
    Q_PROPERTY(QUrl downSelectedSkin MEMBER m_downSelectedSkin NOTIFY selectedSkinsChanged)
    Q_PROPERTY(QUrl disabledSelectedSkin MEMBER m_disabledSelectedSkin NOTIFY selectedSkinsChanged)

public:
    explicit ImageToggleButton(QQuickItem* parent = nullptr);

    bool isSelected() const { return m_isSelected; }
    void setSelected(bool isSelected);

    QUrl picture() const override;

signals:
    void selectedChanged();
    void selectedSkinsChanged();

protected:
    /// Whether the button is selected once it has been clicked.
    virtual bool selectionAfterClick() const { return !m_isSelected; }
    void click() override;

private:
    bool m_isSelected = false;
    QUrl m_upSelectedSkin;
    QUrl m_overSelectedSkin;
    QUrl m_downSelectedSkin;
    QUrl m_disabledSelectedSkin;
};

/// One of several alternatives: a click selects it, and only its creator takes the selection away.
class RadioButton : public tamo::ImageToggleButton {
    Q_OBJECT
    QML_ELEMENT

public:
    using ImageToggleButton::ImageToggleButton;

protected:
    bool selectionAfterClick() const override { return true; }
};

} // namespace tamo
