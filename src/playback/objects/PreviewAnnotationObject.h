#pragma once

#include "playback/objects/AnnotationMark.h"
#include "playback/objects/PreviewObject.h"

#include <QColor>
#include <QList>
#include <QRectF>
#include <QString>

namespace tamo {

/// One mark over a media item, laid out once in that item's pixels. Each kind uses only some of the
/// properties.
class PreviewAnnotationObject final : public tamo::PreviewObject {
    Q_OBJECT
    Q_PROPERTY(tamo::AnnotationType::Kind kind READ kind CONSTANT)
    Q_PROPERTY(double alpha READ alpha CONSTANT)
    /// Every kind but the arrow. That of a caption is docked to its edge already.
    Q_PROPERTY(QRectF box READ box CONSTANT)

    /// The colour of the line, the arrow or the text.
    Q_PROPERTY(QColor color READ color CONSTANT)
    /// The thickness of the line; 0 for a highlight without an outline.
    Q_PROPERTY(int weight READ weight CONSTANT)
    /// Transparent, except in a highlight.
    Q_PROPERTY(QColor fillColor READ fillColor CONSTANT)

    /// Polylines: the shaft is stroked, the head is filled.
    Q_PROPERTY(QList<QPointF> shaft READ shaft CONSTANT)
    Q_PROPERTY(QList<QPointF> head READ head CONSTANT)

    /// Plain text.
    Q_PROPERTY(QString text READ text CONSTANT)
    /// As the guide names it.
    Q_PROPERTY(QString fontFamily READ fontFamily CONSTANT)
    /// In pixels.
    Q_PROPERTY(int fontSize READ fontSize CONSTANT)
    Q_PROPERTY(bool bold READ bold CONSTANT)
    Q_PROPERTY(bool italic READ italic CONSTANT)
    Q_PROPERTY(bool underline READ underline CONSTANT)

public:
    PreviewAnnotationObject(const AnnotationVO& annotation, QSizeF mediaSize)
        : PreviewObject(annotation)
        , m_mark(layOutAnnotation(annotation, mediaSize))
    {
    }

    AnnotationType::Kind kind() const { return m_mark.kind; }
    double alpha() const { return m_mark.alpha; }
    QRectF box() const { return m_mark.box; }

    QColor color() const { return QColor::fromRgb(m_mark.color); }
    int weight() const { return static_cast<int>(m_mark.weight); }
    QColor fillColor() const { return m_mark.fillColor; }

    QList<QPointF> shaft() const { return {m_mark.arrow.shaft.p1(), m_mark.arrow.shaft.p2()}; }
    QList<QPointF> head() const { return m_mark.arrow.head; }

    QString text() const { return m_mark.lettering.text; }
    QString fontFamily() const { return m_mark.lettering.fontFamily; }
    int fontSize() const { return m_mark.lettering.fontSize; }
    bool bold() const { return m_mark.lettering.bold; }
    bool italic() const { return m_mark.lettering.italic; }
    bool underline() const { return m_mark.lettering.underline; }

private:
    bool canBeDrawn() const override { return kind() != AnnotationType::Kind::NONE; }

    AnnotationMark m_mark;
};

} // namespace tamo
