#pragma once

#include "core/Subscription.h"
#include "views/controls/Button.h"

namespace tamo {

/// A button that a finger lights up only once it has pressed it: a touch screen knows no pointer that
/// hovers, so its over look waits for a press and leaves with the finger.
class TouchPressButton : public tamo::Button {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(
        bool hasBeenClickedMultitouch READ hasBeenClickedMultitouch NOTIFY hasBeenClickedMultitouchChanged)
    Q_PROPERTY(bool showsOverLook READ showsOverLook NOTIFY showsOverLookChanged)

public:
    explicit TouchPressButton(QQuickItem* parent = nullptr);

    /// Set by a press on a touch screen, and cleared when the finger leaves the button.
    bool hasBeenClickedMultitouch() const { return m_hasBeenClickedMultitouch; }
    void setHasBeenClickedMultitouch(bool hasBeenClicked);
    /// Clears the touch press once the click that its owner accepted has been drawn.
    void clickAccepted();

    /// Pressed, under the mouse, or touched since the finger came down.
    bool showsOverLook() const;

signals:
    void hasBeenClickedMultitouchChanged();
    void showsOverLookChanged();
    /// A finger came down on the button.
    void touchPressed();

protected:
    void classBegin() override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;

private:
    bool m_hasTouch = false;
    bool m_hasBeenClickedMultitouch = false;
    Subscription m_clearing;
};

} // namespace tamo
