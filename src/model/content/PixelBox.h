#pragma once

namespace tamo {

/// A rectangle in the pixels of a media item. A value that the file garbles or leaves out may be not a
/// number.
struct PixelBox {
    double x = 0;
    double y = 0;
    double width = 0;
    double height = 0;
};

} // namespace tamo
