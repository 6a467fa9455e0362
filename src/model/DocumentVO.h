#pragma once

#include <QString>

namespace tamo {

class TopZoneVO;

/// The presenter who comments on each step. What the guide does not give is empty.
struct VHostVO {
    QString name;
    /// The path of the picture, followed by "?cache=" and the version token where a version is known.
    QString icon;
    /// Receives the mails of forms, ratings and feedback.
    QString email;
};

/// What the project file says about the guide as a whole.
struct DocumentVO {
    /// Its identity towards the analytics service.
    QString guid;
    QString name;
    /// Where above 0, the step at which play begins.
    int startPointId = -1;
    /// Null only until a project has been parsed.
    TopZoneVO* zone = nullptr;
    VHostVO vhost;
};

struct DocumentSettingsVO {
    /// Play begins by itself after opening.
    bool autoStart = false;
    /// A step that has played to its end is followed by the next.
    bool autoPlay = false;
};

} // namespace tamo
