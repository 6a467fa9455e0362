#pragma once

#include "model/SavedState.h"
#include "platform/store/Store.h"

#include <QString>

#include <memory>
#include <optional>

namespace tamo {

class DownloadManager;
class PlaybackPM;
class TamoModel;

/// Keeps the player's state between runs, in one store for the device and one for each project.
/// Whatever cannot be opened, written or read is done without: the run goes on with what the model holds.
class SaveRestoreController final : public SavedState {
public:
    SaveRestoreController(TamoModel& model, const PlaybackPM& playback, DownloadManager& downloads,
                          Storage& storage);

    void tamoOpening(const QString& path) override;
    void tamoOpened() override;

    std::optional<QString> lastVersion() const override { return m_lastVersion; }
    void setLastVersion(const QString& version) override;

    void saveHistoryList() override;
    void saveGlobalInfo() override;
    void saveTamoInfo() override;
    void saveStepInfo() override;
    void saveFormInfo() override;
    void saveStepVisitsLog() override;
    void saveLinkClicksLog() override;

private:
    TamoModel& m_model;
    const PlaybackPM& m_playback;
    DownloadManager& m_downloads;
    Storage& m_storage;
    /// Both are null while they are not open.
    std::unique_ptr<Store> m_globalStore;
    std::unique_ptr<Store> m_projectStore;
    std::optional<QString> m_lastVersion = QString();
};

} // namespace tamo
