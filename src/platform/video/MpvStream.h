#pragma once

struct mpv_handle;

namespace tamo {

class DownloadBuffer;

/// Lets mpv read a download, and gives the address under which it finds it. The download outlives mpv.
const char* offerDownload(mpv_handle& mpv, DownloadBuffer& download);

} // namespace tamo
