#pragma once

#include "playback/objects/PreviewMediaObject.h"
#include "playback/objects/PreviewPanelObject.h"

#include <QList>
#include <QObject>
#include <QSizeF>
#include <QVariant>

#include <memory>
#include <vector>

namespace tamo {

class Scheduler;

/// What the stage draws: a step's media objects, later ones over earlier ones, and its panel over them all.
/// It owns them. Those that it lets go live until the current event has been handled.
class MediaGroup final : public QObject {
    Q_OBJECT
    /// The stage's skin sets it.
    Q_PROPERTY(QSizeF size READ size WRITE setSize NOTIFY sizeChanged)
    Q_PROPERTY(QVariant mediaObjects READ mediaObjectsForSkin NOTIFY mediaObjectsChanged)
    Q_PROPERTY(tamo::PreviewPanelObject* panel READ panel NOTIFY panelChanged)

public:
    explicit MediaGroup(Scheduler& scheduler);

    QSizeF size() const { return m_size; }
    void setSize(QSizeF size);

    /// A cheap copy, which stays good to walk even if one of the objects causes a change of step.
    QList<PreviewMediaObject*> mediaObjects() const { return m_mediaObjects; }
    /// Replaces all that the group holds, so the panel goes too.
    void setMediaObjects(std::vector<std::unique_ptr<PreviewMediaObject>> objects);

    /// Null in a step without one.
    PreviewPanelObject* panel() const { return m_panel.get(); }
    /// Gives the panel its first time, 0.
    void setPanel(std::unique_ptr<PreviewPanelObject> panel);

signals:
    void sizeChanged();
    void mediaObjectsChanged();
    void panelChanged();

private:
    QVariant mediaObjectsForSkin() const;

    void tellSize(StageObject& object) const;
    void admit(StageObject& object) const;
    void dismiss(std::unique_ptr<StageObject> object);

    Scheduler& m_scheduler;
    QSizeF m_size{0, 0};
    std::vector<std::unique_ptr<PreviewMediaObject>> m_ownedMediaObjects;
    QList<PreviewMediaObject*> m_mediaObjects;
    std::unique_ptr<PreviewPanelObject> m_panel;
};

} // namespace tamo
