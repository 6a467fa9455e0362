#pragma once

#include "platform/downloads/Fetcher.h"
#include "platform/downloads/Loader.h"

#include <QObject>

#include <unordered_map>
#include <vector>

namespace tamo {

/// Owns the loaders of the running player, which keep what they have loaded, and raises their notices.
class DownloadManager final : public QObject {
    Q_OBJECT

public:
    DownloadManager(HttpClient& http, PathResolver paths);

    /// The loader of that name, or null. A step's loader is named by the step's id in decimal.
    Loader* findLoader(const QString& name);
    const Loader* findLoader(const QString& name) const;
    /// The loader of that name, made if there is none yet.
    Loader& loader(const QString& name);

    /// For a file that belongs to no loader.
    const Fetcher& fetcher() const { return m_fetcher; }

    /// The token of the project's version.
    const QString& versionString() const { return m_versionString; }
    void setVersionString(const QString& versionString) { m_versionString = versionString; }
    /// The path marked with that token, if there is one.
    QString getCacheURL(const QString& path) const;

signals:
    void progressed(tamo::Loader& loader);
    void itemLoaded(tamo::Loader& loader, const tamo::LoadingItem& item);
    /// After the item's last try. It holds up its loader until it is removed.
    void itemFailed(tamo::Loader& loader, const tamo::LoadingItem& item, const tamo::Error& error);
    void completed(tamo::Loader& loader);

private:
    friend class Loader;

    void setUrgency(Loader& loader, Loader::Urgency urgency);
    void run(Loader& loader);
    void stop(Loader& loader);
    void fillConnections();

    Fetcher m_fetcher;
    QString m_versionString;
    std::unordered_map<QString, Loader> m_loaders;
    std::vector<Loader*> m_running;
    /// The running loader that holds the others back, if any.
    Loader* m_urgent = nullptr;
};

} // namespace tamo
