#pragma once

#include "model/content/Annotations.h"
#include "playback/objects/GeomUtil.h"

#include <QColor>
#include <QObject>
#include <QRectF>

namespace tamo {

namespace AnnotationType {
Q_NAMESPACE

/// NONE stands for a mark whose numbers make no sense.
enum class Kind { NONE, ARROW, CAPTION, CIRCLE, HIGHLIGHT, ICON, RECTANGLE, TEXT };
Q_ENUM_NS(Kind)

} // namespace AnnotationType

/// An annotation of any kind as it is drawn. Every number in it is safe to draw with.
struct AnnotationMark {
    AnnotationType::Kind kind = AnnotationType::Kind::NONE;
    double alpha = 0;
    QRectF box;
    QRgb color = 0;
    unsigned weight = 0;
    QColor fillColor = Qt::transparent;
    GeomUtil::Arrow arrow;
    AnnotationLettering lettering;
};

AnnotationMark layOutAnnotation(const AnnotationVO& annotation, QSizeF mediaSize);

} // namespace tamo
