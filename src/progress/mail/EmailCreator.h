#pragma once

#include "core/Language.h"
#include "model/Records.h"
#include "model/content/Forms.h"
#include "progress/mail/EmailToSend.h"

#include <QDateTime>
#include <QStringList>

#include <vector>

namespace tamo {

/// Writes the HTML body (the report) and the CSV text for each kind of submission, in one language.
/// The texts hold placeholders for the user, who is asked for a name only afterwards.
class EmailCreator {
public:
    using Forms = std::vector<SendableForm*>;

    /// The CSV texts give `now` as the time of sending.
    EmailCreator(Language language, QDateTime now);

    QString createFormsWithSendIDReport(const Forms& forms, const QString& projectName, const QString& sendId,
                                        const UserCode& userCode = {}) const;
    QString createFormsWithSendIDCSV(const Forms& forms, const QString& projectName, const QString& sendId,
                                     const UserCode& userCode = {}) const;

    QString createFormReport(const SendableForm& form, const QString& stepLabel, const QString& projectName,
                             const UserCode& userCode = {}) const;
    QString createFormCSV(const SendableForm& form, const QString& stepLabel, const QString& projectName,
                          const UserCode& userCode = {}) const;

    QString createFeedbackReport(const QString& suggestion, const QString& comment, const QString& stepLabel,
                                 const QString& projectName) const;
    QString createFeedbackCSV(const QString& suggestion, const QString& comment, const QString& stepLabel,
                              const QString& projectName) const;

    QString createRatingReport(int stars, const QString& comment, const QString& projectName) const;
    QString createRatingCSV(int stars, const QString& comment, const QString& projectName) const;

    /// These two fill the placeholders of this language in the message and the CSV text.
    EmailToSend signedBy(const QString& username, EmailToSend mail) const;
    EmailToSend signedAnonymously(EmailToSend mail) const;

private:
    QString report(const QString& content) const;
    QString greeting() const;
    QString sentence(const QString& deed, const UserCode& userCode = {}) const;
    QString formSection(const SendableForm& form) const;
    QString commentParagraph(const QString& comment) const;

    QString csvHead(const QList<TextPair>& labels, QStringList cells, const UserCode& userCode = {}) const;
    QString csvFormSection(const SendableForm& form) const;
    QString csvCommentedSection(const TextPair& label, const QString& cell, const QString& comment) const;
    QString csvValue(const QString& value) const;

    QString valueOrMarker(const QString& value) const;
    EmailToSend filledIn(EmailToSend mail, const QString& someone, const QString& anonymous) const;

    Language m_language;
    QDateTime m_now;
};

} // namespace tamo
