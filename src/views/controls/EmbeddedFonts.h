#pragma once

#include <QString>

#include <functional>

namespace tamo::EmbeddedFonts {

/// Makes the families "quicksandFont", "hebrewFont" (each also with the suffix "NoCFF"), "myFont" and
/// "FbSpoilerEng" known to Qt, telling after each file how many of all their bytes have been read.
void load(const std::function<void(qint64 bytesLoaded, qint64 bytesTotal)>& onProgress = {});

/// The family in which to draw text for which a guide names one.
QString familyFor(const QString& requested);

} // namespace tamo::EmbeddedFonts
