/*
 * Stores each step's status and feedback, and which content is selected in each choose zone. The
 * writer takes both from the model's list of steps, reaching a choose zone through the content
 * zone that holds the step. The reader looks up steps and zones by id and skips unknown ones.
 * Statuses are dropped for a new version of the guide, but feedback and selections are still
 * applied.
 */
#include "model/TamoModel.h"
#include "progress/saving/StoredTexts.h"
#include "progress/saving/StoredXml.h"
#include "progress/saving/XmlLineWriter.h"

#include <unordered_set>

namespace tamo {

namespace {

void writeFeedback(XmlLineWriter& xml, const FeedbackVO& feedback)
{
    // Only what is set gets written, so a step without feedback has just its id and status. The
    // sent flag and time are attributes and must precede the comment and question, because the
    // writer cannot add attributes once an element has children.
    if (feedback.sentSuccessfully)
        xml.attribute("feedbackSent", true);
    writeSentTime(xml, feedback.sentTime);
    if (!feedback.comments.isEmpty())
        xml.element("Comment", feedback.comments);
    if (!feedback.detailText.isEmpty())
        xml.element("Question", feedback.detailText);
}

// Merges into the feedback: what is absent keeps the model's value, and the sent flag can be
// raised here but not lowered.
void readFeedback(FeedbackVO& feedback, pugi::xml_node element)
{
    if (StoredValue(element.attribute("feedbackSent")).flag())
        feedback.sentSuccessfully = true;
    if (const auto time = readSentTime(element))
        feedback.sentTime = *time;
    if (const StoredValue comments{element.child("Comment")})
        feedback.comments = comments.text();
    if (const StoredValue question{element.child("Question")})
        feedback.detailText = question.text();
}

// Gives the direct parent if it is a content zone, otherwise null, also for an element without a
// parent. The type check is what makes the static cast valid.
ContentZoneVO* contentZoneHolding(const CommonStructureElement& element)
{
    CommonStructureElement* parent = element.parent();
    const bool isContentZone = parent && parent->type() == StructureElementType::CONTENT_ZONE;
    return isContentZone ? static_cast<ContentZoneVO*>(parent) : nullptr;
}

void writeSteps(XmlLineWriter& xml, const TamoModel& model)
{
    xml.open("Steps");
    for (const StepVO* step : model.steps()) {
        xml.open("Step");
        xml.attribute("id", step->id());
        xml.attribute("progressStatus", toText(step->progressStatus()));
        writeFeedback(xml, step->feedback());
        xml.close();
    }
    xml.close();
}

void writeChooses(XmlLineWriter& xml, const TamoModel& model)
{
    // Several steps can lead to the same zone. Insertion fails for a zone already seen, so each is
    // written once, at the first step that leads to it.
    std::unordered_set<const ChooseZoneVO*> written;
    xml.open("Chooses");
    for (const StepVO* step : model.steps()) {
        const ContentZoneVO* content = contentZoneHolding(*step);
        const ChooseZoneVO* zone = content ? content->chooseZone() : nullptr;
        if (!zone || !written.insert(zone).second)
            continue;
        xml.open("Choose");
        xml.attribute("id", zone->id());
        xml.attribute("selectedContentId", zone->selectedContentId());
        xml.close();
    }
    xml.close();
}

// The statuses of containers are not stored. A content zone gets one back from its steps, for its check mark.
void restoreStatus(StepVO& step, ProgressStatusType status)
{
    // Climbs as long as the parent is a content zone. Since steps are restored in stored order, a
    // zone holding two of them is set twice, and the later step's status is the last one given to
    // it.
    for (CommonStructureElement* element = &step; element; element = contentZoneHolding(*element))
        element->setProgressStatus(status);
}

} // namespace

QByteArray getStepInfoXML(const TamoModel& model)
{
    XmlLineWriter xml("Info");
    writeSteps(xml, model);
    writeChooses(xml, model);
    return xml.finish();
}

void setStepInfoXML(TamoModel& model, pugi::xml_node root)
{
    for (const pugi::xml_node element : root.child("Steps").children("Step")) {
        auto* step = model.getElementById<StepVO>(StoredValue(element.attribute("id")).integer());
        if (!step)
            continue;
        if (!model.loadedNewVersion())
            restoreStatus(*step,
                          progressStatusFromText(StoredValue(element.attribute("progressStatus")).text()));
        readFeedback(step->feedback(), element);
    }
    // Selections come after the steps and do not depend on the version; a missing or malformed
    // selection is applied as 0.
    for (const pugi::xml_node element : root.child("Chooses").children("Choose")) {
        if (auto* zone = model.getElementById<ChooseZoneVO>(StoredValue(element.attribute("id")).integer()))
            zone->setSelectedContentId(StoredValue(element.attribute("selectedContentId")).integer());
    }
}

} // namespace tamo
