#pragma once

#include "platform/sound/Sound.h"

#include <QByteArray>
#include <QColor>
#include <QSize>

namespace tamo {

/// The file of a picture in one colour.
QByteArray pictureBytes(QSize size, QColor color = Qt::red, const char* format = "png");

/// The WAV file of a sound.
QByteArray waveBytes(const Sound& sound);

} // namespace tamo
