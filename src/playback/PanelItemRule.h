#pragma once

namespace tamo {

class EventBus;
class OperatorVO;
class StepVO;
class TamoModel;

/// Raises SHOW_PANEL_ITEM as playing comes upon the actions of a step. The action in force is the one that
/// began last, and of those that began together the last in the file.
class PanelItemRule {
public:
    PanelItemRule(const TamoModel& model, EventBus& bus);

    /// Follows a step from its start, or none.
    void setStep(const StepVO* step);
    void rewind() { m_actionInForce = nullptr; }
    void playTo(int time);

private:
    void announce(const OperatorVO& action);

    const TamoModel& m_model;
    EventBus& m_bus;
    const StepVO* m_step = nullptr;
    const OperatorVO* m_actionInForce = nullptr;
};

} // namespace tamo
