/*
 * Stands in for the saved state of a model by keeping a list of call names and two plain values,
 * the path and the version. A test sets version and restore beforehand, lets the model run, then
 * compares takeCalls() with the order that it expects.
 */
#pragma once

#include "model/SavedState.h"

#include <functional>
#include <string>
#include <utility>
#include <vector>

namespace tamo {

/// Stores nothing, and writes down the names of the operations that are called.
class FakeSavedState final : public SavedState {
public:
    void tamoOpening(const QString& path) override
    {
        openedPath = path;
        m_calls.emplace_back("tamoOpening");
    }
    void tamoOpened() override
    {
        // The name is noted first, so saves that restore() sets off are listed after "tamoOpened".
        m_calls.emplace_back("tamoOpened");
        restore();
    }

    // Reading the version leaves no trace in the list; only setting it does.
    std::optional<QString> lastVersion() const override { return version; }
    void setLastVersion(const QString& newVersion) override
    {
        version = newVersion;
        m_calls.emplace_back("setLastVersion");
    }

    void saveHistoryList() override { m_calls.emplace_back("saveHistoryList"); }
    void saveGlobalInfo() override { m_calls.emplace_back("saveGlobalInfo"); }
    void saveTamoInfo() override { m_calls.emplace_back("saveTamoInfo"); }
    void saveStepInfo() override { m_calls.emplace_back("saveStepInfo"); }
    void saveFormInfo() override { m_calls.emplace_back("saveFormInfo"); }
    void saveStepVisitsLog() override { m_calls.emplace_back("saveStepVisitsLog"); }
    void saveLinkClicksLog() override { m_calls.emplace_back("saveLinkClicksLog"); }

    /// What has been called since the last time of asking.
    std::vector<std::string> takeCalls() { return std::exchange(m_calls, {}); }

    QString openedPath;
    // Empty, as if nothing had ever been saved, until the test or setLastVersion() fills it.
    std::optional<QString> version;
    /// Stands for the restoring.
    std::function<void()> restore = [] {};

private:
    std::vector<std::string> m_calls;
};

} // namespace tamo
