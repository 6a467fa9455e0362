#pragma once

#include "model/ProjectObject.h"

#include <memory>
#include <memory_resource>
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
        auto* object = std::pmr::polymorphic_allocator<>(&m_arena).new_object<Kind>(
            std::forward<Arguments>(arguments)...);
        m_objects.emplace_back(object);
        return *object;
    }

    /// Makes room for that many objects to be found, so that entering them never rehashes.
    void reserve(std::size_t count) { m_objectsById.reserve(count); }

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
    struct Destroy {
        void operator()(ProjectObject* object) const { std::destroy_at(object); }
    };

    /// A guide is very many small objects that all go at once.
    std::pmr::monotonic_buffer_resource m_arena;
    std::vector<std::unique_ptr<ProjectObject, Destroy>> m_objects;
    std::pmr::unordered_map<int, ProjectObject*> m_objectsById{&m_arena};
};

} // namespace tamo
