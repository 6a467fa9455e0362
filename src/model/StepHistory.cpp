/*
 * Keeps a list with a position in it: moving leaves the entries ahead in place, while entering a
 * step drops them, even when it is the current one.
 */
#include "model/StepHistory.h"

#include <algorithm>
#include <iterator>

namespace tamo {

StepHistory::StepHistory(std::vector<int> stepIds, int index)
    : m_stepIds(std::move(stepIds))
    , m_index(m_stepIds.empty() ? 0 : std::clamp(index, 1, static_cast<int>(m_stepIds.size())))
{
}

void StepHistory::dropForwardEntries()
{
    // Counting from 1, the index is also the number of entries to keep.
    m_stepIds.resize(m_index);
}

void StepHistory::enter(int stepId)
{
    dropForwardEntries();
    if (!m_stepIds.empty() && m_stepIds.back() == stepId)
        return;
    m_stepIds.push_back(stepId);
    ++m_index;
}

void StepHistory::move(int delta)
{
    if ((delta == -1 && m_index > 1) || (delta == 1 && m_index < std::ssize(m_stepIds)))
        m_index += delta;
}

} // namespace tamo
