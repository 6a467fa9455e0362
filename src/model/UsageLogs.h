#pragma once

#include "model/Records.h"

#include <vector>

namespace tamo {

class Scheduler;
class StepVO;
struct Project;

/// The step visits and link clicks that the analytics service has not taken yet, oldest first.
class UsageLogs {
public:
    /// What an arrival at a step brought about.
    struct Arrival {
        bool changedLog = false;
        bool stopsTimer = false;
        bool startsTimer = false;
    };

    UsageLogs(const Scheduler& scheduler, QString os);

    const std::vector<StepVisit>& visits() const { return m_visits; }
    void setVisits(std::vector<StepVisit> visits);
    Arrival arriveAt(const StepVO& step, const Project& project);
    bool stampOpenVisit();
    void erase(const std::vector<StepVisit>& visits);

    const std::vector<LinkClick>& linkClicks() const { return m_linkClicks; }
    void setLinkClicks(std::vector<LinkClick> clicks);
    void addLinkClick(int id, const QString& url);
    void erase(const std::vector<LinkClick>& clicks);

private:
    StepVisit& addVisit(int stepId);

    const Scheduler& m_scheduler;
    QString m_os;
    std::vector<StepVisit> m_visits;
    std::vector<LinkClick> m_linkClicks;
    LogSerial m_lastSerial = 0;
    bool m_appVisitAddedToLog = false;
};

} // namespace tamo
