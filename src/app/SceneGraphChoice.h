#pragma once

#include <QByteArrayView>

namespace tamo {

/// Whether OpenGL with this renderer name is drawn by the processor, as Mesa's llvmpipe and softpipe are.
bool isSoftwareRasteriser(QByteArrayView renderer);

/// Lets Qt Quick draw with its own software renderer where the only OpenGL is drawn by the processor: on such
/// a machine it costs a fraction of what the same frames cost through OpenGL, since the skins use no shader
/// effects. Must come after the application object and before the first window. A backend chosen in the
/// environment holds.
void chooseSceneGraphBackend();

} // namespace tamo
