#pragma once

#include "backend/BackendCommand.h"
#include "backend/BackendCommandResultEvent.h"
#include "backend/ItemLoadEvent.h"
#include "backend/LoadBalancer.h"
#include "backend/ProjectOpener.h"
#include "backend/SoleInstance.h"

#include <QObject>

#include <deque>
#include <optional>

namespace tamo {

/// The backend inside the player. It serves commands one at a time, in the order in which they were sent.
class BackendConnection final : public QObject, public SoleInstance<BackendConnection> {
    Q_OBJECT

public:
    using Reply = BackendCommandResultEvent::Reply;

    BackendConnection(TamoModel& tamoModel, DownloadManager& downloads, VideoCache& videoCache,
                      const Scheduler& scheduler);

    /// The reply may come inside the call. A preload takes the place of one that is last in the queue.
    void sendCommand(BackendCommand command);

signals:
    // The replies. The answered command has left the queue, so a listener may send the next.
    void tamoOpened(const tamo::BackendCommandResultEvent::Reply& reply);
    void progressStatusSet(const tamo::BackendCommandResultEvent::Reply& reply);
    void stepMediaPreloaded(const tamo::BackendCommandResultEvent::Reply& reply);

    // Only about the step whose preload is being served.
    void contentProgressed(const tamo::Loader* loader);
    void contentCompleted(const tamo::Loader* loader);

    void itemLoadFailed(const tamo::ItemLoadEvent::Failure& failure);

private:
    void serveHead();
    void serve(const Command::OpenTamo& command);
    void serve(const Command::CloseTamo&) { complete(); }
    void serve(const Command::GetPlayerSettings&) { complete(); }
    void serve(const Command::SetProgressStatus&);
    void serve(const Command::SetFieldValue&);
    void serve(const Command::PreloadStepMedia& command);

    void complete();
    void completeWith(void (BackendConnection::*signal)(const Reply&), const Reply& reply);
    void removeHead();
    void serveNext();

    void onProjectFetched(const Result<OpenProject>& project);
    void answerOpen();
    bool isRequested(const Loader& loader) const;
    void answerPreload();

    TamoModel& m_tamoModel;
    ProjectOpener m_opener;
    LoadBalancer m_balancer;

    std::deque<BackendCommand> m_queue;
    bool m_isHeadInFlight = false;
    std::optional<OpenProject> m_project;
    std::optional<int> m_requestedStepId;
};

} // namespace tamo
