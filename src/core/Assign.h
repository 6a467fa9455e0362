#pragma once

#include <utility>

namespace tamo {

/// Stores the value and tells whether that changed anything, for setters that announce only real changes:
///
///     if (assign(m_title, title))
///         emit titleChanged();
template <typename Field, typename Value = Field>
bool assign(Field& field, Value&& value)
{
    if (field == value)
        return false;
    field = std::forward<Value>(value);
    return true;
}

} // namespace tamo
