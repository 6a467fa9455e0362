#pragma once

#include <QFont>
#include <QObject>
#include <QQmlEngine>

namespace tamo {

/// The text in the speech bubble: it knows how much fits, and scrolls what does not.
class SpeechBubbleText : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("The speech bubble makes it")
    Q_PROPERTY(QString currentText READ currentText NOTIFY currentTextChanged)
    Q_PROPERTY(qreal scrollPosition READ scrollPosition NOTIFY scrollPositionChanged)
    /// The skin sets these three.
    Q_PROPERTY(QFont font MEMBER m_font NOTIFY measureChanged)
    Q_PROPERTY(qreal width MEMBER m_width NOTIFY measureChanged)
    Q_PROPERTY(qreal maximumScroll MEMBER m_maximumScroll NOTIFY maximumScrollChanged)

public:
    static constexpr int MAX_LINE_COUNT = 2;
    /// The text moves this much further than the finger.
    static constexpr qreal DRAG_FACTOR = 2;

    SpeechBubbleText();

    const QString& currentText() const { return m_currentText; }
    /// A new text starts scrolled to its top.
    void setCurrentText(const QString& text);
    /// Goes by the number of characters until a skin has given its measures.
    bool fits(const QString& text) const;

    qreal scrollPosition() const { return m_scrollPosition; }
    Q_INVOKABLE void scrollTo(qreal position);
    Q_INVOKABLE void beginDrag(qreal y) { m_dragY = y; }
    Q_INVOKABLE void dragTo(qreal y);

signals:
    void currentTextChanged();
    void scrollPositionChanged();
    void measureChanged();
    void maximumScrollChanged();

private:
    QString m_currentText;
    QFont m_font;
    qreal m_width = 0;
    qreal m_maximumScroll = 0;
    qreal m_scrollPosition = 0;
    qreal m_dragY = 0;
};

} // namespace tamo
