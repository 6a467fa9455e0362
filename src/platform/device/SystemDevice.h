/*
 * Implements Device on top of Qt, with no state of its own except the object that ties the
 * screen's signal to this device's lifetime.
 */
#pragma once

#include "platform/device/Device.h"

#include <QObject>

namespace tamo {

/// The device as Qt sees it.
class SystemDevice final : public Device {
public:
    bool hasTouch() const override;
    bool isHandheld() const override;

    QString operatingSystem() const override;
    QString runtimeVersion() const override;
    QString runtimeMaker() const override;

    QSize screenResolution() const override;

    Orientation orientation() const override;
    void setOrientation(Orientation orientation) override;
    void followOrientation(OrientationFilter filter) override;

private:
    // Context of the orientation connection. Its destruction disconnects the handler, which
    // captures this.
    QObject m_screenListener;
};

} // namespace tamo
