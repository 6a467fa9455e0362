/*
 * Stands between the event bus and the backend. Calls go in as command records, and the backend's
 * signals come out as notices on the bus. A command that is served at once raises its notice
 * before the call here returns, so callers must be ready for the answer beforehand.
 */
#include "backend/BackendConnectionDelegate.h"

#include "backend/BackendCommandResultEvent.h"
#include "backend/BackendConnection.h"
#include "backend/BackendContentLoaderEvent.h"
#include "backend/ItemLoadEvent.h"
#include "core/EventBus.h"

namespace tamo {

BackendConnectionDelegate::BackendConnectionDelegate(EventBus& bus, BackendConnection& backend)
    : m_backend(backend)
{
    // The payload type is taken from the notice, and the signal's value is converted to it. The
    // inner lambda keeps references to the bus and the notice, so both must last as long as the
    // connection.
    const auto relay = [&]<typename Payload>(auto signal, const Notice<Payload>& notice) {
        connect(&backend, signal, this,
                [&bus, &notice](const auto& value) { bus.raise(notice, Payload{value}); });
    };
    relay(&BackendConnection::tamoOpened, BackendCommandResultEvent::OPEN_TAMO_RESULT);
    relay(&BackendConnection::progressStatusSet, BackendCommandResultEvent::SET_PROGRESS_STATUS);
    relay(&BackendConnection::stepMediaPreloaded, BackendCommandResultEvent::PRELOAD_STEP_MEDIA_RESULT);
    relay(&BackendConnection::contentProgressed, BackendContentLoaderEvent::PROGRESS);
    relay(&BackendConnection::contentCompleted, BackendContentLoaderEvent::COMPLETE);
    relay(&BackendConnection::itemLoadFailed, ItemLoadEvent::ITEM_LOAD_ERROR);
}

void BackendConnectionDelegate::openTamo(const QString& file)
{
    m_backend.sendCommand(Command::OpenTamo{file});
}

void BackendConnectionDelegate::preloadStepMedia(int id)
{
    m_backend.sendCommand(Command::PreloadStepMedia{id});
}

void BackendConnectionDelegate::setProgressStatus(int id, ProgressStatusType progressStatus)
{
    m_backend.sendCommand(Command::SetProgressStatus{id, progressStatus});
}

// Closing, asking for the settings and setting a field have no relayed reply, so nobody on the bus
// hears when they are done.
void BackendConnectionDelegate::closeTamo(const QString& stepHistoryList, int historyIndex)
{
    m_backend.sendCommand(Command::CloseTamo{stepHistoryList, historyIndex});
}

void BackendConnectionDelegate::getPlayerSettings()
{
    m_backend.sendCommand(Command::GetPlayerSettings{});
}

void BackendConnectionDelegate::setFieldValue(int id, const QString& value)
{
    m_backend.sendCommand(Command::SetFieldValue{id, value});
}

} // namespace tamo
