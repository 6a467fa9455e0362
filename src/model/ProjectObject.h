#pragma once

namespace tamo {

/// Anything in a guide that has an id. All kinds share one id space; the class tells the kind.
/// The ObjectRegistry owns these objects, so every pointer between them only borrows.
class ProjectObject {
public:
    explicit ProjectObject(int id)
        : m_id(id)
    {
    }
    ProjectObject(const ProjectObject&) = delete;
    ProjectObject& operator=(const ProjectObject&) = delete;
    virtual ~ProjectObject() = default;

    int id() const { return m_id; }

private:
    int m_id;
};

} // namespace tamo
