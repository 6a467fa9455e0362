#pragma once

#include "model/outline/OutlineStep.h"

#include <vector>

namespace tamo {

using OutlineChoices = std::vector<const OutlineStepZone*>;

/// The choices that a step offers, in order, those inside its groups included.
OutlineChoices choicesOf(const OutlineStep& step);
/// All the choices of the step that offers this one.
OutlineChoices alternativesOf(const OutlineStepZone& choice);
/// Null for a choice without steps.
const OutlineStep* firstStepOf(const OutlineStepZone& choice);

} // namespace tamo
