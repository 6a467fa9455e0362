#pragma once

#include "model/Project.h"

#include <QString>

#include <memory>
#include <optional>

namespace tamo {

class ProjectXml;
class StructureObserver;

/// Where a project file came from.
struct ProjectSource {
    /// With its separator at the end.
    QString directory;
    std::optional<QString> version;
};

/// Reads a whole guide. It cannot fail: what it does not understand is absent from the result, and a file
/// without a top zone gives an empty guide. The observer hears of the changes to the nodes after the reading.
std::unique_ptr<Project> readProject(const ProjectXml& xml, const ProjectSource& source,
                                     StructureObserver& observer);

} // namespace tamo
