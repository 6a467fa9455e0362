#pragma once

#include <QString>

#include <optional>

namespace tamo {

class TamoModel;

/// The id at which a guide begins once it has been read, or nothing if it does not begin by itself.
/// A start point wins; otherwise the location fragment may name a step, as in "name=value;stepId=7".
std::optional<int> startStepId(const TamoModel& model, const QString& fragment);

} // namespace tamo
