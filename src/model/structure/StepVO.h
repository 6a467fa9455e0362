#pragma once

#include "model/FeedbackVO.h"
#include "model/content/Operators.h"
#include "model/structure/CommonStructureElement.h"
#include "model/structure/InstructionVO.h"

#include <vector>

namespace tamo {

/// The unit that is played: a timeline of instructions, tips and actions, and the links that lead on.
class StepVO : public CommonStructureElement {
public:
    /// Stands for the id of a step or action that is not there.
    static constexpr int NONE = -1;

    struct Links {
        int previousStepId = NONE;
        int nextStepId = NONE;
        int returnStepId = NONE;
        int helpZoneId = NONE;
    };

    StepVO(int id, QString label);

    int previousStepId() const { return m_links.previousStepId; }
    int nextStepId() const { return m_links.nextStepId; }
    int returnStepId() const { return m_links.returnStepId; }
    void setLinks(Links links) { m_links = links; }

    /// The ids of the step's last choose, form and help *action*. A value below 1 means none.
    int chooseOperatorId() const { return m_chooseOperatorId; }
    int formOperatorId() const { return m_formOperatorId; }
    int helpZoneId() const { return m_links.helpZoneId; }
    bool hasChooseOperator() const { return m_chooseOperatorId > 0; }

    const std::vector<OperatorVO*>& operators() const { return m_operators; }
    void addOperator(OperatorVO& action);
    /// The first action of a kind, or null.
    template <typename Kind>
    Kind* firstOperator() const
    {
        for (OperatorVO* action : m_operators) {
            if (auto* found = dynamic_cast<Kind*>(action))
                return found;
        }
        return nullptr;
    }

    /// The children as what they are: instructions and tips, in the order of the file.
    std::vector<InstructionVO*> instructions() const;
    /// The presenter's picture for this step, which is the first media item of its second tip, or null.
    MediaObjectVO* expertMediaObject() const;

    /// An advertisement may follow the step, and none has yet.
    bool isShowAd() const;
    void markAdShown() { m_adShown = true; }

    /// The response that the user suggests for this step.
    FeedbackVO& feedback() { return m_feedback; }
    const FeedbackVO& feedback() const { return m_feedback; }

    /// The shuffled order of the go responses, kept for the run. Empty until they are first shuffled.
    const std::vector<int>& responseOrder() const { return m_responseOrder; }
    void setResponseOrder(std::vector<int> order) { m_responseOrder = std::move(order); }

private:
    Links m_links;
    int m_chooseOperatorId = NONE;
    int m_formOperatorId = NONE;
    std::vector<OperatorVO*> m_operators;
    FeedbackVO m_feedback;
    std::vector<int> m_responseOrder;
    bool m_adShown = false;
};

} // namespace tamo
