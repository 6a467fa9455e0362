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
    Q_PROPERTY(bool lightsOnPress MEMBER m_lightsOnPress)
    Q_PROPERTY(bool isOpen READ isOpen WRITE setOpen)
    Q_PROPERTY(bool showsOverLook READ showsOverLook NOTIFY showsOverLookChanged)
    Q_PROPERTY(tamo::Button::SkinState lookState READ lookState NOTIFY showsOverLookChanged)

public:
    explicit TouchPressButton(QQuickItem* parent = nullptr);

    /// Set by a press on a touch screen, and cleared when the finger leaves the button.
    bool hasBeenClickedMultitouch() const { return m_hasBeenClickedMultitouch; }
    void setHasBeenClickedMultitouch(bool hasBeenClicked);
    /// Clears the touch press once the click that its owner accepted has been drawn.
    void clickAccepted();
    /// What the button opened, a list or a panel, stands open. Its closing clears the touch press at once.
    bool isOpen() const { return m_isOpen; }
    void setOpen(bool isOpen);
    /// Whether every press of a finger lights it. Off, its owner decides on `touchPressed`.
    void setLightsOnPress(bool lightsOnPress) { m_lightsOnPress = lightsOnPress; }

    /// Pressed, under the mouse, or touched since the finger came down.
    bool showsOverLook() const;
    /// The state whose pictures the skin shows: over where `showsOverLook`, unless pressed or disabled.
    SkinState lookState() const;

signals:
    void hasBeenClickedMultitouchChanged();
    void showsOverLookChanged();
    /// A finger came down on the button.
    void touchPressed();
    /// The finger that came down on the button has moved off it.
    void fingerLeft();

protected:
    void classBegin() override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;

private:
    bool m_hasTouch = false;
    bool m_lightsOnPress = false;
    bool m_hasBeenClickedMultitouch = false;
    bool m_isFingerOn = false;
    bool m_isOpen = false;
    Subscription m_clearing;
};

} // namespace tamo
