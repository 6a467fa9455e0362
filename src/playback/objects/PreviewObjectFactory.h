#pragma once

#include "playback/objects/PreviewMediaObject.h"
#include "playback/objects/PreviewVoiceObject.h"

#include <functional>
#include <memory>
#include <span>
#include <utility>
#include <vector>

namespace tamo {

class InstructionVO;
class MediaLibrary;
class SoundOutput;
class StepVO;

/// Builds the timed objects of a step. They come at time 0, and not playing.
class PreviewObjectFactory {
public:
    using InstructionList = std::span<const InstructionVO* const>;
    using VideoMaker = std::function<std::unique_ptr<PreviewMediaObject>(const MediaObjectVO&)>;

    PreviewObjectFactory(MediaLibrary& library, SoundOutput& soundOutput);

    /// Set afterwards, since videos need the playback model, which needs this factory.
    /// Without a maker a video shows only its annotations.
    void setVideoMaker(VideoMaker maker) { m_makeVideo = std::move(maker); }

    /// The step's instructions without its tips.
    static std::vector<InstructionVO*> createInstructions(const StepVO& step);

    std::vector<std::unique_ptr<PreviewVoiceObject>> createVoiceObjects(InstructionList instructions) const;
    /// Also numbers the media items, in their visualId.
    std::vector<std::unique_ptr<PreviewMediaObject>> createMediaObjects(InstructionList instructions) const;

private:
    std::unique_ptr<PreviewMediaObject> createMediaObject(const MediaObjectVO& media) const;

    MediaLibrary& m_library;
    SoundOutput& m_soundOutput;
    VideoMaker m_makeVideo;
};

} // namespace tamo
