#pragma once

#include "model/IMediaElement.h"
#include "model/ProjectObject.h"
#include "model/content/PixelBox.h"

#include <QPoint>
#include <QString>

#include <cstdint>

namespace tamo {

/// A drawing over a media item, in that item's pixels. Its class tells its kind. Colours are 0xRRGGBB.
struct AnnotationVO : ProjectObject, IMediaElement {
    AnnotationVO(int id, Period period)
        : ProjectObject(id)
        , IMediaElement(period)
    {
    }

    /// The opacity; 1 is solid.
    double alpha = 1;
};

struct AnnotationLine {
    std::uint32_t color = 0;
    unsigned weight = 1;
};

struct AnnotationLettering {
    QString text;
    QString fontFamily;
    int fontSize = 14;
    std::uint32_t color = 0;
    bool bold = false;
    bool italic = false;
    bool underline = false;
};

enum class AnnotationCaptionDock { TOP, RIGHT, BOTTOM, LEFT };

/// Its ends are whole pixels.
struct AnnotationArrowVO final : AnnotationVO, AnnotationLine {
    using AnnotationVO::AnnotationVO;

    QPoint start;
    /// Where its head is.
    QPoint end;
};

/// A text centred along one edge.
struct AnnotationCaptionVO final : AnnotationVO, AnnotationLettering {
    using AnnotationVO::AnnotationVO;

    AnnotationCaptionDock dock = AnnotationCaptionDock::BOTTOM;
    int width = 0;
    int height = 0;
};

/// The outline of the ellipse inside its box.
struct AnnotationCircleVO final : AnnotationVO, PixelBox, AnnotationLine {
    using AnnotationVO::AnnotationVO;
};

struct AnnotationHighlightVO final : AnnotationVO, PixelBox {
    using AnnotationVO::AnnotationVO;

    std::uint32_t fillColor = 0;
    std::uint32_t lineColor = 0;
    unsigned lineWeight = 1;
};

/// A question mark, the only icon there is.
struct AnnotationIconVO final : AnnotationVO, PixelBox {
    using AnnotationVO::AnnotationVO;
};

struct AnnotationRectangleVO final : AnnotationVO, PixelBox, AnnotationLine {
    using AnnotationVO::AnnotationVO;
};

struct AnnotationTextVO final : AnnotationVO, PixelBox, AnnotationLettering {
    using AnnotationVO::AnnotationVO;
};

} // namespace tamo
