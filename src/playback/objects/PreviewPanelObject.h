#pragma once

#include "playback/objects/StageObject.h"

namespace tamo {

/// The panel that a step puts on the media pane: a form, or the tiles of a zone.
class PreviewPanelObject : public tamo::StageObject {
    Q_OBJECT
    Q_PROPERTY(Kind kind READ kind CONSTANT)

public:
    enum class Kind { Form, Zone };
    Q_ENUM(Kind)

    Kind kind() const { return m_kind; }

    /// The step has reached its end, so the panel may take input. It may be told many times.
    virtual void playbackEnded() = 0;
    /// Its step is about to leave the stage.
    virtual void hiding() {}

protected:
    PreviewPanelObject(const IMediaElement& element, Kind kind)
        : StageObject(element)
        , m_kind(kind)
    {
    }

private:
    Kind m_kind;
};

} // namespace tamo
