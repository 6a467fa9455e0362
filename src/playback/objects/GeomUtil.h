#pragma once

#include <QLineF>
#include <QList>
#include <QPointF>
#include <QRectF>
#include <QSizeF>

/// Geometry in the pixels of a media item.
namespace tamo::GeomUtil {

// A guide's numbers may be anything. These refuse what is not a number or is huge, and a length below one
// pixel. A position may be negative: a mark can reach over the edge of its picture.

bool isSensibleLength(double length);
bool isSensible(QPointF position);
bool isSensible(QSizeF size);
bool isSensible(const QRectF& box);

struct Arrow {
    QLineF shaft;
    /// A closed triangle: back corner, tip, other back corner, first corner again.
    QList<QPointF> head;
};

/// The arrow along a line of some length, with its tip on the line's end. A heavier one has a larger head.
Arrow arrowAlong(const QLineF& line, unsigned weight);

} // namespace tamo::GeomUtil
