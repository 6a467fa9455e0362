#pragma once

#include <QQuickItem>

namespace tamo {

/// The behaviour of everything that takes a click or a tap. It draws nothing: a skin derives from it and
/// follows `skinState`. A finger never hovers, so on a touch device the over look needs a press.
class Button : public QQuickItem {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(SkinState skinState READ skinState NOTIFY skinStateChanged)
    Q_PROPERTY(bool pressed READ isPressed NOTIFY pressedChanged)
    Q_PROPERTY(QString label MEMBER m_label NOTIFY labelChanged)

public:
    enum class SkinState { Up, Over, Down, Disabled };
    Q_ENUM(SkinState)

    explicit Button(QQuickItem* parent = nullptr);

    SkinState skinState() const { return m_skinState; }
    /// From a press until its release, wherever the pointer goes in between.
    bool isPressed() const { return m_isPressed; }

signals:
    void skinStateChanged();
    void pressedChanged();
    void labelChanged();
    void pressBegan();
    void clicked();

protected:
    /// Runs when a press is released over the button.
    virtual void click();

    void classBegin() override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void mouseUngrabEvent() override;
    void hoverEnterEvent(QHoverEvent* event) override;
    void hoverLeaveEvent(QHoverEvent* event) override;

private:
    void setPressed(bool isPressed);
    SkinState chooseSkinState() const;
    void updateSkinState();

    QString m_label;
    SkinState m_skinState = SkinState::Up;
    bool m_isPressed = false;
    bool m_isPressInside = false;
    bool m_isHovered = false;
};

} // namespace tamo
