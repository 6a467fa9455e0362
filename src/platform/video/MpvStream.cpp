#include "platform/video/MpvStream.h"

#include "platform/video/DownloadBuffer.h"

#include <mpv/stream_cb.h>

#include <cstdint>

namespace tamo {

namespace {

struct Stream {
    DownloadBuffer& download;
    qint64 offset = 0;
};

Stream& streamOf(void* cookie)
{
    return *static_cast<Stream*>(cookie);
}

std::int64_t readStream(void* cookie, char* destination, std::uint64_t size)
{
    Stream& stream = streamOf(cookie);
    const auto count = stream.download.read(stream.offset, {destination, size});
    stream.offset += count.value_or(0);
    return count.value_or(-1);
}

int openStream(void* download, char* /*address*/, mpv_stream_cb_info* info)
{
    *info = {
        .cookie = new Stream{*static_cast<DownloadBuffer*>(download)},
        .read_fn = readStream,
        .seek_fn = [](void* cookie, std::int64_t to) -> std::int64_t { return streamOf(cookie).offset = to; },
        .size_fn = [](void* cookie) -> std::int64_t {
            return streamOf(cookie).download.size().value_or(MPV_ERROR_UNSUPPORTED);
        },
        .close_fn = [](void* cookie) { delete &streamOf(cookie); },
        .cancel_fn = [](void* cookie) { streamOf(cookie).download.abort(); },
    };
    return 0;
}

} // namespace

const char* offerDownload(mpv_handle& mpv, DownloadBuffer& download)
{
    mpv_stream_cb_add_ro(&mpv, "download", &download, openStream);
    return "download://video";
}

} // namespace tamo
