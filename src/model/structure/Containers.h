#pragma once

#include "model/structure/CommonStructureElement.h"

namespace tamo {

/// Holds sections, steps and zones.
class ChapterVO final : public CommonStructureElement {
public:
    ChapterVO(int id, QString label)
        : CommonStructureElement(StructureElementType::CHAPTER, id, std::move(label))
    {
    }
};

/// Holds tasks, steps and zones.
class SectionVO final : public CommonStructureElement {
public:
    SectionVO(int id, QString label)
        : CommonStructureElement(StructureElementType::SECTION, id, std::move(label))
    {
    }
};

/// Holds steps and zones.
class TaskVO final : public CommonStructureElement {
public:
    TaskVO(int id, QString label)
        : CommonStructureElement(StructureElementType::TASK, id, std::move(label))
    {
    }
};

} // namespace tamo
