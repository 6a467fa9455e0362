#include "backend/LoadBalancer.h"

#include "backend/VideoCache.h"
#include "model/reader/ProjectElement.h"
#include "model/reader/ProjectXml.h"

#include <pugixml.hpp>

#include <algorithm>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace tamo {

/// The elements by the text of their id, in which "07" is not 7. Of several with one id the last in the file
/// counts, whatever their kinds.
class ElementsById {
public:
    explicit ElementsById(ProjectElement root)
    {
        add(root);
        collect(root);
    }

    std::optional<ProjectElement> find(std::string_view id) const
    {
        const auto found = m_elements.find(id);
        return found == m_elements.end() ? std::nullopt : std::optional<ProjectElement>(found->second);
    }

private:
    void add(ProjectElement element)
    {
        if (element.has("id"))
            m_elements.insert_or_assign(element.raw("id"), element.node());
    }

    void collect(ProjectElement parent)
    {
        for (const ProjectElement child : parent.children()) {
            add(child);
            collect(child);
        }
    }

    std::unordered_map<std::string_view, pugi::xml_node> m_elements;
};

namespace {

/// Empty for an element that names no file.
QString mediaPathOf(ProjectElement element, const QString& projectDirectory)
{
    for (const char* attribute : {"filePath", "voiceFilePath", "icon"}) {
        if (element.has(attribute)) {
            const QString file = element.text(attribute);
            return file.isEmpty() ? QString() : projectDirectory + file;
        }
    }
    return {};
}

/// Steps inside steps included.
void collectSteps(ProjectElement parent, std::vector<ProjectElement>& steps)
{
    for (const ProjectElement child : parent.children()) {
        if (child.isNamed("step"))
            steps.push_back(child);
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
    // Also those of the steps that get no loader: the reader takes elements such as "Step" for steps too.
    registerVideos(xml.root(), projectDirectory);

    const ElementsById elements(xml.root());
    std::vector<ProjectElement> steps;
    collectSteps(xml.root(), steps);

    for (const ProjectElement step : steps) {
        const int id = step.id();
        if (m_steps.contains(id))
            continue;
        if (Loader* loader = makeLoader(id, elements, projectDirectory))
            m_backgroundQueue.push_back(loader);
    }

    // A next step may name an element of another kind, whose loader then holds the files inside it.
    std::vector<std::pair<int, int>> nextSteps;
    for (const auto& [id, step] : m_steps) {
        const std::optional<ProjectElement> element = elements.find(std::to_string(id));
        if (element && element->has("nextStepId") && elements.find(element->raw("nextStepId")))
            nextSteps.emplace_back(id, element->integer("nextStepId"));
    }
    for (const auto& [id, nextStepId] : nextSteps) {
        if (!m_steps.contains(nextStepId))
            makeLoader(nextStepId, elements, projectDirectory);
        m_steps.at(id).nextStepId = nextStepId;
    }
}

Loader* LoadBalancer::makeLoader(int stepId, const ElementsById& elements, const QString& projectDirectory)
{
    // A step whose id is written otherwise, such as "02", is not found by it. An empty loader would keep
    // the stage from its files, which it fetches by their paths where the step has no loader.
    const std::optional<ProjectElement> element = elements.find(std::to_string(stepId));
    if (!element)
        return nullptr;
    Loader& loader = m_downloads.loader(QString::number(stepId));
    addItems(loader, *element, projectDirectory);
    m_steps[stepId] = {&loader, std::nullopt};
    return &loader;
}

void LoadBalancer::addItems(Loader& loader, ProjectElement parent, const QString& projectDirectory)
{
    for (const ProjectElement element : parent.children()) {
        if (const QString path = mediaPathOf(element, projectDirectory); !path.isEmpty())
            loader.add(
                {.id = QString::number(element.id()), .path = path, .kind = LoadingItem::guessKind(path)});
        addItems(loader, element, projectDirectory);
    }
}

void LoadBalancer::registerVideos(ProjectElement parent, const QString& projectDirectory)
{
    for (const ProjectElement element : parent.children()) {
        const QString path = mediaPathOf(element, projectDirectory);
        if (!path.isEmpty() && LoadingItem::guessKind(path) == LoadingItem::Kind::Video)
            m_videoCache.getStreamingItem(element.id(), m_downloads.fetcher().urlOf(path));
        registerVideos(element, projectDirectory);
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
    // The priority queue may hold a next step's loader that the background queue does not.
    for (const Queue* queue : {&m_priorityQueue, &m_backgroundQueue}) {
        for (Loader* loader : *queue) {
            if (loader->isRunning())
                loader->pauseAllExceptItemsInLoader(m_currentStepLoader);
        }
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
