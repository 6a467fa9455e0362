/*
 * Turns the log of link clicks into XML, one element with four attributes for each click, and
 * rebuilds the log from it in the same order.
 */
#include "model/TamoModel.h"
#include "progress/saving/StoredTexts.h"
#include "progress/saving/StoredXml.h"
#include "progress/saving/XmlLineWriter.h"

#include <utility>
#include <vector>

namespace tamo {

QByteArray getLinkClicksLogXML(const TamoModel& model)
{
    XmlLineWriter xml("LinkClicksLog");
    for (const LinkClick& click : model.linkClicksLog()) {
        xml.open("LinkClick");
        // Stored as milliseconds since the epoch, the form in which StoredValue reads a time back.
        xml.attribute("time", click.time.toMSecsSinceEpoch());
        xml.attribute("id", click.id);
        xml.attribute("url", click.url);
        xml.attribute("os", click.os);
        xml.close();
    }
    return xml.finish();
}

void setLinkClicksLogXML(TamoModel& model, pugi::xml_node root)
{
    std::vector<LinkClick> clicks;
    for (const pugi::xml_node element : root.children("LinkClick")) {
        clicks.push_back({
            .time = StoredValue(element.attribute("time")).time(),
            .id = StoredValue(element.attribute("id")).integer(),
            .url = StoredValue(element.attribute("url")).text(),
            .os = StoredValue(element.attribute("os")).text(),
        });
    }
    // With no stored clicks the model's log is left as it is, rather than replaced by an empty
    // one.
    if (!clicks.empty())
        model.setLinkClicksLog(std::move(clicks));
}

} // namespace tamo
