/*
 * Lets mpv read a DownloadBuffer as a stream of its own protocol. mpv calls back with the
 * MpvStream as cookie, which holds the reading position, so the stream must outlive mpv's use of
 * it.
 */
#include "platform/video/MpvStream.h"

#include "platform/video/DownloadBuffer.h"
#include "platform/video/MpvLibrary.h"

#include <cstdint>

namespace tamo {

namespace {

MpvStream& streamOf(void* cookie)
{
    return *static_cast<MpvStream*>(cookie);
}

} // namespace

MpvStream::MpvStream(DownloadBuffer& download)
    : m_download(download)
{
}

const char* MpvStream::offerTo(mpv_handle& mpv)
{
    mpvLibrary()->streamCbAddRo(&mpv, "download", this, open);
    return "download://video";
}

int MpvStream::open(void* stream, char* /*address*/, mpv_stream_cb_info* info)
{
    info->cookie = stream;
    info->read_fn = [](void* cookie, char* destination, std::uint64_t size) -> std::int64_t {
        MpvStream& self = streamOf(cookie);
        // This blocks until the download reaches the offset. An aborted download gives -1, which
        // mpv takes as an error, while 0 means the end.
        const auto count = self.m_download.read(self.m_offset, {destination, size});
        self.m_offset += count.value_or(0);
        return count.value_or(-1);
    };
    // Only moves the position, even past what has arrived; the next read does the waiting.
    info->seek_fn = [](void* cookie, std::int64_t offset) -> std::int64_t {
        return streamOf(cookie).m_offset = offset;
    };
    info->size_fn = [](void* cookie) -> std::int64_t {
        return streamOf(cookie).m_download.size().value_or(MPV_ERROR_UNSUPPORTED);
    };
    info->cancel_fn = [](void* cookie) { streamOf(cookie).m_download.abort(); };
    // Rewinds, so that opening the stream again starts at the first byte.
    info->close_fn = [](void* cookie) { streamOf(cookie).m_offset = 0; };
    return 0;
}

} // namespace tamo
