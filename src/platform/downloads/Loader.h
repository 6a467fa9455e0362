#pragma once

#include "core/Subscription.h"
#include "platform/downloads/LoadingItem.h"

#include <list>

namespace tamo {

class DownloadManager;

/// A named queue of files. There is one for every step, so it is no QObject: its manager raises its notices.
class Loader {
public:
    /// How many of its items load at a time.
    static constexpr int CONNECTIONS = 4;

    enum class Urgency {
        Normal,
        /// The other loaders begin no further item until this one has finished or is paused.
        HighPriority,
    };

    Loader(DownloadManager& manager, QString name);
    Loader(const Loader&) = delete;
    Loader& operator=(const Loader&) = delete;

    const QString& name() const { return m_name; }

    /// In a loader that has been started and not paused, the item loads without a further start.
    void add(LoadingItem item);
    /// The item added last with that id, or null.
    const LoadingItem* getItem(QStringView id) const;
    /// Completes the loader if that leaves only loaded items.
    void removeFailedItems();

    /// Starts, or resumes after a pause. With nothing left to load, it completes inside the call.
    void start(Urgency urgency = Urgency::Normal);
    /// Aborts the items that are loading; they begin anew with the next start.
    void pauseAll();
    void pauseAllExceptItemsInLoader(const Loader* other);

    bool isRunning() const { return m_isStarted && !m_isFinished; }
    /// It has completed, and nothing has been added since.
    bool isFinished() const { return m_isFinished; }
    /// From 0 to 1, with every item weighing the same.
    double loadedFraction() const;

private:
    friend class DownloadManager;

    struct Entry {
        LoadingItem item;
        double fraction = 0;
        Subscription fetch;
    };

    void fillConnections();
    void load(Entry& entry);
    void onProgress(Entry& entry, const HttpProgress& progress);
    void onResult(Entry& entry, const Result<QByteArray>& result);
    void updateIsFinished();

    DownloadManager& m_manager;
    QString m_name;
    /// In the order of loading. A list, since a running fetch refers to its entry.
    std::list<Entry> m_entries;
    bool m_isStarted = false;
    bool m_isFinished = false;
};

} // namespace tamo
