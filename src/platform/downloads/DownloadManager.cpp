/*
 * Keeps the loaders by name and decides which of the running ones may begin further items. Loaders
 * register through run() and leave through stop(), and both end by offering free connections to
 * the running loaders. While an urgent loader is set, only that one is served.
 */
#include "platform/downloads/DownloadManager.h"

#include <algorithm>
#include <utility>

namespace tamo {

DownloadManager::DownloadManager(HttpClient& http, PathResolver paths)
    : m_fetcher(http, std::move(paths))
{
}

Loader* DownloadManager::findLoader(const QString& name)
{
    return const_cast<Loader*>(std::as_const(*this).findLoader(name));
}

const Loader* DownloadManager::findLoader(const QString& name) const
{
    const auto found = m_loaders.find(name);
    return found == m_loaders.end() ? nullptr : &found->second;
}

Loader& DownloadManager::loader(const QString& name)
{
    // The map's nodes never move, so the pointers in m_running and m_urgent stay valid as loaders
    // are added.
    return m_loaders.try_emplace(name, *this, name).first->second;
}

QString DownloadManager::getCacheURL(const QString& path) const
{
    return m_versionString.isEmpty() ? path : path + CACHE_QUERY + m_versionString;
}

void DownloadManager::setUrgency(Loader& loader, Loader::Urgency urgency)
{
    if (urgency == Loader::Urgency::HighPriority)
        m_urgent = &loader;
    else if (m_urgent == &loader)
        m_urgent = nullptr;
}

void DownloadManager::run(Loader& loader)
{
    if (std::ranges::find(m_running, &loader) == m_running.end())
        m_running.push_back(&loader);
    fillConnections();
}

void DownloadManager::stop(Loader& loader)
{
    std::erase(m_running, &loader);
    // The urgency must go before the connections are filled, or the other loaders would stay held
    // back.
    setUrgency(loader, Loader::Urgency::Normal);
    fillConnections();
}

void DownloadManager::fillConnections()
{
    for (Loader* loader : m_running) {
        if (!m_urgent || loader == m_urgent)
            loader->fillConnections();
    }
}

} // namespace tamo
