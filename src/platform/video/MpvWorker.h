#pragma once

#include <QUrl>

namespace tamo {

class DownloadBuffer;
class MpvChannel;

/// The whole life of one mpv, for a worker thread: starts it, plays the source, and destroys it once the
/// channel is closed. Any source but a local file is read from the download.
void runMpv(const QUrl& source, DownloadBuffer& download, MpvChannel& channel);

} // namespace tamo
