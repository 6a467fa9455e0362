/*
 * Stores the rating of the guide as a whole, along with its feedback and the latest step, and
 * reads back all but the step.
 */
#include "model/TamoModel.h"
#include "progress/saving/StoredTexts.h"
#include "progress/saving/StoredXml.h"
#include "progress/saving/XmlLineWriter.h"

namespace tamo {

QByteArray getTamoInfoXML(const TamoModel& model, const StepVO* latestStep)
{
    const FeedbackVO& feedback = model.feedback();
    XmlLineWriter xml("TamoInfo");
    // Attributes go first, while the root's start tag is still open.
    xml.attribute("sentSuccessfully", feedback.sentSuccessfully);
    writeSentTime(xml, feedback.sentTime);
    if (latestStep)
        xml.element("LatestStep", latestStep->id());
    xml.element("TamoRating", model.rating());
    if (!feedback.comments.isEmpty())
        xml.element("TamoFeedback", feedback.comments);
    return xml.finish();
}

void setTamoInfoXML(TamoModel& model, pugi::xml_node root)
{
    FeedbackVO& feedback = model.feedback();
    // Always overwritten, so a missing flag reads as not sent. The time, rating and comments
    // change only if they are stored.
    feedback.sentSuccessfully = StoredValue(root.attribute("sentSuccessfully")).flag();
    if (const auto time = readSentTime(root))
        feedback.sentTime = *time;
    if (const StoredValue rating{root.child("TamoRating")})
        model.setRating(rating.integer());
    if (const StoredValue comments{root.child("TamoFeedback")})
        feedback.comments = comments.text();
}

} // namespace tamo
