/*
 * Registers types of the playback layer with QML, so that skins can name them and use their
 * properties while C++ alone makes the objects. Each struct is an empty carrier for the
 * registration macros and needs no instance: QML_FOREIGN points to the real type, and
 * QML_NAMED_ELEMENT gives it a QML name without the ending Foreign.
 */
#pragma once

#include "playback/objects/MediaGroup.h"
#include "playback/objects/PreviewImageObject.h"
#include "playback/video/PreviewVideoObject.h"

#include <QQmlEngine>

// The objects on the stage belong to the playback layer, which knows nothing of QML. These declarations make
// them known to their skins.

namespace tamo {

// The text in QML_UNCREATABLE is what QML reports when a document tries to create the type.
struct MediaGroupForeign {
    Q_GADGET
    QML_FOREIGN(tamo::MediaGroup)
    QML_NAMED_ELEMENT(MediaGroup)
    QML_UNCREATABLE("Playback makes it")
};

struct PreviewAnnotationObjectForeign {
    Q_GADGET
    QML_FOREIGN(tamo::PreviewAnnotationObject)
    QML_NAMED_ELEMENT(PreviewAnnotationObject)
    QML_UNCREATABLE("Playback makes it")
};

struct PreviewMediaObjectForeign {
    Q_GADGET
    QML_FOREIGN(tamo::PreviewMediaObject)
    QML_NAMED_ELEMENT(PreviewMediaObject)
    QML_UNCREATABLE("Playback makes it")
};

struct PreviewImageObjectForeign {
    Q_GADGET
    QML_FOREIGN(tamo::PreviewImageObject)
    QML_NAMED_ELEMENT(PreviewImageObject)
    QML_UNCREATABLE("Playback makes it")
};

struct PreviewVideoObjectForeign {
    Q_GADGET
    QML_FOREIGN(tamo::PreviewVideoObject)
    QML_NAMED_ELEMENT(PreviewVideoObject)
    QML_UNCREATABLE("Playback makes it")
};

struct PreviewPanelObjectForeign {
    Q_GADGET
    QML_FOREIGN(tamo::PreviewPanelObject)
    QML_NAMED_ELEMENT(PreviewPanelObject)
    QML_UNCREATABLE("Playback makes it")
};

struct TamoVideoDisplayForeign {
    Q_GADGET
    QML_FOREIGN(tamo::TamoVideoDisplay)
    QML_NAMED_ELEMENT(TamoVideoDisplay)
    QML_UNCREATABLE("Playback makes it")
};

struct VideoControlsForeign {
    Q_GADGET
    QML_FOREIGN(tamo::VideoControls)
    QML_NAMED_ELEMENT(VideoControls)
    QML_UNCREATABLE("Playback makes it")
};

namespace AnnotationTypeForeign {
// A namespace cannot be a gadget, so Q_NAMESPACE supplies the meta-object here. Nothing can be
// created from it, hence no QML_UNCREATABLE.
Q_NAMESPACE
QML_FOREIGN_NAMESPACE(tamo::AnnotationType)
QML_NAMED_ELEMENT(AnnotationType)
} // namespace AnnotationTypeForeign

} // namespace tamo
