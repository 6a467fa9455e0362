#pragma once

#include "platform/picture/PictureFile.h"
#include "platform/worker/Decoder.h"

#include <QImage>

namespace tamo {

using PictureDecoder = Decoder<QImage>;
using SystemPictureDecoder = WorkerDecoder<QImage, decodePicture>;

} // namespace tamo
