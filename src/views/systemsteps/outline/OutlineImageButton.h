#pragma once

#include <QObject>
#include <QQmlEngine>
#include <QRect>
#include <QUrl>

namespace tamo {

/// All that is to be seen of a row.
struct RowLook {
    QString label;
    QUrl background;
    QList<QUrl> markers;
    int markersX = 0;
    QUrl statusIcon;
    QUrl tagIcon;
    bool isTarget = false;
    bool glows = false;

    QRect bounds;
    int depth = 0;
    /// Null unless the row is sliding in.
    QPoint slideStart;
    bool fadesIn = false;

    bool operator==(const RowLook&) const = default;
};

/// The host of a row while that is in view.
class OutlineImageButton : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("The outline makes them")
    Q_PROPERTY(QString label READ label NOTIFY lookChanged)
    Q_PROPERTY(int labelX READ labelX NOTIFY lookChanged)
    Q_PROPERTY(QUrl imgBackgroundUp READ imgBackgroundUp NOTIFY lookChanged)
    Q_PROPERTY(QList<QUrl> markers READ markers CONSTANT)
    Q_PROPERTY(int markerWidth READ markerWidth CONSTANT)
    Q_PROPERTY(int markersX READ markersX CONSTANT)
    Q_PROPERTY(QUrl statusIcon READ statusIcon NOTIFY lookChanged)
    Q_PROPERTY(QUrl tagIcon READ tagIcon CONSTANT)
    Q_PROPERTY(bool isTarget READ isTarget CONSTANT)
    Q_PROPERTY(bool glows READ glows NOTIFY lookChanged)
    Q_PROPERTY(QRect bounds READ bounds NOTIFY lookChanged)
    Q_PROPERTY(int depth READ depth NOTIFY lookChanged)
    Q_PROPERTY(QPoint slideStart READ slideStart NOTIFY lookChanged)
    Q_PROPERTY(bool fadesIn READ fadesIn NOTIFY lookChanged)
    Q_PROPERTY(int slideDuration READ slideDuration CONSTANT)
    Q_PROPERTY(int wideningDuration READ wideningDuration CONSTANT)

public:
    OutlineImageButton(int rowId, RowLook look);

    int rowId() const { return m_rowId; }
    void setLook(const RowLook& look);

    QString label() const { return m_look.label; }
    /// After the markers, or after the part of a target that stays behind its response.
    int labelX() const;
    QUrl imgBackgroundUp() const { return m_look.background; }
    QList<QUrl> markers() const { return m_look.markers; }
    int markersX() const { return m_look.markersX; }
    /// The markers stand side by side, each this wide.
    static int markerWidth();
    QUrl statusIcon() const { return m_look.statusIcon; }
    QUrl tagIcon() const { return m_look.tagIcon; }
    bool isTarget() const { return m_look.isTarget; }
    bool glows() const { return m_look.glows; }

    QRect bounds() const { return m_look.bounds; }
    int depth() const { return m_look.depth; }
    QPoint slideStart() const { return m_look.slideStart; }
    bool fadesIn() const { return m_look.fadesIn; }
    static int slideDuration();
    static int wideningDuration();

    Q_INVOKABLE void click() { emit clicked(); }

signals:
    void lookChanged();
    void clicked();

private:
    int m_rowId;
    RowLook m_look;
};

} // namespace tamo
