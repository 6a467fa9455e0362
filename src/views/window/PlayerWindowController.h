#pragma once

#include "backend/BackendCommandResultEvent.h"

#include <QObject>

#include <optional>

namespace tamo {

class IBackendConnectionDelegate;
class PopupsController;
class TamoModel;

/// Opens the waiting project once the window is there, and hands it to the model.
class PlayerWindowController : public QObject {
    Q_OBJECT

public:
    PlayerWindowController(EventBus& bus, IBackendConnectionDelegate& backend, TamoModel& model,
                           PopupsController& popups);

    void setFilePathToOpen(const QString& path) { m_filePathToOpen = path; }
    void openTamo(const QString& path);

    /// From the open command until its result.
    bool isStructureLoading() const { return m_isStructureLoading; }

signals:
    void isStructureLoadingChanged();

private:
    void onWindowReady();
    void onOpenResult(const BackendCommandResultEvent::Reply& result);
    void setStructureLoading(bool isLoading);

    IBackendConnectionDelegate& m_backend;
    TamoModel& m_model;
    PopupsController& m_popups;
    std::optional<QString> m_filePathToOpen;
    bool m_isStructureLoading = false;
    Subscriptions m_subscriptions;
};

} // namespace tamo
