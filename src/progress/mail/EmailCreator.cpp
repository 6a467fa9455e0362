/*
 * Builds mail texts in two phases. The create methods join the phrases of one language with the
 * forms, ratings or comments into an HTML report or a CSV text, and leave placeholders where the
 * user belongs. signedBy() or signedAnonymously() then fills those in a finished mail. Both phases
 * need the same language, because the placeholders themselves differ between languages.
 */
#include "progress/mail/EmailCreator.h"

#include "core/DateText.h"
#include "progress/mail/MailMarkup.h"

using namespace Qt::StringLiterals;

namespace tamo {

namespace {

// Two placeholders are needed because an unnamed user reads differently in each place: this one
// opens a sentence of the report, the other fills the username cell of the CSV text.
constexpr TextPair SOMEONE_PLACEHOLDER{u"%someone%", u"%מישהו%"};
constexpr TextPair ANONYMOUS_PLACEHOLDER{u"%anonymous%", u"%אנונימי%"};
constexpr TextPair SOMEONE{u"Someone", u"מישהו"};
constexpr TextPair ANONYMOUS{u"Anonymous", u"אנונימי"};
constexpr TextPair NOT_FILLED{u"[Not Filled]", u"[לא מולא]"};

// The style attribute stands in single quotes so that the font names can use double ones. The
// Hebrew text also sets the direction and alignment from right to left.
constexpr TextPair BODY_ATTRIBUTES{
    uR"(lang=EN-US link=blue vlink=purple style='font-family:"Arial","sans-serif"')",
    uR"(lang=HE link=blue vlink=purple dir=RTL style='font-family:"Arial","sans-serif";)"
    u"text-align:right;direction:rtl;unicode-bidi:embed'"};
constexpr TextPair GREETING{u"Congratulations!", u"מזל טוב!"};
constexpr TextPair SIGN_OFF{u"Sincerely,<br>Zezivez", u"בברכה,<br>dazudu"};

// One arg() call fills either language, so a number must mean the same thing in both texts of a
// pair, whatever the word order.
constexpr TextPair FILLED_GROUP{u"filled out the '%1' forms in Wizlet '%2'.",
                                u"מילא את טפסי '%1' בויזלט '%2'."};
constexpr TextPair FILLED_FORM{u"filled out the form '%1' in step '%2' in Wizlet '%3'.",
                               u"מילא את הטופס '%1' בשלב '%2' בויזלט '%3'."};
constexpr TextPair SUGGESTED{u"wanted to respond with '%1' in step '%2' in Wizlet '%3' "
                             u"but couldn't because this response was not available.",
                             u"רצה להגיב ב'%1' בשלב '%2' בויזלט '%3' "
                             u"אך לא היה יכול מכיוון שתגובה זו אינה זמינה."};
constexpr TextPair REVIEWED{u"reviewed the Wizlet '%1' and gave it %2 stars.",
                            u"דירג את הויזלט: '%1' והעניק לו %2 כוכבים."};
constexpr TextPair ALSO_SAID{u"also said: <br>%1", u"גם הוסיף: <br>%1"};

constexpr TextPair TIME_LABEL{u"Time Sent:", u"נשלח ב:"};
constexpr TextPair PROJECT_LABEL{u"Wizlet:", u"ויזלט:"};
constexpr TextPair GROUP_LABEL{u"Form Type:", u"סוג הטפסים:"};
constexpr TextPair STEP_LABEL{u"Step:", u"שלב:"};
constexpr TextPair USER_LABEL{u"Username:", u"משתמש:"};
constexpr TextPair SUGGESTION_LABEL{u"Response Submitted:", u"התגובה שהוצעה:"};
constexpr TextPair STARS_LABEL{u"Star Rating:", u"מספר כוכבים:"};
constexpr TextPair COMMENT_LABEL{u"Comment:", u"הערות:"};

// Drops a form only if it is empty and also asks not to be sent empty; other empty forms stay and
// show the marker for unfilled answers. The list comes by value, so the caller's own stays whole.
// It must hold no null pointers.
EmailCreator::Forms withoutSkipped(EmailCreator::Forms forms)
{
    std::erase_if(forms,
                  [](const SendableForm* form) { return form->dontSendIfEmpty() && !form->hasInfo(); });
    return forms;
}

} // namespace

EmailCreator::EmailCreator(Language language, QDateTime now)
    : m_language(language)
    , m_now(std::move(now))
{
}

QString EmailCreator::createFormsWithSendIDReport(const Forms& forms, const QString& projectName,
                                                  const QString& sendId, const UserCode& userCode) const
{
    // Passing both strings to a single arg() replaces them in one pass. A send id that contains
    // "%2" therefore stays as it is instead of drawing in the project name.
    QString content = greeting() + sentence(FILLED_GROUP.in(m_language).arg(sendId, projectName), userCode)
                      + html::heading(sendId);
    for (const SendableForm* form : withoutSkipped(forms))
        content += formSection(*form);
    return report(content);
}

QString EmailCreator::createFormsWithSendIDCSV(const Forms& forms, const QString& projectName,
                                               const QString& sendId, const UserCode& userCode) const
{
    QString text = csvHead({PROJECT_LABEL, GROUP_LABEL}, {projectName, sendId}, userCode);
    for (const SendableForm* form : withoutSkipped(forms))
        text += csvFormSection(*form);
    return text;
}

QString EmailCreator::createFormReport(const SendableForm& form, const QString& stepLabel,
                                       const QString& projectName, const UserCode& userCode) const
{
    // A single form is written even if it is empty, as withoutSkipped() is used only for the
    // groups.
    const QString deed = FILLED_FORM.in(m_language).arg(form.title(), stepLabel, projectName);
    return report(greeting() + sentence(deed, userCode) + formSection(form));
}

QString EmailCreator::createFormCSV(const SendableForm& form, const QString& stepLabel,
                                    const QString& projectName, const UserCode& userCode) const
{
    return csvHead({PROJECT_LABEL, STEP_LABEL}, {projectName, stepLabel}, userCode) + csvFormSection(form);
}

QString EmailCreator::createFeedbackReport(const QString& suggestion, const QString& comment,
                                           const QString& stepLabel, const QString& projectName) const
{
    // The suggestion is escaped here because sentence() puts the deed into the paragraph as it
    // stands.
    const QString deed = SUGGESTED.in(m_language).arg(html::escaped(suggestion), stepLabel, projectName);
    return report(sentence(deed) + commentParagraph(comment));
}

QString EmailCreator::createFeedbackCSV(const QString& suggestion, const QString& comment,
                                        const QString& stepLabel, const QString& projectName) const
{
    return csvHead({PROJECT_LABEL, STEP_LABEL}, {projectName, stepLabel})
           + csvCommentedSection(SUGGESTION_LABEL, suggestion, comment);
}

QString EmailCreator::createRatingReport(int stars, const QString& comment, const QString& projectName) const
{
    const QString deed = REVIEWED.in(m_language).arg(projectName, QString::number(stars));
    return report(greeting() + sentence(deed) + commentParagraph(comment));
}

QString EmailCreator::createRatingCSV(int stars, const QString& comment, const QString& projectName) const
{
    return csvHead({PROJECT_LABEL}, {projectName})
           + csvCommentedSection(STARS_LABEL, QString::number(stars), comment);
}

// With a name known, both placeholders receive it.
EmailToSend EmailCreator::signedBy(const QString& username, EmailToSend mail) const
{
    return filledIn(std::move(mail), username, username);
}

EmailToSend EmailCreator::signedAnonymously(EmailToSend mail) const
{
    return filledIn(std::move(mail), SOMEONE.in(m_language), ANONYMOUS.in(m_language));
}

QString EmailCreator::report(const QString& content) const
{
    // The content already holds users' text, so all three parts must go in with one arg() call;
    // with chained calls a "%2" in a comment would be taken for a marker. The user placeholders
    // pass through untouched, since a percent sign followed by their letters is no marker.
    return uR"(<html xmlns="http://www.w3.org/1999/xhtml"></head><body %1>%2%3</body></html>)"_s.arg(
        BODY_ATTRIBUTES.in(m_language), content, html::paragraph(SIGN_OFF.in(m_language)));
}

QString EmailCreator::greeting() const
{
    return html::paragraph(GREETING.in(m_language));
}

QString EmailCreator::sentence(const QString& deed, const UserCode& userCode) const
{
    // With a user code named "Code" and the value 42, the sentence opens "%someone% [Code: 42]"
    // and the deed follows.
    QString user = SOMEONE_PLACEHOLDER.in(m_language);
    if (userCode.isPresent)
        user += u" [%1: %2]"_s.arg(userCode.name, html::escaped(userCode.value));
    return html::paragraph(user + u' ' + deed);
}

QString EmailCreator::formSection(const SendableForm& form) const
{
    QString section = html::heading(form.title());
    for (const FormAnswer& answer : form.answers())
        section += html::paragraph(answer.title + "<br>"_L1 + html::lines(valueOrMarker(answer.value)));
    return section;
}

QString EmailCreator::commentParagraph(const QString& comment) const
{
    // An empty comment adds no paragraph, whereas the CSV text keeps its comment row and shows the
    // marker there.
    return comment.isEmpty() ? QString() : sentence(ALSO_SAID.in(m_language).arg(html::lines(comment)));
}

/// The two lines that tell when, about what and by whom; the labels and cells are those about what.
QString EmailCreator::csvHead(const QList<TextPair>& labels, QStringList cells,
                              const UserCode& userCode) const
{
    // Labels and cells must match in number and order, as the two lines are built side by side.
    // For a group with the user code "Code" the header runs time, Wizlet, form type, username,
    // "Code:", and the cells run date, project name, send id, placeholder, code value.
    QStringList header{TIME_LABEL.in(m_language)};
    for (const TextPair& label : labels)
        header += label.in(m_language);
    header += USER_LABEL.in(m_language);

    cells.prepend(toDateText(m_now));
    cells += ANONYMOUS_PLACEHOLDER.in(m_language);
    if (userCode.isPresent) {
        header += userCode.name + u':';
        cells += userCode.value;
    }
    return csv::bareLine(header) + csv::quotedLine(cells);
}

QString EmailCreator::csvFormSection(const SendableForm& form) const
{
    // The leading line end sets the section off from the head or the form before it.
    QString section = csv::LINE_END + csv::bareLine({form.title()});
    for (const FormAnswer& answer : form.answers())
        section += csv::quotedLine({answer.title, csvValue(answer.value)});
    return section;
}

QString EmailCreator::csvCommentedSection(const TextPair& label, const QString& cell,
                                          const QString& comment) const
{
    return csv::LINE_END + csv::quotedLine({label.in(m_language), cell})
           + csv::quotedLine({COMMENT_LABEL.in(m_language), csvValue(comment)});
}

QString EmailCreator::csvValue(const QString& value) const
{
    // Works on the copy that valueOrMarker() returns, so the answer itself keeps its line breaks.
    return valueOrMarker(value).replace(u'\n', csv::LINE_END);
}

QString EmailCreator::valueOrMarker(const QString& value) const
{
    // Only a truly empty value gets the marker; one made of spaces is kept.
    return value.isEmpty() ? NOT_FILLED.in(m_language) : value;
}

// Fills the message and the CSV text; the address and the subject are not touched.
EmailToSend EmailCreator::filledIn(EmailToSend mail, const QString& someone, const QString& anonymous) const
{
    // In one pass, so that a name that looks like a placeholder stays as it is.
    const auto fill = [&](QString& text, QString (*escaped)(QString)) {
        // Splitting comes first and joining last, so neither inserted name is searched again.
        // Signed by a user called "%anonymous%", the text "%someone% left" splits into an empty
        // piece and " left", and the name goes in only at the join, after the replacing is done.
        QStringList pieces = text.split(SOMEONE_PLACEHOLDER.in(m_language));
        for (QString& piece : pieces)
            piece.replace(ANONYMOUS_PLACEHOLDER.in(m_language), escaped(anonymous));
        text = pieces.join(escaped(someone));
    };
    // The name arrives after the texts were escaped and quoted, so it needs the escaping of its
    // own target: HTML for the message, CSV for the other.
    fill(mail.message, html::escaped);
    if (mail.csv)
        fill(*mail.csv, csv::escaped);
    return mail;
}

} // namespace tamo
