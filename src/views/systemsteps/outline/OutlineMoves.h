#pragma once

#include "views/systemsteps/outline/OutlineRow.h"

#include <QObject>

namespace tamo {

class OutlineRows;

/// Opens rows, and times the widening and the slides that come with it.
class OutlineMoves : public QObject {
    Q_OBJECT

public:
    static constexpr Milliseconds WIDENING_DURATION{200};
    static constexpr Milliseconds GROUP_ELEMENT_MOVE_IN_DURATION{125};

    OutlineMoves(Scheduler& scheduler, OutlineRows& rows);

    /// A step or topic widens first. The children of a path or group are there at once; others slide in.
    void open(OutlineRow& row);
    /// Rows are sliding in somewhere.
    bool isAnimationPlaying() const { return m_scheduler.elapsed() < m_endOfSlides; }

signals:
    /// The row has got its children.
    void opened(const tamo::OutlineRow& row);
    /// A row has begun or ended its slide.
    void moved();

private:
    void openChildren(OutlineRow& row);
    void beginSlides(OutlineRow& row);
    void slide(OutlineRow& row, std::size_t turn);

    Scheduler& m_scheduler;
    OutlineRows& m_rows;
    Milliseconds m_endOfSlides = Milliseconds::min();
};

} // namespace tamo
