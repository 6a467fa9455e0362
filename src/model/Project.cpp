/*
 * Answers questions about a parsed guide by following ids through the registry, where a missing id
 * or one of another kind yields null. resolveIds turns the step ids into the lists of steps and
 * forms; userCode walks the latter, so it finds nothing before that has run.
 */
#include "model/Project.h"

#include "model/content/Forms.h"
#include "model/structure/SystemStepVO.h"
#include "model/structure/Zones.h"

#include <algorithm>
#include <unordered_set>

namespace tamo {

int Project::firstStepId() const
{
    return stepIds.empty() ? StepVO::NONE : stepIds.front();
}

bool Project::isFirstStep(const StepVO& step) const
{
    return step.id() == firstStepId();
}

bool Project::isLastStep(const StepVO& step)
{
    return step.nextStepId() == StepVO::NONE && step.returnStepId() == StepVO::NONE
           && !step.hasChooseOperator() && !dynamic_cast<const SystemStepVO*>(&step);
}

ChooseZoneVO* Project::chooseZoneOf(const StepVO& step) const
{
    // Two hops: the step names its choose action, and the action names the zone. A break in either
    // gives null.
    const auto* action =
        step.hasChooseOperator() ? objects.find<OperatorChooseVO>(step.chooseOperatorId()) : nullptr;
    return action ? objects.find<ChooseZoneVO>(action->zoneId()) : nullptr;
}

HelpZoneVO* Project::helpZoneOf(const StepVO& step) const
{
    const auto* action = step.helpZoneId() > 0 ? objects.find<OperatorHelpVO>(step.helpZoneId()) : nullptr;
    return action ? objects.find<HelpZoneVO>(action->zoneId()) : nullptr;
}

bool Project::isFormChoose(const OperatorChooseVO& action) const
{
    const auto* zone = objects.find<ChooseZoneVO>(action.zoneId());
    return action.isValidFormSendId() && zone && zone->isFormChoose();
}

UserCode Project::userCode() const
{
    UserCode code;
    const StepVO* settledStep = nullptr;
    // Later forms overwrite earlier ones, except that a choice with a user code settles its step.
    // With a form, such a choice and another form on one step, the choice wins, but a form with a
    // user code on a later step still replaces it. Forms lie in step order, so remembering the
    // last settled step is enough.
    for (const SendableForm* sendable : forms) {
        const auto* form = dynamic_cast<const OperatorFormVO*>(sendable);
        const auto* choose = dynamic_cast<const OperatorChooseVO*>(sendable);
        if (form && form->step() != settledStep) {
            const auto field = std::ranges::find_if(form->fields(), &FormFieldVO::isUserCode);
            if (field != form->fields().end())
                code = {(*field)->id(), (*field)->userCodeName(), (*field)->value(), true};
        } else if (choose && choose->step() != settledStep && choose->isFieldUserCode()) {
            // Until something is chosen, the field and its name are filled in but the code does
            // not count as present.
            code = {choose->fieldId(), choose->fieldUserCodeName(), choose->fieldValue(),
                    choose->hasFieldValue()};
            settledStep = choose->step();
        }
    }
    return code;
}

void Project::resolveIds()
{
    std::unordered_set<int> seenIds(stepIds.size());
    for (const int id : stepIds) {
        auto* step = objects.find<StepVO>(id);
        // Ids that name no step are skipped, and so are repeats: 3, 5, 3 gives the steps 3 and 5,
        // so no form is listed twice on that account.
        if (!step || !seenIds.insert(id).second)
            continue;
        steps.push_back(step);
        for (OperatorVO* action : step->operators()) {
            if (auto* form = dynamic_cast<OperatorFormVO*>(action))
                forms.push_back(form);
            else if (auto* choose = dynamic_cast<OperatorChooseVO*>(action); choose && isFormChoose(*choose))
                forms.push_back(choose);
        }
    }
}

} // namespace tamo
