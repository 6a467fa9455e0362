#pragma once

#include "playback/objects/PreviewObject.h"

#include <QSizeF>

namespace tamo {

/// A timed object that the media group holds and keeps informed: a media item or a panel.
class StageObject : public tamo::PreviewObject {
    Q_OBJECT

protected:
    using PreviewObject::PreviewObject;

    /// The size of the media group; empty before the object is added to it.
    QSizeF stageSize() const { return m_stageSize; }

    /// Runs as the object is added, before addedToStage(), and whenever the group is resized.
    virtual void changeStageSize() {}
    virtual void addedToStage() {}
    /// The object is told nothing more, and is destroyed after the current event.
    virtual void removedFromStage() {}

private:
    friend class MediaGroup;

    QSizeF m_stageSize{0, 0};
};

} // namespace tamo
