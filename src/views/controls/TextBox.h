#pragma once

#include <QQuickItem>
#include <QQuickTextDocument>

namespace tamo {

/// What the two editors of text have in common. Bind `text` to the host's and hand `edited` back to it.
class TextBox : public QQuickItem {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QString text MEMBER m_text NOTIFY textChanged)
    /// Edits are cut off at the end until they take no more lines than this. 0 sets no limit.
    Q_PROPERTY(int lineLimit MEMBER m_lineLimit NOTIFY lineLimitChanged)

public:
    using QQuickItem::QQuickItem;

    /// The editor's document has changed under the user's hands.
    Q_INVOKABLE void takeEdit(QQuickTextDocument* document);

signals:
    void textChanged();
    void lineLimitChanged();
    /// Only for changes that the user makes.
    void edited(const QString& text);
    void focusLost();

private:
    QString m_text;
    int m_lineLimit = 0;
    bool m_isCutting = false;
};

} // namespace tamo
