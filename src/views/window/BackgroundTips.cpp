/*
 * Reads a step's tips and picks the colour or picture behind the window. A tip's note tells its
 * kind: a plain tip is read at a fixed position, a multi-format tip at one that depends on the
 * window's shape. The step's own media come first and the project's follow, so ofStep and
 * ofProject share the same lookups at different offsets.
 */
#include "views/window/BackgroundTips.h"

#include "model/content/MediaObjectVO.h"
#include "model/structure/InstructionVO.h"
#include "model/structure/StepVO.h"

#include <QRegularExpression>

#include <algorithm>
#include <array>

namespace tamo::BackgroundTips {

namespace {

struct ScreenFormat {
    double ratio;
    /// Where its picture stands among the media of the tip.
    size_t index;
};

/// From the narrowest to the widest. The project's pictures follow the step's in the same order.
constexpr std::array SCREEN_FORMATS{ScreenFormat{4.0 / 3, 0}, ScreenFormat{3.0 / 2, 1},
                                    ScreenFormat{16.0 / 10, 3}, ScreenFormat{5.0 / 3, 4},
                                    ScreenFormat{16.0 / 9, 2}};

// A format wins when the ratio is at or below the midpoint to its wider neighbour, which needs
// SCREEN_FORMATS sorted by ratio. For 1.45, the pair 4:3 and 3:2 fails at about 1.417, the pair
// 3:2 and 16:10 passes at 1.55, and the result is index 1. Past the last midpoint, about 1.722, no
// pair matches and the widest format is taken.
size_t nearestFormatIndex(QSizeF window)
{
    const double ratio = windowRatio(window);
    const auto isNearerTheFirst = [ratio](const ScreenFormat& narrow, const ScreenFormat& wide) {
        return ratio <= narrow.ratio + (wide.ratio - narrow.ratio) / 2;
    };
    const auto* const format = std::ranges::adjacent_find(SCREEN_FORMATS, isNearerTheFirst);
    return format == SCREEN_FORMATS.end() ? SCREEN_FORMATS.back().index : format->index;
}

bool isPlainTip(const InstructionVO& instruction)
{
    return instruction.isTip() && instruction.note() == u"response label";
}

bool isMultiFormatTip(const InstructionVO& instruction)
{
    return instruction.isTip() && instruction.note() == u"multiple backgrounds";
}

std::optional<QColor> colorAt(const InstructionVO& tip, size_t index)
{
    if (index >= tip.mediaObjects().size())
        return std::nullopt;

    static const QRegularExpression LEADING_DIGITS(QStringLiteral(R"(^\s*([0-9A-Fa-f]+))"));
    const QString digits = LEADING_DIGITS.match(tip.mediaObjects()[index]->note).captured(1);
    if (digits.isEmpty())
        return std::nullopt;
    // At most the last six digits count: FF102030 gives an opaque 102030.
    return QColor(digits.right(6).toUInt(nullptr, 16));
}

QString imageAt(const InstructionVO& tip, size_t index)
{
    if (index >= tip.mediaObjects().size())
        return {};
    const QString& file = tip.mediaObjects()[index]->file;
    // The placeholder counts as no picture, so callers need to test only for an empty path.
    return file.contains(u"NotAssigned.png") ? QString() : file;
}

} // namespace

double windowRatio(QSizeF windowSize)
{
    return std::max(windowSize.width(), windowSize.height())
           / std::min(windowSize.width(), windowSize.height());
}

std::optional<Background> ofStep(const StepVO& step, QSizeF windowSize)
{
    for (const InstructionVO* tip : step.instructions()) {
        if (isPlainTip(*tip)) {
            if (const auto color = colorAt(*tip, 0))
                return Background{.color = color};
            const QString file = imageAt(*tip, 0);
            // The first plain tip ends the search even when it holds nothing, while a multi-format
            // tip without a picture lets it go on.
            return file.isEmpty() ? std::nullopt : std::optional(Background{.imageFile = file});
        }
        if (isMultiFormatTip(*tip)) {
            if (const QString file = imageAt(*tip, nearestFormatIndex(windowSize)); !file.isEmpty())
                return Background{.imageFile = file};
        }
    }
    return std::nullopt;
}

Background ofProject(const StepVO& firstStep, QSizeF windowSize)
{
    for (const InstructionVO* tip : firstStep.instructions()) {
        if (isPlainTip(*tip))
            return {colorAt(*tip, 1), imageAt(*tip, 1)};
        if (isMultiFormatTip(*tip)) {
            // The project's pictures start after the step's five: a 16:10 window reads 5 + 3 = 8.
            const QString file = imageAt(*tip, SCREEN_FORMATS.size() + nearestFormatIndex(windowSize));
            return {.imageFile = file, .isForFormat = !file.isEmpty()};
        }
    }
    return {};
}

} // namespace tamo::BackgroundTips
