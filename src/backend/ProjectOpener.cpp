/*
 * Opens a project with two downloads through one loader: the version text beside it, then the
 * project itself. The loader's signals drive the sequence. Whether the version file arrives or
 * fails, its handler queues the project, and the project's outcome ends in finished(). The
 * download manager signals for other loaders too, so both handlers first check that the loader is
 * their own.
 */
#include "backend/ProjectOpener.h"

#include "core/Scheduler.h"
#include "model/TamoModel.h"

#include <algorithm>

namespace tamo {

namespace {

constexpr QLatin1StringView VERSION_ITEM{"tamoVersion"};
constexpr QLatin1StringView PROJECT_ITEM{"tamoXML"};

/// In English alone: only a project that has been read can ask for Hebrew.
constexpr QStringView OPEN_FAILED = u"The Wizlet could not be opened from %1\n%2";
constexpr QStringView NO_PROJECT = u"The file holds no project.";

// Cuts after the last separator of either kind: "a\b/c.xml" gives "a\b/". Without one both
// searches give -1, and left(0) is empty.
QString directoryOf(const QString& path)
{
    return path.left(std::max(path.lastIndexOf(u'/'), path.lastIndexOf(u'\\')) + 1);
}

} // namespace

ProjectOpener::ProjectOpener(TamoModel& tamoModel, DownloadManager& downloads, const Scheduler& scheduler)
    : m_tamoModel(tamoModel)
    , m_scheduler(scheduler)
    , m_fetcher(downloads.fetcher())
    , m_loader(downloads.loader(QStringLiteral("main")))
{
    connect(&downloads, &DownloadManager::itemLoaded, this, &ProjectOpener::onItemLoaded);
    connect(&downloads, &DownloadManager::itemFailed, this, &ProjectOpener::onItemFailed);
}

void ProjectOpener::open(const QString& tamoPath)
{
    m_tamoPath = tamoPath;
    m_tamoModel.saveRestore().tamoOpening(tamoPath);

    // The current time makes this request differ from earlier ones, so a cache that goes by
    // address does not answer with an old version file.
    const QString now = QString::number(m_scheduler.now().toMSecsSinceEpoch());
    const QString versionPath = directoryOf(tamoPath) + "version.txt" + CACHE_QUERY + now;
    // A single try will do, since the project is fetched even without a version.
    m_loader.add({.id = VERSION_ITEM, .path = versionPath, .priority = 10, .maxTries = 1});
    m_loader.start();
}

void ProjectOpener::onItemLoaded(const Loader& loader, const LoadingItem& item)
{
    if (&loader != &m_loader)
        return;
    if (item.id == VERSION_ITEM)
        onTamoVersionLoaded(QString::fromUtf8(item.content));
    else
        onTamoLoaded(item.content);
}

void ProjectOpener::onItemFailed(Loader& loader, const LoadingItem& item, const Error& error)
{
    if (&loader != &m_loader)
        return;
    loader.removeFailedItems();
    if (item.id == VERSION_ITEM) {
        // The last recorded version stands in for the one that could not be read. An empty one
        // counts as none.
        const QString stored = m_tamoModel.saveRestore().lastVersion().value_or(QString());
        fetchProject(stored.isEmpty() ? std::nullopt : std::optional(stored));
    } else {
        fail(error);
    }
}

void ProjectOpener::onTamoVersionLoaded(const QString& version)
{
    SavedState& savedState = m_tamoModel.saveRestore();
    // With nothing recorded the two differ as well, so a first version is also marked as new.
    if (savedState.lastVersion() != version) {
        savedState.setLastVersion(version);
        m_tamoModel.markLoadedNewVersion();
    }
    fetchProject(version);
}

void ProjectOpener::fetchProject(const std::optional<QString>& version)
{
    // Only a web path takes the query. The same version gives the same address again, which a
    // cache may answer.
    const QString query = version && isWebPath(m_tamoPath) ? CACHE_QUERY + versionToken(*version) : QString();
    m_loader.add({.id = PROJECT_ITEM, .path = m_tamoPath + query, .priority = 9});
}

void ProjectOpener::onTamoLoaded(const QByteArray& text)
{
    const auto xml = ProjectXml::parse(text);
    if (!xml)
        fail(xml.error());
    else if (!(*xml)->root().child("zone"))
        fail({NO_PROJECT.toString()}); // Such as the page with which a server asks for a login.
    else
        emit finished(OpenProject{*xml, directoryOf(m_tamoPath)});
}

void ProjectOpener::fail(const Error& reason)
{
    emit finished(Error{OPEN_FAILED.arg(m_fetcher.displayNameOf(m_tamoPath), reason.text)});
}

} // namespace tamo
