/*
 * Chunks are kept under the offset of their first byte, and a reader sleeps until its offset is
 * covered or loading has ended. One mutex guards all state, and each change to it wakes the
 * waiting readers.
 */
#include "platform/video/DownloadBuffer.h"

#include <algorithm>
#include <iterator>

namespace tamo {

void DownloadBuffer::append(const QByteArray& chunk, std::optional<qint64> bytesTotal)
{
    const std::scoped_lock lock(m_mutex);
    // An empty chunk does no harm: the next one has the same offset and replaces it.
    m_chunks[m_bytesLoaded] = chunk;
    m_bytesLoaded += chunk.size();
    m_bytesTotal = bytesTotal;
    m_changed.notify_all();
}

void DownloadBuffer::finish()
{
    const std::scoped_lock lock(m_mutex);
    m_bytesTotal = m_bytesLoaded;
    m_state = State::Finished;
    m_changed.notify_all();
}

void DownloadBuffer::abort()
{
    const std::scoped_lock lock(m_mutex);
    m_state = State::Aborted;
    m_changed.notify_all();
}

std::optional<qint64> DownloadBuffer::size() const
{
    const std::scoped_lock lock(m_mutex);
    return m_bytesTotal;
}

std::optional<qint64> DownloadBuffer::read(qint64 offset, std::span<char> destination) const
{
    std::unique_lock lock(m_mutex);
    m_changed.wait(lock, [&] { return offset < m_bytesLoaded || m_state != State::Loading; });
    if (m_state == State::Aborted || offset < 0)
        return std::nullopt;
    if (offset >= m_bytesLoaded)
        return 0;

    // With chunks of 100 and 50 bytes at 0 and 100, a read at 120 steps back to the second and
    // gets at most 100 + 50 - 120 = 30 bytes. A read never crosses into the next chunk.
    const auto& [start, chunk] = *std::prev(m_chunks.upper_bound(offset));
    const qint64 count = std::min<qint64>(start + chunk.size() - offset, std::ssize(destination));
    std::copy_n(chunk.constData() + (offset - start), count, destination.data());
    return count;
}

} // namespace tamo
