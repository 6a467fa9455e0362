/*
 * Converts the logs of step visits and link clicks to XML and back. Two templates handle the time,
 * id and system that both kinds of entry share, and a callback from each log adds or reads the
 * rest. The setters replace the model's whole log, but only when at least one entry was read.
 */
#include "model/TamoModel.h"
#include "progress/analytics/AnalyticsClient.h"
#include "progress/saving/StoredTexts.h"
#include "progress/saving/StoredXml.h"
#include "progress/saving/XmlLineWriter.h"

#include <utility>
#include <vector>

// The analytics logs that the service has not taken yet. Every entry tells when it was made, what it is about
// and on which system.

namespace tamo {

namespace {

// Entry must have the members time, id and os. The callback runs while the entry's start tag is
// still open, and the system is written after it, so it may add attributes but no child elements.
template <typename Entry, typename WriteOwnAttributes>
QByteArray logXML(std::string_view rootName, std::string_view entryName, const std::vector<Entry>& entries,
                  WriteOwnAttributes writeOwnAttributes)
{
    XmlLineWriter xml(rootName);
    for (const Entry& entry : entries) {
        xml.open(entryName);
        xml.attribute("time", entry.time.toMSecsSinceEpoch());
        xml.attribute("id", entry.id);
        writeOwnAttributes(xml, entry);
        xml.attribute("os", entry.os);
        xml.close();
    }
    return xml.finish();
}

/// Gives the entries with the attributes that every entry has, for `readOwnAttributes` to complete.
template <typename Entry, typename ReadOwnAttributes>
std::vector<Entry> readLog(pugi::xml_node root, const char* entryName, ReadOwnAttributes readOwnAttributes)
{
    // Stored order is kept, and no entry is dropped: one with missing attributes comes out with id
    // 0, the epoch as its time and an empty system.
    std::vector<Entry> entries;
    for (const pugi::xml_node element : root.children(entryName)) {
        Entry entry;
        entry.time = StoredValue(element.attribute("time")).time();
        entry.id = StoredValue(element.attribute("id")).integer();
        entry.os = StoredValue(element.attribute("os")).text();
        // Runs last, so the callback can rely on the shared members being filled in.
        readOwnAttributes(element, entry);
        entries.push_back(std::move(entry));
    }
    return entries;
}

// Completes a visit that has an arrival but no departure. With an arrival of 5000 and a departure
// of 0, the departure becomes 5000 plus the timer's delay. If both are 0, both stay 0, as there is
// no arrival to count from.
void readVisitStamps(pugi::xml_node element, StepVisit& visit)
{
    visit.timeStampWhenArrived = StoredValue(element.attribute("timeStampWhenArrived")).instant();
    visit.timeStampWhenLeft = StoredValue(element.attribute("timeStampWhenLeft")).instant();
    // The player stopped during this visit, before the analytics timer had ticked once.
    if (visit.timeStampWhenArrived != 0 && visit.timeStampWhenLeft == 0)
        visit.timeStampWhenLeft = visit.timeStampWhenArrived + AnalyticsClient::TIMER_ANALYTICS_DELAY.count();
}

} // namespace

QByteArray getStepVisitsLogXML(const TamoModel& model)
{
    return logXML("StepVisitsLog", "StepVisit", model.visitsLog(),
                  [](XmlLineWriter& xml, const StepVisit& visit) {
                      xml.attribute("timeStampWhenArrived", visit.timeStampWhenArrived);
                      xml.attribute("timeStampWhenLeft", visit.timeStampWhenLeft);
                  });
}

void setStepVisitsLogXML(TamoModel& model, pugi::xml_node root)
{
    // The vector is moved into the model, so the emptiness check has to come before the call.
    if (std::vector visits = readLog<StepVisit>(root, "StepVisit", readVisitStamps); !visits.empty())
        model.setVisitsLog(std::move(visits));
}

QByteArray getLinkClicksLogXML(const TamoModel& model)
{
    return logXML("LinkClicksLog", "LinkClick", model.linkClicksLog(),
                  [](XmlLineWriter& xml, const LinkClick& click) { xml.attribute("url", click.url); });
}

void setLinkClicksLogXML(TamoModel& model, pugi::xml_node root)
{
    std::vector clicks = readLog<LinkClick>(root, "LinkClick", [](pugi::xml_node element, LinkClick& click) {
        click.url = StoredValue(element.attribute("url")).text();
    });
    if (!clicks.empty())
        model.setLinkClicksLog(std::move(clicks));
}

} // namespace tamo
