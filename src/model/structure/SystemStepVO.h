#pragma once

#include "core/Language.h"
#include "model/structure/StepVO.h"

namespace tamo {

/// A built-in screen that is shown in place of a step. It has no content and is not part of the tree.
class SystemStepVO final : public StepVO {
public:
    /// The id() of every system step.
    static constexpr int SYSTEM_STEP_DEFAULT_STEP_ID = -2;

    static constexpr int SYSTEM_STEP_ID_RATE = -100;
    static constexpr int SYSTEM_STEP_ID_OUTLINE = -101;
    static constexpr int SYSTEM_STEP_ID_FEEDBACK = -102;
    static constexpr int SYSTEM_STEP_ID_NOTE = -103;
    static constexpr int SYSTEM_STEP_ID_CONTACT = -104;

    /// Takes one of the five ids above.
    explicit SystemStepVO(int systemStepId);

    /// Tells the system steps apart, and finds them in the model.
    int systemStepId() const { return m_systemStepId; }
    void setLanguage(Language language);

private:
    int m_systemStepId;
};

} // namespace tamo
