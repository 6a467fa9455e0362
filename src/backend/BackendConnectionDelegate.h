#pragma once

#include "backend/IBackendConnectionDelegate.h"

#include <QObject>

namespace tamo {

class BackendConnection;
class EventBus;

/// Hands the commands to the backend, and puts what the backend says on the bus.
class BackendConnectionDelegate final : public QObject, public IBackendConnectionDelegate {
public:
    BackendConnectionDelegate(EventBus& bus, BackendConnection& backend);

    void openTamo(const QString& file) override;
    void preloadStepMedia(int id) override;
    void setProgressStatus(int id, ProgressStatusType progressStatus) override;
    void closeTamo(const QString& stepHistoryList, int historyIndex) override;
    void getPlayerSettings() override;
    void setFieldValue(int id, const QString& value) override;

private:
    BackendConnection& m_backend;
};

} // namespace tamo
