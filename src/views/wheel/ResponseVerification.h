#pragma once

#include "views/wheel/ResponseBuilder.h"

namespace tamo {

/// Whether a response, or a row of a group list, bears the check mark of a target that the user has seen.
/// A row has no button type and no role.
bool isResponseVerified(const TamoModel& model, const CommonStructureElement* element, ResponseSide side,
                        std::optional<ResponseButtonType> buttonType = {},
                        ResponseRole role = ResponseRole::None);

} // namespace tamo
