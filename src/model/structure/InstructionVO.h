#pragma once

#include "model/IMediaElement.h"
#include "model/content/Effects.h"
#include "model/content/MediaObjectVO.h"
#include "model/structure/CommonStructureElement.h"

#include <vector>

namespace tamo {

class StepVO;

/// One subtitle line of an instruction or tip.
struct SubtitleVO : IMediaElement {
    using IMediaElement::IMediaElement;

    QString text;
};

/// An instruction or a tip of a step. Its label is its text.
class InstructionVO final : public CommonStructureElement, public IMediaElement {
public:
    enum class Kind { Instruction, Gallery, Tip };

    InstructionVO(int id, QString text, Period period = {}, Kind kind = Kind::Instruction);

    bool isTip() const { return m_kind == Kind::Tip; }
    /// A gallery does not count towards the step's playing time.
    bool isGallery() const { return m_kind == Kind::Gallery; }
    /// Null for an instruction that the file puts outside a step.
    StepVO* step() const;

    const VoiceObjectVO& voice() const { return m_voice; }
    void setVoice(VoiceObjectVO voice) { m_voice = std::move(voice); }

    const std::vector<MediaObjectVO*>& mediaObjects() const { return m_mediaObjects; }
    void addMediaObject(MediaObjectVO& media);

    const std::vector<EffectVO*>& effects() const { return m_effects; }
    void addEffect(EffectVO& effect) { m_effects.push_back(&effect); }

    const std::vector<SubtitleVO>& subtitles() const { return m_subtitles; }
    void addSubtitle(SubtitleVO subtitle) { m_subtitles.push_back(std::move(subtitle)); }

private:
    Kind m_kind;
    VoiceObjectVO m_voice;
    std::vector<MediaObjectVO*> m_mediaObjects;
    std::vector<EffectVO*> m_effects;
    std::vector<SubtitleVO> m_subtitles;
};

} // namespace tamo
