#pragma once

namespace tamo {

class Device;

namespace CustomRuntimeDPIProvider {

/// The density that the skins are drawn for.
inline constexpr int APPLICATION_DPI = 160;

/// The density that the device counts as having. The skins are scaled by its ratio to their own.
int runtimeDPI(const Device& device);

} // namespace CustomRuntimeDPIProvider

/// Turns a tablet or phone that is held upright to landscape, and keeps it there.
void keepInLandscape(Device& device);

} // namespace tamo
