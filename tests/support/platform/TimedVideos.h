#pragma once

#include "core/Scheduler.h"

#include <QByteArray>
#include <QImage>
#include <QUrl>

#include <optional>

/// Real videos whose frames carry their time: "h264.flv", "sorenson.flv" and, with a silent sound track,
/// "h264.mp4" and "720p.mp4".
namespace tamo::TimedVideos {

inline constexpr Milliseconds DURATION{8000};
inline constexpr Milliseconds FRAME_TIME{40};

QUrl url(const QString& name);
QByteArray bytes(const QString& name);
/// The time of a frame in any size; none for a null image.
std::optional<Milliseconds> timeShownBy(const QImage& frame);

} // namespace tamo::TimedVideos
