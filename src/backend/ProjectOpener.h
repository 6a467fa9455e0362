#pragma once

#include "core/Result.h"
#include "model/reader/ProjectXml.h"
#include "platform/downloads/DownloadManager.h"

#include <QObject>

#include <memory>
#include <optional>

namespace tamo {

class Scheduler;
class TamoModel;

struct OpenProject {
    std::shared_ptr<const ProjectXml> xml;
    /// With its separator, or empty for a bare file name.
    QString directory;
};

/// Fetches the version file beside a project, records a new version, then fetches and parses the project.
class ProjectOpener final : public QObject {
    Q_OBJECT

public:
    ProjectOpener(TamoModel& tamoModel, DownloadManager& downloads, const Scheduler& scheduler);

    /// Ends with finished(), never inside the call.
    void open(const QString& tamoPath);

signals:
    /// The error tells the user which file it was and what went wrong.
    void finished(const tamo::Result<tamo::OpenProject>& project);

private:
    void onItemLoaded(const Loader& loader, const LoadingItem& item);
    void onItemFailed(Loader& loader, const LoadingItem& item, const Error& error);
    void onTamoVersionLoaded(const QString& version);
    void fetchProject(const std::optional<QString>& version);
    void onTamoLoaded(const QByteArray& text);
    void fail(const Error& reason);

    TamoModel& m_tamoModel;
    const Scheduler& m_scheduler;
    const Fetcher& m_fetcher;
    Loader& m_loader;
    QString m_tamoPath;
};

} // namespace tamo
