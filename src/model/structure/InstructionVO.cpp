/*
 * Links an instruction with the step above it and the media below it, none of which it owns.
 */
#include "model/structure/InstructionVO.h"

#include "model/structure/StepVO.h"

namespace tamo {

InstructionVO::InstructionVO(int id, QString text, Period period, Kind kind)
    : CommonStructureElement(StructureElementType::INSTRUCTION, id, std::move(text))
    , IMediaElement(period)
    , m_kind(kind)
{
}

StepVO* InstructionVO::step() const
{
    return dynamic_cast<StepVO*>(parent());
}

void InstructionVO::addMediaObject(MediaObjectVO& media)
{
    // The media object points back to the instruction that took it last.
    media.instruction = this;
    m_mediaObjects.push_back(&media);
}

} // namespace tamo
