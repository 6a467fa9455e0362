/*
 * Holds the bubble's text, measures whether a phrase fits, and keeps the scroll position within
 * its range. Every scroll, whether from a new text, a drag or a changed maximum, goes through
 * scrollTo(), which clamps it.
 */
#include "views/stage/SpeechBubbleText.h"

#include "core/Assign.h"
#include "views/stage/Phrases.h"

#include <QTextLayout>

#include <algorithm>
#include <utility>

namespace tamo {

namespace {

QString withLineBreaksAs(QChar lineBreak, QString text)
{
    // The pair goes first, or "\r\n" would turn into two breaks.
    return text.replace(QStringLiteral("\r\n"), lineBreak)
        .replace(u'\r', lineBreak)
        .replace(u'\n', lineBreak);
}

} // namespace

SpeechBubbleText::SpeechBubbleText()
{
    // When the maximum shrinks, the old position may lie beyond it and is clamped again.
    connect(this, &SpeechBubbleText::maximumScrollChanged, this, [this] { scrollTo(m_scrollPosition); });
}

void SpeechBubbleText::setCurrentText(const QString& text)
{
    if (!assign(m_currentText, withLineBreaksAs(u'\n', text)))
        return;
    scrollTo(0);
    emit currentTextChanged();
}

bool SpeechBubbleText::fits(const QString& text) const
{
    if (m_width <= 0)
        return text.size() <= Phrases::MAX_CHARACTER_COUNT;

    QTextOption option;
    option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    option.setUseDesignMetrics(true);
    QTextLayout layout(withLineBreaksAs(QChar::LineSeparator, text), m_font);
    layout.setTextOption(option);
    layout.beginLayout();
    // At most three lines are laid out, since the third already proves that the text does not fit.
    while (layout.lineCount() <= MAX_LINE_COUNT) {
        QTextLine line = layout.createLine();
        if (!line.isValid())
            break;
        line.setLineWidth(m_width);
    }
    layout.endLayout();
    return layout.lineCount() <= MAX_LINE_COUNT;
}

void SpeechBubbleText::scrollTo(qreal position)
{
    if (assign(m_scrollPosition, std::max(0.0, std::min(position, m_maximumScroll))))
        emit scrollPositionChanged();
}

void SpeechBubbleText::dragTo(qreal y)
{
    // Dragging from 100 to 90 scrolls 20 further down, and 90 becomes the start of the next move.
    scrollTo(m_scrollPosition - DRAG_FACTOR * (y - std::exchange(m_dragY, y)));
}

} // namespace tamo
