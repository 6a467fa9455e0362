#pragma once

#include "core/Scheduler.h"

#include <QImage>
#include <QSize>
#include <QString>

#include <condition_variable>
#include <functional>
#include <mutex>
#include <optional>

namespace tamo {

/// What a player wants of mpv. Only the latest wishes count, so nothing piles up behind a slow worker.
struct MpvWishes {
    bool isRunning = false;
    bool isMuted = false;
    double volume = 1;
    Milliseconds bufferTime{0};
    QSize shownSize;
    /// Grows by one with each seek.
    int seekNumber = 0;
    Milliseconds seekTarget{0};
};

/// What mpv has last told about itself.
struct MpvStatus {
    Milliseconds duration{0};
    Milliseconds position{0};
    Milliseconds bufferLength{0};
    bool isPausedForCache = false;
    bool isAtEnd = false;
    /// The seek that the position belongs to: 0 for the start of the video, -1 before that is reached.
    int seekNumber = -1;
    QImage frame;
    std::optional<QString> error;
};

/// All that passes between a player on the UI thread and its worker. Each of them may be the last to go.
class MpvChannel {
public:
    /// The function is called on the worker, once for any number of changes that have not been taken yet.
    explicit MpvChannel(std::function<void()> statusChanged);

    void sendWishes(const MpvWishes& wishes);
    MpvStatus takeStatus();
    /// Ends the worker. No change of status is announced after this.
    void close();

    /// For the worker: waits until there is something to do, and gives none once the channel is closed.
    std::optional<MpvWishes> waitForWork();
    void sendStatus(const MpvStatus& status);
    /// For mpv's callbacks, which take the channel as their context.
    static void wakeWorker(void* channel);

private:
    std::mutex m_mutex;
    std::condition_variable m_workArrived;
    std::function<void()> m_statusChanged;
    MpvWishes m_wishes;
    MpvStatus m_status;
    bool m_hasWork = true;
    bool m_isAnnounced = false;
    bool m_isClosed = false;
};

} // namespace tamo
