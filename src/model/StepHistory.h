#pragma once

#include <vector>

namespace tamo {

/// The steps that the user has passed through, and the one at which the user stands.
class StepHistory {
public:
    StepHistory() = default;
    /// An index outside the list becomes the nearest inside it.
    StepHistory(std::vector<int> stepIds, int index);

    const std::vector<int>& stepIds() const { return m_stepIds; }
    /// Counts from 1, and is 0 only for an empty history.
    int index() const { return m_index; }

    void dropForwardEntries();
    /// Makes the step the newest entry, unless the user stands at it already.
    void enter(int stepId);
    /// Moves by one entry; any other distance does nothing.
    void move(int delta);

    bool operator==(const StepHistory&) const = default;

private:
    std::vector<int> m_stepIds;
    int m_index = 0;
};

} // namespace tamo
