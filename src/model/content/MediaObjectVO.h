#pragma once

#include "model/IMediaElement.h"
#include "model/ProjectObject.h"
#include "model/content/Annotations.h"
#include "model/content/Effects.h"

#include <QString>

#include <vector>

namespace tamo {

class InstructionVO;

enum class MediaObjectType { UNKNOWN, VOICE, IMAGE, VIDEO };

/// A picture or video of an instruction or tip. Whatever is not a video is shown as a picture.
struct MediaObjectVO final : ProjectObject, IMediaElement {
    MediaObjectVO(int id, Period period)
        : ProjectObject(id)
        , IMediaElement(period)
    {
    }

    /// The video is held still.
    bool isPaused() const { return note == u"pause;"; }
    /// The video is held still until the step has played to its end.
    bool playsAtEnd() const { return note == u"play at end;"; }

    MediaObjectType type = MediaObjectType::UNKNOWN;
    /// The project folder and the path as the file writes it, see TamoModel::slashedPath(). Empty for none.
    QString file;
    /// Its own size, which is the space of its annotations and zooms. Not a number where the file gives
    /// nonsense.
    double width = 0;
    double height = 0;
    /// A placeholder without content.
    bool isEmpty = true;
    /// One of the two tokens above, the presenter's name, a background colour or the placeholder's text.
    QString note;
    /// The label that the stage gives it.
    QString visualId;
    InstructionVO* instruction = nullptr;
    std::vector<AnnotationVO*> annotations;
    std::vector<EffectVO*> effects;
};

/// The spoken track of an instruction or tip.
struct VoiceObjectVO {
    /// The bare project folder where the file names no recording.
    QString file;
};

} // namespace tamo
