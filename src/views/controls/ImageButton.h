#pragma once

#include "views/controls/Button.h"

#include <QUrl>

namespace tamo {

/// A push button drawn from one picture per state, which its creator hands in.
class ImageButton : public tamo::Button {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QUrl upSkin MEMBER m_upSkin NOTIFY pictureChanged)
    Q_PROPERTY(QUrl overSkin MEMBER m_overSkin NOTIFY pictureChanged)
    Q_PROPERTY(QUrl downSkin MEMBER m_downSkin NOTIFY pictureChanged)
    Q_PROPERTY(QUrl disabledSkin MEMBER m_disabledSkin NOTIFY pictureChanged)
    Q_PROPERTY(QUrl picture READ picture NOTIFY pictureChanged)

public:
    explicit ImageButton(QQuickItem* parent = nullptr);

    /// The picture of the current state.
    virtual QUrl picture() const;

signals:
    void pictureChanged();

protected:
    QUrl forCurrentState(const QUrl& up, const QUrl& over, const QUrl& down, const QUrl& disabled) const;

private:
    QUrl m_upSkin;
    QUrl m_overSkin;
    QUrl m_downSkin;
    QUrl m_disabledSkin;
};

} // namespace tamo
