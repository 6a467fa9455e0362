#pragma once

#include "model/ProjectObject.h"

#include <QString>

namespace tamo {

/// UNKNOWN stands for any other type name in the file.
enum class FormFieldType { UNKNOWN, TEXT_BOX, CHECK_BOX };

/// One field of a form.
class FormFieldVO final : public ProjectObject {
public:
    /// The title may be followed by options: "Your name;required;2".
    FormFieldVO(int id, FormFieldType type, const QString& titleAndOptions, QString value = {});

    FormFieldType type() const { return m_type; }
    const QString& title() const { return m_title; }
    int heightInLines() const { return m_heightInLines; }
    bool required() const { return m_required; }

    /// The name under which the value identifies the user in mails and submissions.
    const QString& userCodeName() const { return m_userCodeName; }
    bool isUserCode() const { return !m_userCodeName.isEmpty(); }

    /// The user's input; "true" or "false" for a check box.
    const QString& value() const { return m_value; }
    void setValue(QString value) { m_value = std::move(value); }

private:
    void takeOption(QStringView option);

    FormFieldType m_type;
    QString m_title;
    QString m_value;
    QString m_userCodeName;
    int m_heightInLines = 1;
    bool m_required = false;
};

} // namespace tamo
