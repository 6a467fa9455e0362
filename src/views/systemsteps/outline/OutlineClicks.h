#pragma once

#include "views/systemsteps/outline/OutlineRow.h"

#include <QObject>

namespace tamo {

class ClickGate;
class OutlineMoves;
class OutlineRows;

/// What a click on a row does.
class OutlineClicks : public QObject {
    Q_OBJECT

public:
    /// On any device, a row takes no second click within this time.
    static constexpr Milliseconds ROW_CLICK_INTERVAL{500};

    OutlineClicks(const Scheduler& scheduler, ClickGate& clickGate, OutlineRows& rows, OutlineMoves& moves);

    /// The row acts, and then the rows that hold it close their other children. A jump destroys the row.
    void click(OutlineRow& row);

signals:
    void stepSelected(int stepId);
    /// A top-level row has been clicked on behalf of another row, and may be out of view.
    void reached(const tamo::OutlineRow& row);

private:
    /// Whether the rows that hold the clicked one hear of the click.
    enum class Click { GoesOn, Stops };

    bool accepts(OutlineRow& row) const;
    void closeOtherTopLevelRows(const OutlineRow& clicked);
    void closeSiblings(const OutlineRow& kept);

    Click handleClick(OutlineRow& row);
    Click toggleStepOrTopic(OutlineRow& row);
    void toggleStepBefore(OutlineRow& concealed);
    Click jump(const OutlineRow& target);
    void simulateClickOnStep(OutlineRow& row);
    void select(OutlineRow& row);

    const Scheduler& m_scheduler;
    ClickGate& m_clickGate;
    OutlineRows& m_rows;
    OutlineMoves& m_moves;
};

} // namespace tamo
