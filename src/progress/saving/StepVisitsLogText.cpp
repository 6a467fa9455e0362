/*
 * Writes the log of step visits as XML, one element for each visit with its time, step id, two
 * time stamps and system. Reading builds the visits anew, in stored order, and gives an unfinished
 * one a departure.
 */
#include "model/TamoModel.h"
#include "progress/analytics/AnalyticsClient.h"
#include "progress/saving/StoredTexts.h"
#include "progress/saving/StoredXml.h"
#include "progress/saving/XmlLineWriter.h"

#include <utility>
#include <vector>

namespace tamo {

namespace {

// Stamps that are missing or out of range read as 0, which here means not known. A visit with an
// arrival of 8000 and no departure is taken to have lasted one timer delay, so it leaves at 8000
// plus that delay. Without an arrival, nothing is filled in.
StepVisit readVisit(pugi::xml_node element)
{
    StepVisit visit{
        .time = StoredValue(element.attribute("time")).time(),
        .id = StoredValue(element.attribute("id")).integer(),
        .timeStampWhenArrived = StoredValue(element.attribute("timeStampWhenArrived")).instant(),
        .timeStampWhenLeft = StoredValue(element.attribute("timeStampWhenLeft")).instant(),
        .os = StoredValue(element.attribute("os")).text(),
    };
    // The player stopped during this visit, before the analytics timer had ticked once.
    if (visit.timeStampWhenArrived != 0 && visit.timeStampWhenLeft == 0)
        visit.timeStampWhenLeft = visit.timeStampWhenArrived + AnalyticsClient::TIMER_ANALYTICS_DELAY.count();
    return visit;
}

} // namespace

QByteArray getStepVisitsLogXML(const TamoModel& model)
{
    XmlLineWriter xml("StepVisitsLog");
    for (const StepVisit& visit : model.visitsLog()) {
        xml.open("StepVisit");
        xml.attribute("time", visit.time.toMSecsSinceEpoch());
        xml.attribute("id", visit.id);
        xml.attribute("timeStampWhenArrived", visit.timeStampWhenArrived);
        xml.attribute("timeStampWhenLeft", visit.timeStampWhenLeft);
        xml.attribute("os", visit.os);
        xml.close();
    }
    return xml.finish();
}

void setStepVisitsLogXML(TamoModel& model, pugi::xml_node root)
{
    std::vector<StepVisit> visits;
    for (const pugi::xml_node element : root.children("StepVisit"))
        visits.push_back(readVisit(element));
    // An empty result does not clear the model's log.
    if (!visits.empty())
        model.setVisitsLog(std::move(visits));
}

} // namespace tamo
