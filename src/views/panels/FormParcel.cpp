/*
 * Packs a filled form into the parcel that the send dialog sends: subject, mail body, CSV and a
 * pointer to the form. A form that submits for others is packed with all forms that share its
 * sendId, any other form alone with its step label.
 */
#include "views/panels/FormParcel.h"

#include "model/TamoModel.h"
#include "progress/mail/EmailCreator.h"

namespace tamo {

namespace {
constexpr TextPair FORM_SUBJECT{u"Form '%1' in Wizlet '%2' was filled out!", u"הטופס '%1' בויזלט '%2' נשלח!"};
constexpr TextPair GROUP_SUBJECT{u"'%1' Forms in Wizlet '%2' were filled out!",
                                 u"טפסי '%1' בויזלט '%2' נשלחו!"};
} // namespace

Parcel packForm(const OperatorFormVO& form, const TamoModel& model, const QString& stepLabel,
                const QDateTime& now)
{
    const EmailCreator creator(model.language(), now);
    const QString& guideName = model.document().name;
    const UserCode userCode = model.getUserCode();

    // Only the address is kept, so the form must outlive the parcel.
    Parcel parcel{.dataToSendToWebService = &form};
    if (form.submitForOthers()) {
        // A form that submits for others must have a sendId, as it is dereferenced unchecked.
        const QString& sendId = *form.sendId();
        const EmailCreator::Forms group = model.getFormsBySendID(sendId);
        parcel.subject = GROUP_SUBJECT.in(model.language()).arg(sendId, guideName);
        parcel.body = creator.createFormsWithSendIDReport(group, guideName, sendId, userCode);
        parcel.csv = creator.createFormsWithSendIDCSV(group, guideName, sendId, userCode);
    } else {
        // Both values go into one arg() call, so a "%2" inside a form's title is not taken for a
        // placeholder.
        parcel.subject = FORM_SUBJECT.in(model.language()).arg(form.title(), guideName);
        parcel.body = creator.createFormReport(form, stepLabel, guideName, userCode);
        parcel.csv = creator.createFormCSV(form, stepLabel, guideName, userCode);
    }
    if (userCode.isPresent)
        parcel.subject += QStringLiteral(" [%1: %2]").arg(userCode.name, userCode.value);
    return parcel;
}

} // namespace tamo
