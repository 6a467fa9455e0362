#include "model/TamoModel.h"
#include "progress/saving/StoredTexts.h"
#include "progress/saving/StoredXml.h"
#include "progress/saving/XmlLineWriter.h"

#include <utility>
#include <vector>

namespace tamo {

QByteArray getHistoryXML(const TamoModel& model)
{
    XmlLineWriter xml("StepLog");
    xml.attribute("lastIndex", model.historyIndex());
    for (const int id : model.stepHistoryList())
        xml.element("StepID", id);
    return xml.finish();
}

void setHistoryXML(TamoModel& model, pugi::xml_node root)
{
    // An entry that names no step of the guide would take a move in the history to nothing.
    std::vector<int> stepIds;
    for (const pugi::xml_node entry : root.children("StepID")) {
        if (const int id = StoredValue(entry).integer(); id > 0 && model.getElementById<StepVO>(id))
            stepIds.push_back(id);
    }
    if (!stepIds.empty())
        model.setStepHistory(std::move(stepIds), StoredValue(root.attribute("lastIndex")).integer());
}

} // namespace tamo
