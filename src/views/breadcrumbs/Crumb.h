#pragma once

#include "views/breadcrumbs/Trail.h"

#include <QString>

#include <vector>

namespace tamo {

class SystemStepVO;

/// Decides a crumb's pictures. Neighbours of one family take the letters in turn, to stand apart.
enum class CrumbType {
    TYPE_STEP,
    TYPE_MORE_A,
    TYPE_MORE_B,
    TYPE_MORE_C,
    TYPE_CHOOSE_A,
    TYPE_CHOOSE_B,
    TYPE_CHOOSE_C,
    TYPE_MORE_CHOOSE_A,
    TYPE_MORE_CHOOSE_B,
    TYPE_MORE_CHOOSE_C,
    TYPE_SYSTEM_STEP_RATE,
    TYPE_SYSTEM_STEP_OUTLINE,
    TYPE_SYSTEM_STEP_FEEDBACK,
    TYPE_SYSTEM_STEP_NOTE,
    TYPE_SYSTEM_STEP_CONTACT,
};

/// What one crumb stands for and says.
struct Crumb {
    CommonStructureElement* element = nullptr;
    CrumbType type = CrumbType::TYPE_STEP;
    QString label;
};

/// One crumb for each element. A crumb depends only on those before it, so a shared beginning can stay.
std::vector<Crumb> crumbsOf(const Trail& trail);
Crumb crumbOf(SystemStepVO& step);

} // namespace tamo
