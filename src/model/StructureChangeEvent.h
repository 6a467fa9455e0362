#pragma once

#include "core/EventBus.h"

namespace tamo {

class CommonStructureElement;

namespace StructureChangeEvent {

struct Change {
    /// The choose zone whose selection changed; null at the end of a parse.
    CommonStructureElement* changedElement = nullptr;
};

inline constexpr Notice<Change> STRUCTURE_CHANGE{"onStructureChange"};
/// A guide has been read and its stored state restored.
inline constexpr Notice<> STRUCTURE_PARSED{"StructureChangeEventStructureParsed"};

} // namespace StructureChangeEvent

} // namespace tamo
