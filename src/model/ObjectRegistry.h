#pragma once

#include "model/ProjectObject.h"

#include <memory>
#include <unordered_map>
#include <vector>

namespace tamo {

/// Owns the objects of one guide and finds them by id.
class ObjectRegistry {
public:
    /// Makes an object that lives as long as the registry. It is not found until it is entered.
    template <typename Kind, typename... Arguments>
    Kind& make(Arguments&&... arguments)
    {
        m_objects.push_back(std::make_unique<Kind>(std::forward<Arguments>(arguments)...));
        return static_cast<Kind&>(*m_objects.back());
    }

    /// Lets the object be found, in place of any other with its id.
    void enter(ProjectObject& object) { m_objectsById[object.id()] = &object; }

    /// Null where the id names nothing or an object of another kind.
    template <typename Kind>
    Kind* find(int id) const
    {
        const auto found = m_objectsById.find(id);
        return found == m_objectsById.end() ? nullptr : dynamic_cast<Kind*>(found->second);
    }

private:
    std::vector<std::unique_ptr<ProjectObject>> m_objects;
    std::unordered_map<int, ProjectObject*> m_objectsById;
};

} // namespace tamo
