#include "backend/LoadBalancer.h"

#include "backend/VideoCache.h"
#include "model/reader/ProjectElement.h"
#include "model/reader/ProjectXml.h"

#include <pugixml.hpp>

#include <algorithm>
#include <utility>
#include <vector>

namespace tamo {

namespace {

std::optional<int> nextStepIdOf(ProjectElement step)
{
    return step.has("nextStepId") ? std::optional(step.integer("nextStepId")) : std::nullopt;
}

/// Empty for an element that names no file.
QString filePathOf(ProjectElement element)
{
    for (const char* attribute : {"filePath", "voiceFilePath", "icon"}) {
        if (element.has(attribute))
            return element.text(attribute);
    }
    return {};
}

void collectSteps(ProjectElement parent, std::vector<ProjectElement>& steps)
{
    for (const ProjectElement child : parent.children()) {
        if (child.isNamed("step"))
            steps.push_back(child);
        else
            collectSteps(child, steps);
    }
}

/// Drops the finished loaders from the head of the queue and gives the first other, or null.
Loader* firstUnfinished(std::deque<Loader*>& queue)
{
    while (!queue.empty() && queue.front()->isFinished())
        queue.pop_front();
    return queue.empty() ? nullptr : queue.front();
}

} // namespace

LoadBalancer::LoadBalancer(DownloadManager& downloads, VideoCache& videoCache)
    : m_downloads(downloads)
    , m_videoCache(videoCache)
{
    connect(&downloads, &DownloadManager::itemFailed, this, &LoadBalancer::onItemFailed);
    connect(&videoCache, &VideoCache::onStageVideoBufferingStarted, this,
            &LoadBalancer::onStageVideoBufferingStarted);
    connect(&videoCache, &VideoCache::onStageVideoBufferingComplete, this,
            &LoadBalancer::startNextLoaderInQueue);
}

void LoadBalancer::createBackgroundQueue(const ProjectXml& xml, const QString& projectDirectory)
{
    std::vector<ProjectElement> steps;
    collectSteps(xml.root(), steps);

    // Of two steps with one id the later counts, as it does in the model.
    std::unordered_map<int, pugi::xml_node> stepsById;
    for (const ProjectElement step : steps)
        stepsById[step.id()] = step.node();

    for (const ProjectElement step : steps) {
        const int id = step.id();
        if (stepsById.at(id) != step.node())
            continue;
        Loader& loader = m_downloads.loader(QString::number(id));
        addItems(loader, step, projectDirectory);
        m_steps[id] = {&loader, nextStepIdOf(step)};
        m_backgroundQueue.push_back(&loader);
    }
}

void LoadBalancer::addItems(Loader& loader, ProjectElement parent, const QString& projectDirectory)
{
    for (const ProjectElement element : parent.children()) {
        if (const QString file = filePathOf(element); !file.isEmpty()) {
            const QString path = projectDirectory + file;
            const LoadingItem::Kind kind = LoadingItem::guessKind(path);
            if (kind == LoadingItem::Kind::Video)
                m_videoCache.getStreamingItem(element.id(), m_downloads.fetcher().urlOf(path));
            loader.add({.id = QString::number(element.id()), .path = path, .kind = kind});
        }
        addItems(loader, element, projectDirectory);
    }
}

void LoadBalancer::createPriorityQueue(int stepId)
{
    const auto found = m_steps.find(stepId);
    if (found == m_steps.end())
        return;
    const auto& [loader, nextStepId] = found->second;

    Queue queue{loader};
    if (Loader* next = nextStepId ? getLoaderForStep(*nextStepId) : nullptr; next && next != loader)
        queue.push_back(next);

    for (Loader* previous : std::exchange(m_priorityQueue, queue)) {
        if (std::ranges::find(queue, previous) == queue.end())
            previous->pauseAll();
    }
    m_currentStepLoader = loader;
    startNextLoaderInQueue();
}

Loader* LoadBalancer::getLoaderForStep(int stepId) const
{
    const auto found = m_steps.find(stepId);
    return found == m_steps.end() ? nullptr : found->second.loader;
}

void LoadBalancer::startNextLoaderInQueue()
{
    Loader* loader = firstUnfinished(m_priorityQueue);
    if (!loader)
        loader = firstUnfinished(m_backgroundQueue);
    if (loader)
        loader->start(loader == m_currentStepLoader ? Loader::Urgency::HighPriority
                                                    : Loader::Urgency::Normal);
}

void LoadBalancer::onStageVideoBufferingStarted()
{
    // Every loader that has not finished is still in this queue.
    for (Loader* loader : m_backgroundQueue) {
        if (loader->isRunning())
            loader->pauseAllExceptItemsInLoader(m_currentStepLoader);
    }
}

void LoadBalancer::onItemFailed(Loader& loader, const LoadingItem& item, const Error& error)
{
    if (&loader != getLoaderForStep(loader.name().toInt()))
        return; // The project's own files are the opener's concern.
    loader.removeFailedItems();
    emit loadFailed({.errorText = m_downloads.fetcher().displayNameOf(item.path) + ": " + error.text});
}

} // namespace tamo
