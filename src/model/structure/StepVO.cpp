/*
 * Collects the actions of a step and answers questions about its actions and tips. The ids of
 * choose, help and form actions are noted as they are added.
 */
#include "model/structure/StepVO.h"

#include "model/content/Forms.h"

#include <algorithm>

namespace tamo {

StepVO::StepVO(int id, QString label)
    : CommonStructureElement(StructureElementType::STEP, id, std::move(label))
{
}

void StepVO::addOperator(OperatorVO& action)
{
    if (std::ranges::find(m_operators, &action) != m_operators.end())
        return;
    action.setStep(*this);
    m_operators.push_back(&action);
    // A later action of the same kind replaces the id, and a help action also replaces the
    // helpZoneId that setLinks stored.
    if (dynamic_cast<OperatorChooseVO*>(&action))
        m_chooseOperatorId = action.id();
    else if (dynamic_cast<OperatorHelpVO*>(&action))
        m_links.helpZoneId = action.id();
    else if (dynamic_cast<OperatorFormVO*>(&action))
        m_formOperatorId = action.id();
}

std::vector<InstructionVO*> StepVO::instructions() const
{
    std::vector<InstructionVO*> instructions;
    instructions.reserve(children().size());
    for (CommonStructureElement* child : children())
        instructions.push_back(static_cast<InstructionVO*>(child)); // A step accepts nothing else.
    return instructions;
}

MediaObjectVO* StepVO::expertMediaObject() const
{
    std::vector<InstructionVO*> tips = instructions();
    std::erase_if(tips, [](const InstructionVO* item) { return !item->isTip(); });
    // One tip, or a second tip without media, gives null.
    return tips.size() < 2 || tips[1]->mediaObjects().empty() ? nullptr : tips[1]->mediaObjects().front();
}

bool StepVO::isShowAd() const
{
    // The whole note has to read "show ad"; it is not searched for the words.
    const auto allowsAd = [](const InstructionVO* item) {
        return item->isTip() && item->note() == u"show ad";
    };
    return !m_adShown && std::ranges::any_of(instructions(), allowsAd);
}

} // namespace tamo
