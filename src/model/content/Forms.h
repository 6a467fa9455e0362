#pragma once

#include "model/content/FormFieldVO.h"
#include "model/content/Operators.h"

#include <QDateTime>
#include <QString>

#include <optional>
#include <vector>

namespace tamo {

struct FormAnswer {
    int fieldId = 0;
    QString title;
    QString value;
};

/// What can be sent as a form: a form action, or a choose action whose choice answers a question.
class SendableForm {
public:
    virtual ~SendableForm() = default;

    /// The id of the action.
    virtual int formId() const = 0;
    virtual QString title() const = 0;
    virtual bool required() const = 0;
    /// The mail of its send group leaves it out while it has no info.
    virtual bool dontSendIfEmpty() const = 0;
    /// One for each field, in order.
    virtual std::vector<FormAnswer> answers() const = 0;
    /// Some answer is not empty.
    bool hasInfo() const;

    /// The send group. A form action can belong to one whose name is the empty text.
    const std::optional<QString>& sendId() const { return m_sendId; }

    bool sentSuccessfully() const { return m_sentSuccessfully; }
    void setSentSuccessfully(bool wasSent) { m_sentSuccessfully = wasSent; }
    /// Invalid for none.
    const QDateTime& sentTime() const { return m_sentTime; }
    void setSentTime(QDateTime time) { m_sentTime = std::move(time); }

    /// Forgets that it was sent.
    void resetSendInfo();
    /// Forgets the answers as well.
    virtual void resetProgress() = 0;

protected:
    /// Takes the send group from an option "sendid#name" of the action's note, and ignores other options.
    void takeSendId(QStringView option);

private:
    std::optional<QString> m_sendId;
    bool m_sentSuccessfully = false;
    QDateTime m_sentTime;
};

/// A form with fields. Its note holds its title and options: "Contact us;sendid#team;submit".
class OperatorFormVO final : public OperatorVO, public SendableForm {
public:
    OperatorFormVO(int id, Period period, const QString& note);

    int formId() const override { return id(); }
    QString title() const override { return m_title; }
    /// A form that leaves the sending to another is required as soon as one of its fields is.
    bool required() const override;
    void setRequired(bool isRequired) { m_required = isRequired; }
    bool dontSendIfEmpty() const override { return m_dontSendIfEmpty; }
    std::vector<FormAnswer> answers() const override;
    void resetProgress() override;

    const std::vector<FormFieldVO*>& fields() const { return m_fields; }
    void addField(FormFieldVO& field) { m_fields.push_back(&field); }

    /// It only contributes to its send group.
    bool noSubmit() const { return sendId() && !m_submit; }
    /// Sending it sends its whole send group.
    bool submitForOthers() const { return sendId() && m_submit; }
    /// Once sent, it is spared when the user starts over.
    bool onlyOnce() const { return m_onlyOnce; }

    /// The panel was left while its dialog showed a failed send.
    bool inFailureState() const { return m_inFailureState; }
    void setInFailureState(bool hasFailed) { m_inFailureState = hasFailed; }

private:
    QString m_title;
    std::vector<FormFieldVO*> m_fields;
    bool m_required = false;
    bool m_submit = false;
    bool m_dontSendIfEmpty = false;
    bool m_onlyOnce = false;
    bool m_inFailureState = false;
};

/// Opens a choose zone. Where TamoModel::isFormChoose() says so it is also a form of one question, which its
/// note describes: "Your team;sendid#quiz;userCodeName#Team".
class OperatorChooseVO final : public OperatorZoneVO, public SendableForm {
public:
    OperatorChooseVO(int id, Period period, Target target, const QString& note);

    int formId() const override { return id(); }
    /// The label of its step.
    QString title() const override;
    bool required() const override { return true; }
    bool dontSendIfEmpty() const override { return false; }
    std::vector<FormAnswer> answers() const override { return {{fieldId(), m_fieldTitle, fieldValue()}}; }
    void resetProgress() override;

    bool isValidFormSendId() const { return sendId() && !sendId()->isEmpty(); }

    int fieldId() const { return zoneId(); }
    const QString& fieldTitle() const { return m_fieldTitle; }
    /// The label of the choice that the user picked.
    QString fieldValue() const { return m_fieldValue.value_or(QString()); }
    /// False until the first choice or reset.
    bool hasFieldValue() const { return m_fieldValue.has_value(); }
    void setFieldValue(QString value) { m_fieldValue = std::move(value); }

    const QString& fieldUserCodeName() const { return m_fieldUserCodeName; }
    bool isFieldUserCode() const { return !m_fieldUserCodeName.isEmpty(); }

private:
    QString m_fieldTitle;
    std::optional<QString> m_fieldValue;
    QString m_fieldUserCodeName;
};

} // namespace tamo
