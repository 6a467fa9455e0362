#include "views/controls/TextBox.h"

#include <QScopedValueRollback>
#include <QTextCursor>

namespace tamo {

namespace {

/// A cursor in the line that follows the first `count`, or a null one where the text has no more lines.
QTextCursor cursorBelow(QTextDocument& document, int count)
{
    QTextCursor cursor(&document);
    return cursor.movePosition(QTextCursor::Down, QTextCursor::MoveAnchor, count) ? cursor : QTextCursor();
}

void cutToLines(QTextDocument& document, int count)
{
    // The bulk of a long paste goes at once. The next line goes letter by letter, as part of it may move up.
    if (QTextCursor bulk = cursorBelow(document, count + 1); !bulk.isNull()) {
        bulk.movePosition(QTextCursor::End, QTextCursor::KeepAnchor);
        bulk.removeSelectedText();
    }
    QTextCursor end(&document);
    end.movePosition(QTextCursor::End);
    while (!cursorBelow(document, count).isNull())
        end.deletePreviousChar();
}

} // namespace

void TextBox::takeEdit(QQuickTextDocument* document)
{
    if (m_isCutting)
        return;
    if (m_lineLimit > 0) {
        const QScopedValueRollback cutting(m_isCutting, true);
        cutToLines(*document->textDocument(), m_lineLimit);
    }
    if (const QString text = document->textDocument()->toPlainText(); text != m_text)
        emit edited(text);
}

} // namespace tamo
