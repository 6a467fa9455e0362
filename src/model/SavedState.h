#pragma once

#include <QString>

#include <optional>

namespace tamo {

/// The state that is kept on the device between runs. Each save writes one piece of the model at once, and no
/// operation reports a failure.
class SavedState {
public:
    virtual ~SavedState() = default;

    /// Opens the store of the project at the path.
    virtual void tamoOpening(const QString& path) = 0;
    /// Restores the stored state onto the guide that has just been read.
    virtual void tamoOpened() = 0;

    /// The version text of the project, if one is known.
    virtual std::optional<QString> lastVersion() const = 0;
    virtual void setLastVersion(const QString& version) = 0;

    virtual void saveHistoryList() = 0;
    virtual void saveGlobalInfo() = 0;
    virtual void saveTamoInfo() = 0;
    virtual void saveStepInfo() = 0;
    virtual void saveFormInfo() = 0;
    virtual void saveStepVisitsLog() = 0;
    virtual void saveLinkClicksLog() = 0;
};

/// The version as it follows "?cache=" in an address: its first point becomes an underscore.
QString versionToken(QString version);

} // namespace tamo
