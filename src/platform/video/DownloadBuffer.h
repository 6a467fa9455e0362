#pragma once

#include <QByteArray>

#include <condition_variable>
#include <map>
#include <mutex>
#include <optional>
#include <span>

namespace tamo {

/// A download that one thread fills while another reads it like a file.
class DownloadBuffer {
public:
    void append(const QByteArray& chunk, std::optional<qint64> bytesTotal);
    /// All bytes have arrived.
    void finish();
    /// Makes every read fail from now on, also one that is waiting.
    void abort();

    /// None while it is not known.
    std::optional<qint64> size() const;
    /// Waits until there is something at the offset, and gives the number of bytes read: 0 at the end, none
    /// once aborted.
    std::optional<qint64> read(qint64 offset, std::span<char> destination) const;

private:
    enum class State { Loading, Finished, Aborted };

    mutable std::mutex m_mutex;
    mutable std::condition_variable m_changed;
    /// By their offsets. One growing array would be copied again and again, on the UI thread.
    std::map<qint64, QByteArray> m_chunks;
    qint64 m_bytesLoaded = 0;
    std::optional<qint64> m_bytesTotal;
    State m_state = State::Loading;
};

} // namespace tamo
