/*
 * Reads titles, send groups and flags out of the notes of form and choose actions, and gathers or
 * clears the user's answers. The constructors settle the options once; after that only answers and
 * send state change.
 */
#include "model/content/Forms.h"

#include "model/Notes.h"
#include "model/structure/StepVO.h"

#include <algorithm>

namespace tamo {

bool SendableForm::hasInfo() const
{
    return std::ranges::any_of(answers(), [](const FormAnswer& answer) { return !answer.value.isEmpty(); });
}

void SendableForm::resetSendInfo()
{
    m_sentSuccessfully = false;
    m_sentTime = {};
}

void SendableForm::takeSendId(QStringView option)
{
    // An option of another kind leaves the group as it is, and a later sendid replaces an earlier
    // one.
    if (auto sendId = optionValue(option, u"sendid"))
        m_sendId = std::move(sendId);
}

OperatorFormVO::OperatorFormVO(int id, Period period, const QString& note)
    : OperatorVO(id, period, noteOr(note, DEFAULT_NOTE))
{
    // The parameter hides note(), so this-> is needed to read the text that the base received,
    // default included.
    const TitledNote pieces(this->note());
    m_title = pieces.title;
    for (const QStringView option : pieces.options)
        takeSendId(option);
    m_submit = pieces.options.contains(u"submit");
    m_dontSendIfEmpty = pieces.options.contains(u"dontSendIfEmpty");
    m_onlyOnce = pieces.options.contains(u"only once");
}

bool OperatorFormVO::required() const
{
    // The fields count only when the form leaves the sending to another; otherwise setRequired()
    // alone decides.
    return m_required || (noSubmit() && std::ranges::any_of(m_fields, &FormFieldVO::required));
}

std::vector<FormAnswer> OperatorFormVO::answers() const
{
    std::vector<FormAnswer> answers;
    for (const FormFieldVO* field : m_fields)
        answers.push_back({field->id(), field->title(), field->value()});
    return answers;
}

void OperatorFormVO::resetProgress()
{
    resetSendInfo();
    m_inFailureState = false;
    for (FormFieldVO* field : m_fields)
        field->setValue({});
}

OperatorChooseVO::OperatorChooseVO(int id, Period period, Target target, const QString& note)
    : OperatorZoneVO(id, period, target, note)
{
    const TitledNote pieces(this->note());
    m_fieldTitle = pieces.title;
    for (const QStringView option : pieces.options) {
        takeSendId(option);
        // value_or() keeps the name found so far: in "Your team;userCodeName#Team;sendid#quiz" the
        // last option does not wipe out "Team".
        m_fieldUserCodeName = optionValue(option, u"userCodeName").value_or(m_fieldUserCodeName);
    }
}

QString OperatorChooseVO::title() const
{
    return step() ? step()->label() : QString();
}

void OperatorChooseVO::resetProgress()
{
    resetSendInfo();
    // An empty text, not nullopt: hasFieldValue() is true after a reset, while hasInfo() is false.
    m_fieldValue = QString();
}

} // namespace tamo
