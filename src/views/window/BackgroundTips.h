#pragma once

#include <QColor>
#include <QSizeF>
#include <QString>

#include <optional>

namespace tamo {

class StepVO;

/// What a step's tips say about the background. A tip with a blank note holds a colour or a picture; one
/// noted "multiple backgrounds" holds a picture for each of five screen formats.
namespace BackgroundTips {

struct Background {
    std::optional<QColor> color;
    /// The path of the picture, or empty for none.
    QString imageFile;
    /// The picture is the one for the window's format, from a tip that holds one for each.
    bool isForFormat = false;
};

/// The longer side over the shorter, the same upright as lying down.
double windowRatio(QSizeF windowSize);

/// The step's own background, which is a colour or a picture but not both, if it has one.
std::optional<Background> ofStep(const StepVO& step, QSizeF windowSize);

/// The background that the first step names for all steps without one of their own.
Background ofProject(const StepVO& firstStep, QSizeF windowSize);

} // namespace BackgroundTips

} // namespace tamo
