/*
 * Turns a step's instructions into voice and media objects, kept in the order of the instructions.
 * Each object gets time 0 only after it is built, because setCurrentTime() calls virtual hooks
 * that a base constructor could not reach in the derived class.
 */
#include "playback/objects/PreviewObjectFactory.h"

#include "model/structure/StepVO.h"
#include "playback/objects/PreviewImageObject.h"

namespace tamo {

PreviewObjectFactory::PreviewObjectFactory(MediaLibrary& library, SoundOutput& soundOutput)
    : m_library(library)
    , m_soundOutput(soundOutput)
{
}

std::vector<InstructionVO*> PreviewObjectFactory::createInstructions(const StepVO& step)
{
    std::vector<InstructionVO*> instructions = step.instructions();
    // Erases from a local list, so the step itself keeps its tips.
    std::erase_if(instructions, std::mem_fn(&InstructionVO::isTip));
    return instructions;
}

std::vector<std::unique_ptr<PreviewVoiceObject>>
PreviewObjectFactory::createVoiceObjects(InstructionList instructions) const
{
    std::vector<std::unique_ptr<PreviewVoiceObject>> objects;
    for (const InstructionVO* instruction : instructions) {
        objects.push_back(std::make_unique<PreviewVoiceObject>(*instruction, m_library, m_soundOutput));
        objects.back()->setCurrentTime(0);
    }
    return objects;
}

std::vector<std::unique_ptr<PreviewMediaObject>>
PreviewObjectFactory::createMediaObjects(InstructionList instructions) const
{
    std::vector<std::unique_ptr<PreviewMediaObject>> objects;
    int videoCount = 0;
    int imageCount = 0;
    for (const InstructionVO* instruction : instructions) {
        for (MediaObjectVO* media : instruction->mediaObjects()) {
            // Videos and images are counted apart, and across all the instructions: image, video,
            // image become "image 1", "video 1", "image 2". The number must be set before the
            // object is made, as a placeholder copies it into its label on construction.
            media->visualId = media->type == MediaObjectType::VIDEO ? QString("video %1").arg(++videoCount)
                                                                    : QString("image %1").arg(++imageCount);
            objects.push_back(createMediaObject(*media));
            objects.back()->setCurrentTime(0);
        }
    }
    return objects;
}

std::unique_ptr<PreviewMediaObject> PreviewObjectFactory::createMediaObject(const MediaObjectVO& media) const
{
    // A video that is still a placeholder goes this way too, because the image object has the
    // labels for it, though it was numbered as a video.
    if (media.type != MediaObjectType::VIDEO || media.isEmpty)
        return std::make_unique<PreviewImageObject>(media, m_library);
    return m_makeVideo ? m_makeVideo(media) : std::make_unique<PreviewMediaObject>(media);
}

} // namespace tamo
