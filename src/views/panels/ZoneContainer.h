#pragma once

#include "views/controls/HostList.h"
#include "views/panels/TileGrid.h"
#include "views/panels/ZoneTitle.h"

#include <QColor>
#include <QObject>
#include <QQmlEngine>

namespace tamo {

class CommonZoneVO;

/// The panel of a zone: a heading over a grid with one tile for each choice that asks for one.
/// Closed tiles show only their icons.
class ZoneContainer : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Its stage object makes it")
    Q_PROPERTY(QString label READ label CONSTANT)
    Q_PROPERTY(QString toolTipQuestion READ toolTipQuestion CONSTANT)
    Q_PROPERTY(QColor color1 READ color1 CONSTANT)
    Q_PROPERTY(QColor color2 READ color2 CONSTANT)
    Q_PROPERTY(tamo::HostListModel* tiles READ tiles CONSTANT)
    Q_PROPERTY(tamo::TileGrid grid READ grid NOTIFY gridChanged)
    Q_PROPERTY(bool showsLabels READ showsLabels NOTIFY showsLabelsChanged)

public:
    ZoneContainer(const CommonZoneVO& zone, const TamoModel& model, EventBus& bus, Scheduler& scheduler,
                  MediaLibrary& library, QObject* parent);

    QString label() const { return m_label; }
    /// Tells what the panel is for.
    QString toolTipQuestion() const { return m_look.helpText.toString(); }
    /// The light and the dark colour of the zone's kind.
    QColor color1() const { return m_look.color1; }
    QColor color2() const { return m_look.color2; }

    HostList<ZoneTitle>* tiles() { return &m_tiles; }
    TileGrid grid() const { return m_grid; }
    void setPaneSize(QSize size);

    void showResponses();
    void hideResponses();
    bool showsLabels() const { return m_showsLabels; }
    /// Whether the tiles take clicks. Each setting applies to every tile, even where the value stays, since
    /// closing the tiles disables them and leaves this as it was.
    bool childEnabled() const { return m_childEnabled; }
    void setChildEnabled(bool isEnabled);

signals:
    void gridChanged();
    void showsLabelsChanged();

private:
    struct Look {
        QRgb color1;
        QRgb color2;
        QStringView defaultLabel;
        QStringView helpText;
    };

    static Look lookOf(const CommonZoneVO& zone);
    void setShowsLabels(bool showsLabels);
    void enableTiles(bool isEnabled);
    void layOut();

    const Look m_look;
    const QString m_label;
    HostList<ZoneTitle> m_tiles;
    QSize m_paneSize{0, 0};
    TileGrid m_grid;
    bool m_showsLabels = false;
    bool m_childEnabled = false;
};

} // namespace tamo
