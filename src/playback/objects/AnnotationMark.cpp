/*
 * Turns an annotation into a mark that can be drawn without knowing its class. markOf chooses the
 * layout by runtime type and fills only the fields which that kind uses, then layOutAnnotation
 * applies the checks shared by all kinds. Numbers that fail a check yield an empty mark of kind
 * NONE, not an error.
 */
#include "playback/objects/AnnotationMark.h"

#include <algorithm>
#include <cmath>

namespace tamo {

namespace {

using AnnotationType::Kind;

// A limit that rejects: a heavier line drops the whole mark and is not cut down to 1000.
constexpr unsigned MAX_WEIGHT = 1000;
constexpr int MAX_FONT_SIZE = 1000;

QRectF boxOf(const PixelBox& box)
{
    return {box.x, box.y, box.width, box.height};
}

QRectF dockedBox(const AnnotationCaptionVO& caption, QSizeF mediaSize)
{
    const QSizeF size(caption.width, caption.height);
    // The room left over places the caption: 200 by 50 at the BOTTOM of 800 by 600 gets its corner
    // at (300, 550). A caption wider than the media makes the room negative and, when centred,
    // sticks out equally on both sides.
    const QSizeF room = mediaSize - size;
    switch (caption.dock) {
    case AnnotationCaptionDock::TOP:
        return {{room.width() / 2, 0}, size};
    case AnnotationCaptionDock::LEFT:
        return {{0, room.height() / 2}, size};
    case AnnotationCaptionDock::RIGHT:
        return {{room.width(), room.height() / 2}, size};
    // Leaves the switch for the final return, which thus also serves any value without a case.
    case AnnotationCaptionDock::BOTTOM:
        break;
    }
    return {{room.width() / 2, room.height()}, size};
}

/// A weight of 0 still draws, with the thinnest line there is.
unsigned lineWidthOf(unsigned weight)
{
    return std::max(weight, 1u);
}

AnnotationMark arrowMark(const AnnotationArrowVO& arrow)
{
    const QLineF line(arrow.start, arrow.end);
    // A line without length has no direction to point in. The ends are checked here because the
    // later box check leaves arrows out.
    if (line.isNull() || !GeomUtil::isSensible(line.p1()) || !GeomUtil::isSensible(line.p2()))
        return {};
    // Only the drawn line is raised to a width of at least 1; the arrow's shape is computed from
    // the stored weight.
    return {.kind = Kind::ARROW,
            .color = arrow.color,
            .weight = lineWidthOf(arrow.weight),
            .arrow = GeomUtil::arrowAlong(line, arrow.weight)};
}

AnnotationMark highlightMark(const AnnotationHighlightVO& highlight)
{
    // QColor::fromRgb ignores the alpha bits, so the fill colour itself is opaque.
    return {.kind = Kind::HIGHLIGHT,
            .box = boxOf(highlight),
            .color = highlight.lineColor,
            .weight = lineWidthOf(highlight.lineWeight),
            .fillColor = QColor::fromRgb(highlight.fillColor)};
}

AnnotationMark outlineMark(Kind kind, const QRectF& box, const AnnotationLine& line)
{
    return {.kind = kind, .box = box, .color = line.color, .weight = lineWidthOf(line.weight)};
}

AnnotationMark textMark(Kind kind, const QRectF& box, const AnnotationLettering& lettering)
{
    if (lettering.fontSize < 1 || lettering.fontSize > MAX_FONT_SIZE)
        return {};
    return {.kind = kind, .box = box, .color = lettering.color, .lettering = lettering};
}

// An annotation that matches none of the casts falls through to an empty mark.
AnnotationMark markOf(const AnnotationVO& annotation, QSizeF mediaSize)
{
    if (const auto* arrow = dynamic_cast<const AnnotationArrowVO*>(&annotation))
        return arrowMark(*arrow);
    if (const auto* caption = dynamic_cast<const AnnotationCaptionVO*>(&annotation))
        return textMark(Kind::CAPTION, dockedBox(*caption, mediaSize), *caption);
    if (const auto* circle = dynamic_cast<const AnnotationCircleVO*>(&annotation))
        return outlineMark(Kind::CIRCLE, boxOf(*circle), *circle);
    if (const auto* highlight = dynamic_cast<const AnnotationHighlightVO*>(&annotation))
        return highlightMark(*highlight);
    if (const auto* icon = dynamic_cast<const AnnotationIconVO*>(&annotation))
        return {.kind = Kind::ICON, .box = boxOf(*icon)};
    if (const auto* rectangle = dynamic_cast<const AnnotationRectangleVO*>(&annotation))
        return outlineMark(Kind::RECTANGLE, boxOf(*rectangle), *rectangle);
    if (const auto* text = dynamic_cast<const AnnotationTextVO*>(&annotation))
        return textMark(Kind::TEXT, boxOf(*text), *text);
    return {};
}

} // namespace

AnnotationMark layOutAnnotation(const AnnotationVO& annotation, QSizeF mediaSize)
{
    AnnotationMark mark = markOf(annotation, mediaSize);
    // An arrow never fills its box, so testing it would say nothing about the arrow.
    const bool isPlaced = mark.kind == Kind::ARROW || GeomUtil::isSensible(mark.box);
    // NaN has to be caught before the clamp, which would hand it on unchanged because every
    // comparison with it is false. An alpha of 1.7 merely becomes 1.
    if (!isPlaced || mark.weight > MAX_WEIGHT || std::isnan(annotation.alpha))
        return {};
    mark.alpha = std::clamp(annotation.alpha, 0.0, 1.0);
    return mark;
}

} // namespace tamo
