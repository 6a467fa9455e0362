/*
 * Records visits and link clicks until they are erased by serial number. Both logs draw on one
 * counter, so a number is not given twice. arriveAt() closes the last visit and opens the next,
 * and its result tells the caller what to do with the timer; between arrivals, stampOpenVisit()
 * keeps the leaving time of the open visit current.
 */
#include "model/UsageLogs.h"

#include "core/Scheduler.h"
#include "model/Project.h"
#include "model/structure/StepVO.h"

#include <unordered_set>

namespace tamo {

namespace {

template <typename Entry>
std::vector<Entry> numbered(std::vector<Entry> entries, LogSerial& lastSerial)
{
    // Replaces any serial that an entry brought along, so copies taken before no longer match it.
    for (Entry& entry : entries)
        entry.serial = ++lastSerial;
    return entries;
}

template <typename Entry>
void eraseEntries(std::vector<Entry>& log, const std::vector<Entry>& copies)
{
    // Compares serials alone, so an entry still matches its copy after its time stamps have
    // changed, and entries added since then stay.
    std::unordered_set<LogSerial> serials;
    for (const Entry& copy : copies)
        serials.insert(copy.serial);
    std::erase_if(log, [&](const Entry& entry) { return serials.contains(entry.serial); });
}

} // namespace

UsageLogs::UsageLogs(const Scheduler& scheduler, QString os)
    : m_scheduler(scheduler)
    , m_os(std::move(os))
{
}

void UsageLogs::setVisits(std::vector<StepVisit> visits)
{
    m_visits = numbered(std::move(visits), m_lastSerial);
}

UsageLogs::Arrival UsageLogs::arriveAt(const StepVO& step, const Project& project)
{
    // The first arrival at the start screen is logged once in the life of this object, without an
    // arrival stamp or a timer.
    if (project.isFirstStep(step) && !m_appVisitAddedToLog) {
        m_appVisitAddedToLog = true;
        addVisit(step.id());
        return {.changedLog = true};
    }

    const bool isSystemStep = step.id() < 0;
    Arrival arrival{.stopsTimer = true};
    if (!m_visits.empty() && m_visits.back().id != project.firstStepId()) {
        StepVisit& last = m_visits.back();
        // A system step leaves the visit beneath it open and its timer running, and so does
        // arriving again at the step already open.
        if (isSystemStep || (last.isOpen() && last.id == step.id()))
            return {};
        if (last.isOpen()) {
            last.timeStampWhenLeft = m_scheduler.now().toMSecsSinceEpoch();
            last.timeStampWhenLeftWasUpdatedOnTimer = false;
            arrival.changedLog = true;
        }
    }
    // Going from step 10 to step 12 closes 10, opens 12 and sets all three flags. An end screen
    // only closes 10 and stops the timer.
    if (!isSystemStep && !project.isStartOrEndScreen(step)) {
        StepVisit& visit = addVisit(step.id());
        // Uses the time of the entry instead of asking the clock again, so the two agree.
        visit.timeStampWhenArrived = visit.time.toMSecsSinceEpoch();
        arrival.changedLog = true;
        arrival.startsTimer = true;
    }
    return arrival;
}

bool UsageLogs::stampOpenVisit()
{
    if (m_visits.empty())
        return false;
    if (StepVisit& last = m_visits.back(); last.isOpen()) {
        last.timeStampWhenLeft = m_scheduler.now().toMSecsSinceEpoch();
        // Marks the stamp as provisional; arriveAt() sets this back to false when the step is
        // really left.
        last.timeStampWhenLeftWasUpdatedOnTimer = true;
    }
    return true;
}

void UsageLogs::erase(const std::vector<StepVisit>& visits)
{
    eraseEntries(m_visits, visits);
}

void UsageLogs::setLinkClicks(std::vector<LinkClick> clicks)
{
    m_linkClicks = numbered(std::move(clicks), m_lastSerial);
}

void UsageLogs::addLinkClick(int id, const QString& url)
{
    m_linkClicks.push_back(
        {.time = m_scheduler.now(), .id = id, .url = url, .os = m_os, .serial = ++m_lastSerial});
}

void UsageLogs::erase(const std::vector<LinkClick>& clicks)
{
    eraseEntries(m_linkClicks, clicks);
}

StepVisit& UsageLogs::addVisit(int stepId)
{
    m_visits.push_back({.time = m_scheduler.now(), .id = stepId, .os = m_os, .serial = ++m_lastSerial});
    // The reference holds only until the log next grows or shrinks.
    return m_visits.back();
}

} // namespace tamo
