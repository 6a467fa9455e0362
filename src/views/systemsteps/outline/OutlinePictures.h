#pragma once

#include "views/controls/EmbeddedImages.h"

#include <optional>
#include <vector>

namespace tamo {

class OutlineRow;
class OutlineRows;
class StepVO;
class TamoModel;

/// Which of the catalogue's pictures a row takes.
class OutlinePictures {
public:
    using Key = EmbeddedImages::Key;

    /// The current step, which may be null, is where the user came from.
    OutlinePictures(const TamoModel& model, const OutlineRows& rows, const StepVO* currentStep);

    /// Tells the kind of the row. A target takes the colour of the row that it leads to.
    Key backgroundOf(const OutlineRow& row) const;
    /// One for each layer that the row lies in within its column, from the outermost.
    static std::vector<Key> markersOf(const OutlineRow& row);
    /// Where the markers begin, from the row's left edge. A home marker that a row repeats from the path
    /// above it stands out to the left, over the path's own.
    static int markersX(const OutlineRow& row);
    /// "Here", or the check mark.
    std::optional<Key> statusIconOf(const OutlineRow& row) const;
    /// The mark of a return, or of the end.
    std::optional<Key> tagIconOf(const OutlineRow& row) const;

private:
    bool isTargetOfEnd(const OutlineRow& row) const;

    const TamoModel& m_model;
    const OutlineRows& m_rows;
    const StepVO* m_currentStep;
};

} // namespace tamo
