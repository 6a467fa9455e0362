#pragma once

#include <QObject>
#include <QQmlEngine>
#include <QSize>

namespace tamo {

/// The part of the outline's height that is in view.
class OutlineViewport : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("The outline holds it")
    Q_PROPERTY(int height READ height WRITE setHeight NOTIFY heightChanged)
    Q_PROPERTY(QSize contentSize READ contentSize NOTIFY contentSizeChanged)
    Q_PROPERTY(qreal scrollPosition READ scrollPosition NOTIFY scrollRequested)

public:
    /// How far any turn of the wheel scrolls.
    static constexpr int WHEEL_DELTA = 25;

    int height() const { return m_height; }
    void setHeight(int height);
    QSize contentSize() const { return m_contentSize; }
    void setContentSize(QSize size);

    /// The top edge of the view, within the content.
    qreal scrollPosition() const { return m_scrollPosition; }
    Q_INVOKABLE void scrollTo(qreal position);
    Q_INVOKABLE void turnWheel(int delta);
    /// Notes where a drag has taken the skin. Asking the skin to go there would stop its glide.
    Q_INVOKABLE void follow(qreal position);

signals:
    void heightChanged();
    void contentSizeChanged();
    void scrollRequested();
    void scrolled();

private:
    qreal clamped(qreal position) const;

    int m_height = 0;
    QSize m_contentSize{0, 0};
    qreal m_scrollPosition = 0;
};

} // namespace tamo
