#pragma once

#include <QByteArray>

namespace tamo::guide {

/// The project file of a guide as an author might write it, about 900 bytes to a step, for benchmarks.
///
/// The steps have the ids 1 to stepCount, rounded up to whole chapters of ten, and the last is the end
/// screen. In each chapter the fourth step offers a choice of two branches (the fifth and sixth), the seventh
/// a help topic (the eighth) and the ninth a form. Media are "media/<id>.png" and "media/<id>.mp3"; none
/// exists.
QByteArray largeGuide(int stepCount);

} // namespace tamo::guide
