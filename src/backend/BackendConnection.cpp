/*
 * Serves a queue whose front command stays in place until it is answered. Opening a project and
 * preloading a step may finish later, through signals of the opener and the download manager; the
 * other commands finish at once. Each finish removes the front, emits the reply if the command has
 * one, and then serves the next. Listeners may send commands from inside a reply, so the order of
 * these steps matters.
 */
#include "backend/BackendConnection.h"

#include "model/TamoModel.h"

#include <utility>

namespace tamo {

namespace {

bool isPreload(const BackendCommand& command)
{
    return std::holds_alternative<Command::PreloadStepMedia>(command);
}

} // namespace

BackendConnection::BackendConnection(TamoModel& tamoModel, DownloadManager& downloads, VideoCache& videoCache,
                                     const Scheduler& scheduler)
    : SoleInstance("Error: BackendConnection instantiation failed. "
                   "Use static property instance instead of new BackendConnection().")
    , m_tamoModel(tamoModel)
    , m_opener(tamoModel, downloads, scheduler)
    , m_balancer(downloads, videoCache)
{
    connect(&m_opener, &ProjectOpener::finished, this, &BackendConnection::onProjectFetched);
    connect(&m_balancer, &LoadBalancer::loadFailed, this, &BackendConnection::itemLoadFailed);
    connect(&downloads, &DownloadManager::progressed, this, [this](const Loader& loader) {
        if (isRequested(loader))
            emit contentProgressed(&loader);
    });
    connect(&downloads, &DownloadManager::completed, this, [this](const Loader& loader) {
        if (isRequested(loader))
            answerPreload();
    });
}

void BackendConnection::sendCommand(BackendCommand command)
{
    // The preload replaced may be the one in flight. With only step 5 queued, a request for step 7
    // removes it, is served at once, and step 5 gets no reply.
    if (isPreload(command) && !m_queue.empty() && isPreload(m_queue.back()))
        m_queue.pop_back();
    m_queue.push_back(std::move(command));
    if (m_queue.size() == 1)
        serveHead();
}

void BackendConnection::serveHead()
{
    m_isHeadInFlight = true;
    // A copy, since serving may take the command out of the queue.
    std::visit([this](const auto& command) { serve(command); }, BackendCommand(m_queue.front()));
}

void BackendConnection::serve(const Command::OpenTamo& command)
{
    // An open project answers every later open, whatever file that names. After a failure
    // m_project is still empty, so the next open tries again.
    if (m_project)
        answerOpen();
    else
        m_opener.open(command.file);
}

void BackendConnection::serve(const Command::SetProgressStatus&)
{
    // The statuses live in the model, which the sender updates.
    completeWith(&BackendConnection::progressStatusSet, {});
}

void BackendConnection::serve(const Command::SetFieldValue&)
{
    m_tamoModel.saveRestore().saveFormInfo();
    complete();
}

void BackendConnection::serve(const Command::PreloadStepMedia& command)
{
    m_requestedStepId = command.id;
    const Loader* loader = m_balancer.getLoaderForStep(command.id);
    // Read before the priority queue is made. Should the loader complete inside that call, the
    // signal has already answered, and a later test would answer twice. A step without a loader
    // counts as loaded.
    const bool isLoaded = !loader || loader->isFinished();
    m_balancer.createPriorityQueue(command.id);
    if (isLoaded)
        answerPreload();
}

void BackendConnection::complete()
{
    removeHead();
    serveNext();
}

void BackendConnection::completeWith(void (BackendConnection::*signal)(const Reply&), const Reply& reply)
{
    removeHead();
    emit(this->*signal)(reply);
    serveNext();
}

void BackendConnection::removeHead()
{
    m_queue.pop_front();
    m_isHeadInFlight = false;
}

void BackendConnection::serveNext()
{
    // A listener may have sent a command into the empty queue during the reply, which is then
    // being served already; the flag keeps it from being served twice.
    if (!m_queue.empty() && !m_isHeadInFlight)
        serveHead();
}

void BackendConnection::onProjectFetched(const Result<OpenProject>& project)
{
    if (!project) {
        completeWith(&BackendConnection::tamoOpened,
                     {.status = BackendResponseStatus::ERROR, .errorText = project.error().text});
        return;
    }
    m_project = *project;
    // The first preload comes from inside the reply, and must find its loader.
    m_balancer.createBackgroundQueue(*project->xml, project->directory);
    answerOpen();
}

void BackendConnection::answerOpen()
{
    completeWith(&BackendConnection::tamoOpened,
                 {.tamoStructure = m_project->xml, .path = m_project->directory});
}

bool BackendConnection::isRequested(const Loader& loader) const
{
    // Compared by address, so a step without a loader matches none, and neither does any loader
    // while no preload is being served.
    return m_requestedStepId && &loader == m_balancer.getLoaderForStep(*m_requestedStepId);
}

void BackendConnection::answerPreload()
{
    const int stepId = *m_requestedStepId;
    emit contentCompleted(m_balancer.getLoaderForStep(stepId));
    // The queue then holds the new request in front, and completing here would remove that one. An
    // empty m_requestedStepId differs too, which covers a new request that was answered inside the
    // signal.
    if (m_requestedStepId != stepId)
        return; // A listener has asked for another step in its place.

    // Closed first, since the reply may lead to the next request.
    m_requestedStepId.reset();
    completeWith(&BackendConnection::stepMediaPreloaded, {.id = stepId});
}

} // namespace tamo
