#pragma once

#include "views/systemsteps/outline/OutlineRow.h"

namespace tamo {

class TamoModel;

/// The rows of the outline, and the rules for which rows a node gets.
class OutlineRows {
public:
    /// The row to which a target leads. For a hidden path it names the choice to reveal, a node of the model.
    struct Destination {
        OutlineRow* row = nullptr;
        const OutlineStepZone* choice = nullptr;
    };

    explicit OutlineRows(const TamoModel& model);

    /// The steps of the main line, each followed by its paths.
    const OutlineRow::List& topLevel() const { return m_topLevel; }
    /// The row and those that were opened with it.
    const OutlineRow::List& levelOf(const OutlineRow& row) const;
    /// Null for the first of its level.
    OutlineRow* rowBefore(const OutlineRow& row) const;

    /// Makes the top level. Where that exists, its hidden paths follow the choices recorded meanwhile.
    void buildOrRefresh();
    void clear() { m_topLevel.clear(); }

    /// False for a row with nothing to show, and for a path or choice whose first step is empty or missing.
    bool canOpen(const OutlineRow& row) const;
    void openChildren(OutlineRow& row);
    /// Closes the row. A hidden path that was open goes back to the recorded choice, or to "???".
    void cleanUp(OutlineRow& row);
    void cleanUp(const OutlineRow::List& level);

    /// Searches the levels around the target, from the innermost. The row is null where none matches.
    Destination destinationOf(const OutlineRow& target) const;
    /// Makes a closed hidden path show this choice.
    void reveal(OutlineRow& path, const OutlineStepZone& choice);

    /// The step last selected in any row, whose row glows whenever it is opened to view again.
    int outlineSelectedStepId() const { return m_outlineSelectedStepId; }
    void setOutlineSelectedStepId(int id) { m_outlineSelectedStepId = id; }

private:
    void addRow(OutlineRow* parent, const OutlineStep& node);
    void addRow(OutlineRow* parent, std::unique_ptr<OutlineStep> ownNode);
    void addPathRows(OutlineRow* parent, const OutlineStep& step);
    void refreshHiddenPath(OutlineRow& path);
    void revertHiddenPath(OutlineRow& path);

    bool hasContent(const OutlineStepZone& choice) const;
    /// The id of what the user last chose where this choice is offered, or 0.
    int recordedIdOf(const OutlineStepZone& choice) const;
    const OutlineStepZone* recordedAlternativeOf(const OutlineStepZone& choice) const;
    std::unique_ptr<OutlineStepZone> pathNodeFor(const OutlineStepZone& choice) const;

    const TamoModel& m_model;
    OutlineRow::List m_topLevel;
    int m_lastRowId = 0;
    int m_outlineSelectedStepId = 0;
};

} // namespace tamo
