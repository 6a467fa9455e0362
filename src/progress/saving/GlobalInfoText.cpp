/*
 * Stores the user's id, name and anonymity as child elements and reads them back one by one.
 */
#include "model/TamoModel.h"
#include "progress/saving/StoredTexts.h"
#include "progress/saving/StoredXml.h"
#include "progress/saving/XmlLineWriter.h"

namespace tamo {

QByteArray getGlobalInfoXML(const TamoModel& model)
{
    XmlLineWriter xml("GlobalInfo");
    xml.element("UserID", model.userID());
    xml.element("Username", model.username());
    xml.element("IsAnonymous", model.isAnonymous());
    return xml.finish();
}

void setGlobalInfoXML(TamoModel& model, pugi::xml_node root)
{
    // An absent element leaves the model's value alone. One that is present but no number sets the
    // id to 0, and an empty name is applied.
    if (const StoredValue id{root.child("UserID")})
        model.setUserID(id.integer());
    if (const StoredValue name{root.child("Username")})
        model.setUsername(name.text());
    if (const StoredValue isAnonymous{root.child("IsAnonymous")})
        model.setAnonymous(isAnonymous.flag());
}

} // namespace tamo
