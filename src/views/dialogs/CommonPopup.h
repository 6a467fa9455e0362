#pragma once

#include <QObject>
#include <QQmlEngine>
#include <QUrl>

namespace tamo {

/// The base of every dialog. A dialog closes only through its own buttons; its opener connects to `closed`
/// before it hands the dialog to the PopupsController, and reads the result there.
class CommonPopup : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Its opener makes it")
    Q_PROPERTY(QUrl skin READ skin CONSTANT)
    Q_PROPERTY(QString title READ title NOTIFY titleChanged)

public:
    explicit CommonPopup(QUrl skin, QString title = {});

    QUrl skin() const { return m_skin; }
    QString title() const { return m_title; }

    bool isClosed() const { return m_isClosed; }
    /// Announces the closing, once.
    Q_INVOKABLE void close();

signals:
    void titleChanged();
    void closed();
    /// The user pressed beside the dialog while it was modal.
    void pressedOutside();

protected:
    void setTitle(const QString& title);

private:
    QUrl m_skin;
    QString m_title;
    bool m_isClosed = false;
};

} // namespace tamo
