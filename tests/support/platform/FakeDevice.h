#pragma once

#include "platform/device/Device.h"

namespace tamo {

/// A device that is whatever the test makes it: a desktop without touch at first.
class FakeDevice final : public Device {
public:
    bool hasTouch() const override { return touch; }
    bool isHandheld() const override { return handheld; }

    QString operatingSystem() const override { return system; }
    QString runtimeVersion() const override { return QStringLiteral("Runtime 1"); }
    QString runtimeMaker() const override { return QStringLiteral("Maker"); }

    QSize screenResolution() const override { return resolution; }

    Orientation orientation() const override { return currentOrientation; }
    void setOrientation(Orientation orientation) override { currentOrientation = orientation; }
    void followOrientation(OrientationFilter filter) override { m_filter = std::move(filter); }

    /// The user turns the device; the picture follows unless the player refuses.
    void turn(Orientation orientation);

    bool touch = false;
    bool handheld = false;
    QString system = QStringLiteral("Linux");
    QSize resolution{1920, 1080};
    Orientation currentOrientation = Orientation::Default;

private:
    OrientationFilter m_filter;
};

} // namespace tamo
