/*
 * Gathers choices by walking the outline depth first, looking through groups but not into the
 * choices themselves.
 */
#include "views/systemsteps/outline/OutlineChoices.h"

namespace tamo {

namespace {

void collectChoices(const OutlineStep& node, OutlineChoices& choices)
{
    for (const auto& child : node.childList()) {
        if (child->isGroup())
            collectChoices(*child, choices);
        else if (const auto* choice = dynamic_cast<const OutlineStepZone*>(child.get()))
            choices.push_back(choice);
    }
}

} // namespace

OutlineChoices choicesOf(const OutlineStep& step)
{
    OutlineChoices choices;
    collectChoices(step, choices);
    return choices;
}

OutlineChoices alternativesOf(const OutlineStepZone& choice)
{
    // The parent must exist. With choice A beside a group of B and C, asking for B steps over the
    // group and gives A, B and C, B itself included.
    const OutlineStep& parent = *choice.parentOutlineStep();
    return choicesOf(parent.isGroup() ? *parent.parentOutlineStep() : parent);
}

const OutlineStep* firstStepOf(const OutlineStepZone& choice)
{
    return choice.childList().empty() ? nullptr : choice.childList().front().get();
}

} // namespace tamo
