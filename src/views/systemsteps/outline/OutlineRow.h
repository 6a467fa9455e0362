#pragma once

#include "core/Scheduler.h"
#include "model/outline/OutlineStep.h"

#include <memory>
#include <optional>
#include <vector>

namespace tamo {

/// One row of the outline, in view or not, with the rows that it has opened.
class OutlineRow {
public:
    using List = std::vector<std::unique_ptr<OutlineRow>>;

    enum class Kind {
        /// Opens its responses above itself, in the next column.
        Step,
        /// Opens its steps below itself, in the next column.
        Topic,
        /// A choice as it stands after its step. It opens its steps in its own column, as a group its
        /// members.
        Path,
        Group,
        /// A choice as it stands among the responses. Like any response, it opens a target beside itself.
        Choice,
        Response,
        /// Leads to the row of a step.
        Target,
    };

    enum class Motion { AtRest, Waiting, FadingIn, SlidingIn };

    /// The id is never used again. The parent is null at the top level.
    OutlineRow(int id, OutlineRow* parent, const OutlineStep& node);
    OutlineRow(int id, OutlineRow* parent, std::unique_ptr<OutlineStep> ownNode);

    int id() const { return m_id; }
    OutlineRow* parent() const { return m_parent; }
    const OutlineStep& outlineStep() const { return *m_node; }
    /// Only for a closed row, because its children show parts of the node.
    void setOutlineStep(std::unique_ptr<OutlineStep> ownNode);

    Kind kind() const { return m_kind; }
    /// The node of a path or choice row; null for any other.
    const OutlineStepZone* choice() const;
    /// It stands for all the choices of a hidden or random zone.
    bool isHiddenPath() const { return m_kind == Kind::Path && choice()->isHidden; }
    /// It reads "???".
    bool isConcealed() const;
    /// Its children stand in its own column and push the rows after it down.
    bool stacksChildren() const { return m_kind == Kind::Path || m_kind == Kind::Group; }
    /// It grows into the next column to open.
    bool widens() const { return m_kind == Kind::Step || m_kind == Kind::Topic; }
    bool isOpen() const { return isExpanded || !children.empty(); }

    /// As they are read, from the top.
    List children;
    /// A step or topic is widened, which comes before it has children.
    bool isExpanded = false;
    /// A concealed path has opened the row of its step.
    bool holdsStepOpen = false;
    bool glows = false;
    Motion motion = Motion::AtRest;
    std::optional<Milliseconds> lastClickTime;
    /// The end of its widening, or of the slide of one of its children.
    Subscription endOfMove;

private:
    int m_id;
    OutlineRow* m_parent;
    std::unique_ptr<OutlineStep> m_ownNode;
    const OutlineStep* m_node;
    Kind m_kind;
};

} // namespace tamo
