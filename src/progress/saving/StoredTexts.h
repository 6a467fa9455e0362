#pragma once

#include <QByteArray>

#include <pugixml.hpp>

// The texts that are kept on the device. A writer builds one from the model, as a single line of XML.
// A reader applies the root element of one to the model, and skips whatever the guide no longer has.

namespace tamo {

class StepVO;
class TamoModel;

/// Who the user is, for all guides.
QByteArray getGlobalInfoXML(const TamoModel& model);
void setGlobalInfoXML(TamoModel& model, pugi::xml_node root);

QByteArray getHistoryXML(const TamoModel& model);
void setHistoryXML(TamoModel& model, pugi::xml_node root);

/// The rating and its comment. The latest step, which may be null, is not read back.
QByteArray getTamoInfoXML(const TamoModel& model, const StepVO* latestStep);
void setTamoInfoXML(TamoModel& model, pugi::xml_node root);

/// The status and feedback of each step, and the selection of each choose zone.
/// The statuses are not applied to a new version of the guide.
QByteArray getStepInfoXML(const TamoModel& model);
void setStepInfoXML(TamoModel& model, pugi::xml_node root);

/// The answers in forms and form chooses, and whether they were sent.
QByteArray getFormInfoXML(const TamoModel& model);
void setFormInfoXML(TamoModel& model, pugi::xml_node root);

QByteArray getStepVisitsLogXML(const TamoModel& model);
void setStepVisitsLogXML(TamoModel& model, pugi::xml_node root);

QByteArray getLinkClicksLogXML(const TamoModel& model);
void setLinkClicksLogXML(TamoModel& model, pugi::xml_node root);

} // namespace tamo
