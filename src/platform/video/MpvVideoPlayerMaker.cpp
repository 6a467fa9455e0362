#include "platform/video/MpvVideoPlayerMaker.h"

#include "platform/video/MpvVideoPlayer.h"

#include <climits>
#include <clocale>

#ifdef __GLIBC__
#include <malloc.h>
#endif

namespace tamo {

MpvVideoPlayerMaker::MpvVideoPlayerMaker(Scheduler& scheduler, HttpClient& http)
    : m_scheduler(scheduler)
    , m_http(http)
{
    // mpv refuses to start with any other decimal point, and the application object has set the user's.
    std::setlocale(LC_NUMERIC, "C");
#ifdef __GLIBC__
    // Each video brings many short-lived threads. With an arena each, the process grows to a gigabyte.
    mallopt(M_ARENA_MAX, 2);
#endif
    // A worker is taken for as long as its player lives, so none may have to wait for another.
    m_workers.setMaxThreadCount(INT_MAX);
}

std::unique_ptr<VideoPlayer> MpvVideoPlayerMaker::makePlayer()
{
    return std::make_unique<MpvVideoPlayer>(m_scheduler, m_http, m_workers, m_shutdown.get_token());
}

} // namespace tamo
