/*
 * Drives the opening of a project: the window's notice starts the open command, and the backend's
 * reply ends the loading state and then fills the model or shows an alert. A waiting path has to
 * be set before that notice, because onWindowReady looks for it only then.
 */
#include "views/window/PlayerWindowController.h"

#include "backend/IBackendConnectionDelegate.h"
#include "core/Assign.h"
#include "model/TamoModel.h"
#include "views/dialogs/PopupsController.h"
#include "views/window/PlayerWindowEvent.h"

#include <QStringList>

namespace tamo {

PlayerWindowController::PlayerWindowController(EventBus& bus, IBackendConnectionDelegate& backend,
                                               TamoModel& model, PopupsController& popups)
    : m_backend(backend)
    , m_model(model)
    , m_popups(popups)
{
    m_subscriptions +=
        bus.subscribe(PlayerWindowPMEvent::PM_CREATED, this, &PlayerWindowController::onWindowReady);
    m_subscriptions += bus.subscribe(BackendCommandResultEvent::OPEN_TAMO_RESULT, this,
                                     &PlayerWindowController::onOpenResult);
}

void PlayerWindowController::openTamo(const QString& path)
{
    QStringList history;
    for (const int stepId : m_model.stepHistoryList())
        history.append(QString::number(stepId));
    // The history belongs to the project being left, so it is sent before a new structure can
    // reach the model. Steps 4, 7 and 9 go out as "4,7,9".
    m_backend.closeTamo(history.join(u','), m_model.historyIndex());

    // The result may come before the command returns.
    setStructureLoading(true);
    m_backend.openTamo(path);
}

void PlayerWindowController::onWindowReady()
{
    m_backend.getPlayerSettings();
    if (m_filePathToOpen)
        openTamo(*m_filePathToOpen);
}

void PlayerWindowController::onOpenResult(const BackendCommandResultEvent::Reply& result)
{
    setStructureLoading(false);
    if (result.status != BackendResponseStatus::OK) {
        m_popups.showAlert(QStringLiteral("Zaviruz Evivar"), result.errorText.value_or(QString()));
        // A failed open leaves the model as it was.
        return;
    }
    // The directory goes in first, so that it is in place for whatever reacts to the new
    // structure.
    m_model.setProjectDirectory(result.path);
    m_model.parseStructure(*result.tamoStructure);
}

void PlayerWindowController::setStructureLoading(bool isLoading)
{
    if (assign(m_isStructureLoading, isLoading))
        emit isStructureLoadingChanged();
}

} // namespace tamo
