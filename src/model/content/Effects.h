#pragma once

#include "model/IMediaElement.h"
#include "model/ProjectObject.h"
#include "model/content/PixelBox.h"

namespace tamo {

/// Changes how an instruction or a media item plays during a period. Its class tells its kind.
struct EffectVO : ProjectObject, IMediaElement {
    EffectVO(int id, Period period)
        : ProjectObject(id)
        , IMediaElement(period)
    {
    }
};

/// Holds a video or a voice still.
struct EffectPauseVO final : EffectVO {
    using EffectVO::EffectVO;
};

/// Enlarges a box of a picture.
struct EffectZoomVO final : EffectVO, PixelBox {
    using EffectVO::EffectVO;

    /// How long it takes to grow in, and to shrink back.
    unsigned growDuration = 0;
    /// It shrinks back before its period ends.
    bool doZoomOut = true;
};

/// Only takes its place among the effects.
struct EffectLoopVO final : EffectVO {
    using EffectVO::EffectVO;
};

/// A mark on the author's timeline. To the player it is only an id.
struct MarkerVO final : ProjectObject {
    using ProjectObject::ProjectObject;
};

} // namespace tamo
