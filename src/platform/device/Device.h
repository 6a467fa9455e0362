#pragma once

#include <QSize>
#include <QString>

#include <functional>

namespace tamo {

/// How the picture is turned against the screen's own upright position.
enum class Orientation { Default, RotatedLeft, RotatedRight, UpsideDown };

/// The machine that the player runs on.
class Device {
public:
    /// Tells whether the picture may follow the device into an orientation.
    using OrientationFilter = std::function<bool(Orientation)>;

    virtual ~Device() = default;

    virtual bool hasTouch() const = 0;
    /// A tablet or a phone, where the player is an installed application that has the screen to itself.
    virtual bool isHandheld() const = 0;

    /// Names the operating system and, on a tablet or phone, the model.
    virtual QString operatingSystem() const = 0;
    virtual QString runtimeVersion() const = 0;
    virtual QString runtimeMaker() const = 0;

    /// In the screen's own pixels.
    virtual QSize screenResolution() const = 0;

    virtual Orientation orientation() const = 0;
    virtual void setOrientation(Orientation orientation) = 0;
    /// From now on the picture turns with the device, where the filter allows it.
    virtual void followOrientation(OrientationFilter filter) = 0;
};

} // namespace tamo
