#pragma once

#include "backend/ItemLoadEvent.h"
#include "platform/downloads/DownloadManager.h"

#include <QObject>

#include <deque>
#include <optional>
#include <unordered_map>

namespace tamo {

class ElementsById;
class ProjectElement;
class ProjectXml;
class VideoCache;

/// Decides which step's media are downloaded, and when. It holds back: a request for a step, or the end of a
/// video's download, starts one loader at most, and a loader that completes starts no other.
class LoadBalancer final : public QObject {
    Q_OBJECT

public:
    LoadBalancer(DownloadManager& downloads, VideoCache& videoCache);

    /// Makes a loader for each step, registers the videos, and starts nothing.
    void createBackgroundQueue(const ProjectXml& xml, const QString& projectDirectory);
    /// Puts the step and the one after it first in line, and starts the first loader that has not finished.
    void createPriorityQueue(int stepId);

    /// Null for a step that has none.
    Loader* getLoaderForStep(int stepId) const;

signals:
    /// The file has been dropped from its loader, which completes without it.
    void loadFailed(const tamo::ItemLoadEvent::Failure& failure);

private:
    struct Step {
        Loader* loader;
        std::optional<int> nextStepId;
    };
    using Queue = std::deque<Loader*>;

    /// Fills the loader from the last element whose id is written as the step's. Null where there is none.
    Loader* makeLoader(int stepId, const ElementsById& elements, const QString& projectDirectory);
    void addItems(Loader& loader, ProjectElement parent, const QString& projectDirectory);
    /// Gives every video inside the element its item in the video cache.
    void registerVideos(ProjectElement parent, const QString& projectDirectory);
    void startNextLoaderInQueue();
    void onStageVideoBufferingStarted();
    void onItemFailed(Loader& loader, const LoadingItem& item, const Error& error);

    DownloadManager& m_downloads;
    VideoCache& m_videoCache;
    std::unordered_map<int, Step> m_steps;
    Queue m_backgroundQueue;
    Queue m_priorityQueue;
    Loader* m_currentStepLoader = nullptr;
};

} // namespace tamo
