/*
 * Derives the density of the skins and the landscape lock from the device's system name, screen
 * size and orientation. One portrait test, made before the device is turned, decides both the
 * first turn and which later orientations are accepted.
 */
#include "app/ScreenRules.h"

#include "platform/device/Device.h"

#include <algorithm>

namespace tamo {

namespace {

bool isIPad(const Device& device)
{
    return device.operatingSystem().contains(u"iPad");
}

bool isRotated(Orientation orientation)
{
    return orientation == Orientation::RotatedLeft || orientation == Orientation::RotatedRight;
}

bool isInPortrait(const Device& device)
{
    const QSize screen = device.screenResolution();
    // The sides are compared the other way round on a rotated screen, so 1280 x 800 at RotatedLeft
    // looks upright just as 800 x 1280 does unrotated.
    const bool looksUpright =
        isRotated(device.orientation()) ? screen.width() > screen.height() : screen.width() < screen.height();
    return looksUpright != isIPad(device);
}

} // namespace

int CustomRuntimeDPIProvider::runtimeDPI(const Device& device)
{
    const QSize screen = device.screenResolution();
    // The long side must exceed 2000: an iPad of 2048 x 1536 gets 240, which scales the skins by
    // 240 / 160 = 1.5.
    return isIPad(device) && std::max(screen.width(), screen.height()) > 2000 ? 240 : APPLICATION_DPI;
}

void keepInLandscape(Device& device)
{
    if (!device.isHandheld() || device.operatingSystem().contains(u"iPad1"))
        return;

    const bool wasInPortrait = isInPortrait(device);
    const bool mustTurn = wasInPortrait && device.orientation() != Orientation::RotatedLeft;
    device.setOrientation(mustTurn ? Orientation::RotatedRight : device.orientation());
    device.followOrientation([wasInPortrait](Orientation next) { return !wasInPortrait || isRotated(next); });
}

} // namespace tamo
