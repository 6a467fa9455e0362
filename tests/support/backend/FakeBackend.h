#pragma once

#include "backend/IBackendConnectionDelegate.h"

#include <QStringList>

#include <functional>

namespace tamo {

/// Writes each command down as its name and arguments between blanks, such as "setProgressStatus 7
/// completed". It answers nothing by itself.
class FakeBackend final : public IBackendConnectionDelegate {
public:
    void openTamo(const QString& file) override;
    void preloadStepMedia(int id) override;
    void setProgressStatus(int id, ProgressStatusType progressStatus) override;
    void closeTamo(const QString& stepHistoryList, int historyIndex) override;
    void getPlayerSettings() override;
    void setFieldValue(int id, const QString& value) override;

    /// What has been sent since the last call.
    QStringList takeCommands();

    /// Called inside each preload, so that a test can answer it at once.
    std::function<void(int id)> onPreload;

private:
    QStringList m_commands;
};

} // namespace tamo
