#pragma once

#include "model/structure/ProgressStatusType.h"

namespace tamo {

class CommonStructureElement;
class ContentZoneVO;
class StepVO;
class TamoModel;

/// The rules by which progress spreads from a step to the containers above it.
class ProgressStatuses {
public:
    explicit ProgressStatuses(TamoModel& model);

    /// Raises the step and those of its ancestors that may follow, and stores the step info.
    /// It never lowers a status.
    void updateStatuses(StepVO& step, ProgressStatusType status);

    /// Records a choice, and brings its zone and what lies above into line with the chosen branch.
    /// The change of step that follows stores this. A topic of a help zone is no choice, and changes nothing.
    void selectChooseContent(const ContentZoneVO& content);

private:
    bool mayRise(const CommonStructureElement& element, ProgressStatusType status) const;
    bool canCompleteContainer(const CommonStructureElement& container) const;

    TamoModel& m_model;
};

} // namespace tamo
