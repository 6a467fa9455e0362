/*
 * Stores the answers and sent state of the model's forms, and puts them back by form id and field
 * id. Writing leaves out operator forms that have nothing to tell. Reading walks the stored forms,
 * finds each one's counterpart in the model and hands every answer to the kind of form that can
 * take it.
 */
#include "model/TamoModel.h"
#include "progress/saving/StoredTexts.h"
#include "progress/saving/StoredXml.h"
#include "progress/saving/XmlLineWriter.h"

#include <algorithm>
#include <unordered_map>

namespace tamo {

namespace {

// A form of another kind, such as a choose, is always stored. An operator form needs fields, and
// either some info or a successful sending.
bool isWorthStoring(const SendableForm& form)
{
    const auto* action = dynamic_cast<const OperatorFormVO*>(&form);
    return !action || (!action->fields().empty() && (form.hasInfo() || form.sentSuccessfully()));
}

void writeForm(XmlLineWriter& xml, const SendableForm& form)
{
    xml.open("Form");
    xml.attribute("id", form.formId());
    xml.attribute("sent", form.sentSuccessfully());
    writeSentTime(xml, form.sentTime());
    for (const FormAnswer& answer : form.answers()) {
        xml.open("Field");
        xml.attribute("id", answer.fieldId);
        xml.element("title", answer.title);
        xml.element("value", answer.value);
        xml.close();
    }
    xml.close();
}

void restoreAnswer(SendableForm& form, int fieldId, const QString& value)
{
    // A choose has a single field, so its id must match. In an operator form the field is searched
    // for; a missing or malformed id reads as 0 and is turned away.
    if (auto* choose = dynamic_cast<OperatorChooseVO*>(&form); choose && choose->fieldId() == fieldId) {
        choose->setFieldValue(value);
    } else if (const auto* action = dynamic_cast<OperatorFormVO*>(&form); action && fieldId > 0) {
        const auto field = std::ranges::find(action->fields(), fieldId, &FormFieldVO::id);
        if (field != action->fields().end())
            (*field)->setValue(value);
    }
}

void readForm(SendableForm& form, pugi::xml_node element)
{
    // The flag is overwritten even when absent, which reads as false, while a missing time leaves
    // the model's own.
    form.setSentSuccessfully(StoredValue(element.attribute("sent")).flag());
    if (const auto time = readSentTime(element))
        form.setSentTime(*time);
    for (const pugi::xml_node field : element.children("Field")) {
        // An empty answer is skipped, so the field keeps what the model gave it.
        if (const QString value = StoredValue(field.child("value")).text(); !value.isEmpty())
            restoreAnswer(form, StoredValue(field.attribute("id")).integer(), value);
    }
}

} // namespace

QByteArray getFormInfoXML(const TamoModel& model)
{
    XmlLineWriter xml("FormInfo");
    for (const SendableForm* form : model.forms()) {
        if (isWorthStoring(*form))
            writeForm(xml, *form);
    }
    return xml.finish();
}

void setFormInfoXML(TamoModel& model, pugi::xml_node root)
{
    // If two forms share an id, the first one is kept and receives the stored answers.
    std::unordered_map<int, SendableForm*> formsById;
    for (SendableForm* form : model.forms())
        formsById.emplace(form->formId(), form);

    for (const pugi::xml_node element : root.children("Form")) {
        const auto found = formsById.find(StoredValue(element.attribute("id")).integer());
        if (found != formsById.end())
            readForm(*found->second, element);
    }
}

} // namespace tamo
