#pragma once

#include "core/Result.h"

#include <QByteArray>
#include <QImage>

// The pictures of a guide are outside input, so only plain raster formats are read: PNG, JPEG, GIF and BMP,
// told by their content.

namespace tamo {

/// Tells whether the bytes begin like a picture that is not too large to decode.
/// It decodes no pixels, so it is quick enough for the UI thread.
Result<> checkPicture(const QByteArray& bytes);

/// Gives the picture in a pixel format that is drawn without conversion. Slow: see PictureDecoder.
Result<QImage> decodePicture(const QByteArray& bytes);

} // namespace tamo
