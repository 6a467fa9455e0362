#pragma once

#include <QtGlobal>

struct mpv_handle;
struct mpv_stream_cb_info;

namespace tamo {

class DownloadBuffer;

/// Lets mpv read a download. It must outlive mpv, which may still cancel a stream that it has closed.
class MpvStream {
public:
    explicit MpvStream(DownloadBuffer& download);

    /// Gives the address under which mpv finds the stream from now on.
    const char* offerTo(mpv_handle& mpv);

private:
    static int open(void* stream, char* address, mpv_stream_cb_info* info);

    DownloadBuffer& m_download;
    qint64 m_offset = 0;
};

} // namespace tamo
