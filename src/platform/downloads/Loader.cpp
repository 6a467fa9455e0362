/*
 * Runs one queue of items through the states Waiting, Loading and then Loaded or Failed. Starting
 * registers the loader with its manager, which calls back fillConnections() to begin waiting
 * items. Each result frees a connection, is announced through the manager's signals and may
 * complete the loader. Pausing puts loading items back to Waiting, and adding an item reopens a
 * finished loader.
 */
#include "platform/downloads/Loader.h"

#include "platform/downloads/DownloadManager.h"
#include "platform/picture/PictureFile.h"

#include <algorithm>
#include <utility>

namespace tamo {

namespace {

using Status = LoadingItem::Status;

auto hasStatus(Status status)
{
    return [status](const auto& entry) { return entry.item.status == status; };
}

Result<> check(LoadingItem::Kind kind, const Result<QByteArray>& fetched)
{
    if (!fetched)
        return fetched.error();
    // Bytes that arrive but are no acceptable picture fail the item at once: the fetcher repeats
    // only failed requests.
    return kind == LoadingItem::Kind::Picture ? checkPicture(*fetched) : Result<>();
}

} // namespace

Loader::Loader(DownloadManager& manager, QString name)
    : m_manager(manager)
    , m_name(std::move(name))
{
}

void Loader::add(LoadingItem item)
{
    // A video is not fetched here. It counts as loaded from the start, with the content it came
    // with.
    if (item.kind == LoadingItem::Kind::Video)
        item.status = Status::Loaded;
    // Searching from the back keeps equal priorities in the order they were added: a new 3 in 5,
    // 3, 3, 1 goes just before the 1. With no match, base() is the front of the list.
    const auto before = std::find_if(m_entries.rbegin(), m_entries.rend(), [&](const Entry& entry) {
        return entry.item.priority >= item.priority;
    });
    m_entries.insert(before.base(), {std::move(item)});
    m_isFinished = false;
    if (m_isStarted) {
        m_manager.run(*this);
        // A video may leave nothing to wait for, and then no result would arrive to trigger
        // completion.
        updateIsFinished();
    }
}

const LoadingItem* Loader::getItem(QStringView id) const
{
    const auto found = std::find_if(m_entries.rbegin(), m_entries.rend(),
                                    [id](const Entry& entry) { return entry.item.id == id; });
    return found == m_entries.rend() ? nullptr : &found->item;
}

void Loader::removeFailedItems()
{
    if (m_entries.remove_if(hasStatus(Status::Failed)) > 0)
        updateIsFinished();
}

void Loader::start(Urgency urgency)
{
    // Set even when finished, so that items added later load by themselves.
    m_isStarted = true;
    if (m_isFinished)
        return;
    // Comes before run(), which fills connections at once and already heeds the urgency.
    m_manager.setUrgency(*this, urgency);
    m_manager.run(*this);
    updateIsFinished();
}

void Loader::pauseAll()
{
    m_isStarted = false;
    for (Entry& entry : m_entries) {
        if (entry.item.status == Status::Loading) {
            entry.fetch.cancel();
            entry.fraction = 0;
            entry.item.status = Status::Waiting;
        }
    }
    // Comes last, as it passes the freed connections to the other running loaders. Loaded and
    // failed items keep their state.
    m_manager.stop(*this);
}

void Loader::pauseAllExceptItemsInLoader(const Loader* other)
{
    // No item belongs to two loaders.
    if (other != this)
        pauseAll();
}

double Loader::loadedFraction() const
{
    double sum = 0;
    // Two loaded items, one at half and one waiting give 2.5 / 4 = 0.625. An empty loader counts
    // as complete.
    for (const Entry& entry : m_entries)
        sum += entry.item.status == Status::Loaded ? 1 : entry.fraction;
    return m_entries.empty() ? 1 : sum / static_cast<double>(m_entries.size());
}

void Loader::fillConnections()
{
    auto loading = std::ranges::count_if(m_entries, hasStatus(Status::Loading));
    for (Entry& entry : m_entries) {
        // The count rises only for waiting items, as && skips it for the others. With two loading
        // and five waiting, two more begin.
        if (entry.item.status == Status::Waiting && loading++ < CONNECTIONS)
            load(entry);
    }
}

void Loader::load(Entry& entry)
{
    entry.item.status = Status::Loading;
    entry.fetch = m_manager.fetcher().fetch(
        entry.item.path, std::bind_front(&Loader::onResult, this, std::ref(entry)), entry.item.maxTries,
        std::bind_front(&Loader::onProgress, this, std::ref(entry)));
}

void Loader::onProgress(Entry& entry, const HttpProgress& progress)
{
    // The last bytes are announced with the result.
    if (progress.bytesLoaded >= progress.bytesTotal.value_or(0))
        return;
    entry.fraction = static_cast<double>(progress.bytesLoaded) / static_cast<double>(*progress.bytesTotal);
    emit m_manager.progressed(*this);
}

void Loader::onResult(Entry& entry, const Result<QByteArray>& result)
{
    const Result<> outcome = check(entry.item.kind, result);
    entry.item.status = outcome ? Status::Loaded : Status::Failed;
    if (outcome)
        entry.item.content = *result;
    entry.fetch.cancel();
    // The status is already updated, so this item no longer occupies a connection and the next can
    // begin before listeners are called.
    m_manager.run(*this);

    // A copy, since a listener may remove the entry.
    const LoadingItem item = entry.item;
    if (!outcome) {
        emit m_manager.itemFailed(*this, item, outcome.error());
        // A failed item rules out completion; removeFailedItems() makes that check once it is
        // gone.
        return;
    }
    emit m_manager.progressed(*this);
    emit m_manager.itemLoaded(*this, item);
    updateIsFinished();
}

void Loader::updateIsFinished()
{
    if (m_isFinished || !std::ranges::all_of(m_entries, hasStatus(Status::Loaded)))
        return;
    // Set before stop() and the signal, so that a listener calling back in does not complete the
    // loader a second time.
    m_isFinished = true;
    m_manager.stop(*this);
    emit m_manager.completed(*this);
}

} // namespace tamo
