/*
 * Pins down the exact text of the mails about forms, suggestions and ratings, each as an HTML
 * report and as a CSV table, in English and Hebrew. The builders leave placeholders such as
 * %someone% where the sender's name belongs, and signing fills them in afterwards. Names and
 * answers contain markup, quotes, line breaks and "%2", so wrong escaping or a second round of
 * substitution changes the result.
 */
#include "progress/mail/EmailCreator.h"

#include "support/model/ModelFixture.h"

#include <gmock/gmock.h>

#include <tuple>

namespace tamo {
namespace {

using namespace guide;

// A fixed offset of 3600 seconds gives GMT+0100 whatever the time zone of the machine. The cell
// below shows the day unpadded and the time padded.
const QDateTime NOW({2014, 3, 3}, {9, 5, 7}, Qt::OffsetFromUTC, 3600);
const QString DATE_CELL = R"("Mon Mar 3 09:05:07 GMT+0100 2014")";

QString englishReport(const QString& content)
{
    // The content is joined with + because it may hold "%2", which a later arg() call would take
    // for a marker.
    return R"(<html xmlns="http://www.w3.org/1999/xhtml"></head><body lang=EN-US link=blue vlink=purple )"
           R"(style='font-family:"Arial","sans-serif"'>)"
           + content + "<p>Sincerely,<br>Zezivez</p></body></html>";
}

QString hebrewReport(const QString& content)
{
    return R"(<html xmlns="http://www.w3.org/1999/xhtml"></head><body lang=HE link=blue vlink=purple dir=RTL )"
           R"(style='font-family:"Arial","sans-serif";text-align:right;direction:rtl;unicode-bidi:embed'>)"
           + content + "<p>בברכה,<br>dazudu</p></body></html>";
}

QString lines(const QStringList& texts)
{
    // Every row ends in CRLF, the last included, and an empty text makes a blank row. A cell whose
    // line feed is written as CRLF therefore appears in the tests as two neighbouring texts.
    return texts.join("\r\n") + "\r\n";
}

class EmailCreatorTest : public testing::Test, public ModelFixture {
protected:
    EmailCreatorTest()
    {
        // Forms 10 and 20 and the choice 30 share the send group "team". Form 20 asks to be left
        // out when empty, and choice 30 also supplies the user code named "Side".
        open(project({
            step(1).with({form(10, "You, too;sendid#team", {field(11, "Name"), field(12, "Age")})}),
            step(2).with({form(20, "Spare;sendid#team;dontSendIfEmpty", {field(21, "More")})}),
            step(3, "Pick").with({choose(30, 31).note("Colour;sendid#team;userCodeName#Side")}),
            chooseZone(31, {content(32, {step(4)})}).note("form;"),
        }));
        // One answer covers the HTML characters, the quotes that CSV doubles, a marker that must
        // not be substituted and a line break.
        get<FormFieldVO>(11).setValue("<b> & \"%2\"\nmore");
    }

    const EmailCreator english{Language::English, NOW};
    const EmailCreator hebrew{Language::Hebrew, NOW};
};

TEST_F(EmailCreatorTest, ASendGroupListsItsFormsExceptTheEmptyOnesThatAskToBeLeftOut)
{
    const auto forms = model.getFormsBySendID("team");
    const UserCode code{5, "No, id", "<7>", true};

    // "Spare" is missing because it is empty and asks for that. "Age" is empty too, but its form
    // has an answer in "Name", so it is listed as not filled; "Pick" has no such request and is
    // listed without any choice.
    EXPECT_EQ(
        english.createFormsWithSendIDReport(forms, "Demo", "team", code),
        englishReport("<p>Congratulations!</p>"
                      "<p>%someone% [No, id: &lt;7&gt;] filled out the 'team' forms in Wizlet 'Demo'.</p>"
                      "<p></p><p><u>team</u></p><p></p><p><u>You, too</u></p>"
                      "<p>Name<br>&lt;b&gt; &amp; \"%2\"<br>more</p><p>Age<br>[Not Filled]</p>"
                      "<p></p><p><u>Pick</u></p><p>Colour<br>[Not Filled]</p>"));
    // Headings are quoted only when they need it: "No, id:" and "You, too" contain a comma, while
    // Pick stays bare. Answers are quoted in any case, with inner quotes doubled.
    EXPECT_EQ(english.createFormsWithSendIDCSV(forms, "Demo", "team", code),
              lines({R"(Time Sent:,Wizlet:,Form Type:,Username:,"No, id:")",
                     DATE_CELL + R"(,"Demo","team","%anonymous%","<7>")", "", R"("You, too")",
                     R"("Name","<b> & ""%2"")", R"(more")", R"("Age","[Not Filled]")", "", "Pick",
                     R"("Colour","[Not Filled]")"}));
}

TEST_F(EmailCreatorTest, OneFormIsListedEvenWhenEmptyAndNamesTheUserCodeOnlyOnceItHasAValue)
{
    const auto& spare = get<OperatorFormVO>(20);

    // The request to be left out when empty counts only within a group, so a form sent alone is
    // still reported. No choice has been made or reset yet, so the code has no value and the
    // report does not mention it.
    EXPECT_EQ(english.createFormReport(spare, "Last", "Demo", model.getUserCode()),
              englishReport("<p>Congratulations!</p>"
                            "<p>%someone% filled out the form 'Spare' in step 'Last' in Wizlet 'Demo'.</p>"
                            "<p></p><p><u>Spare</u></p><p>More<br>[Not Filled]</p>"));

    // After the reset the user code has a value, although an empty one, so the table gains the
    // column "Side" with an empty cell.
    get<OperatorChooseVO>(30).resetProgress();
    EXPECT_EQ(hebrew.createFormCSV(spare, "Last", "Demo", model.getUserCode()),
              lines({"נשלח ב:,ויזלט:,שלב:,משתמש:,Side:", DATE_CELL + R"(,"Demo","Last","%אנונימי%","")", "",
                     "Spare", R"("More","[לא מולא]")"}));
}

TEST_F(EmailCreatorTest, ASuggestionAndARatingCarryTheirComment)
{
    // The suggestion keeps its "%2" and has its angle brackets escaped, while the line feed in the
    // comment becomes a br element.
    EXPECT_EQ(
        english.createFeedbackReport("<%2>", "a<\nb", "Last", "Demo"),
        englishReport("<p>%someone% wanted to respond with '&lt;%2&gt;' in step 'Last' in Wizlet 'Demo' but "
                      "couldn't because this response was not available.</p>"
                      "<p>%someone% also said: <br>a&lt;<br>b</p>"));
    // An empty suggestion stays an empty cell, unlike an empty comment, which is written as not
    // filled.
    EXPECT_EQ(english.createFeedbackCSV("", "a\nb", "Last", "Demo"),
              lines({"Time Sent:,Wizlet:,Step:,Username:", DATE_CELL + R"(,"Demo","Last","%anonymous%")", "",
                     R"("Response Submitted:","")", R"("Comment:","a)", R"(b")"}));

    // With no comment the whole paragraph about it is dropped, and a rating of 0 is reported like
    // any other number.
    EXPECT_EQ(
        hebrew.createRatingReport(0, "", "Demo"),
        R"(<html xmlns="http://www.w3.org/1999/xhtml"></head><body lang=HE link=blue vlink=purple dir=RTL )"
        R"(style='font-family:"Arial","sans-serif";text-align:right;direction:rtl;unicode-bidi:embed'>)"
        "<p>מזל טוב!</p><p>%מישהו% דירג את הויזלט: 'Demo' והעניק לו 0 כוכבים.</p>"
        "<p>בברכה,<br>dazudu</p></body></html>");
    EXPECT_EQ(english.createRatingCSV(0, "", "Demo"),
              lines({"Time Sent:,Wizlet:,Username:", DATE_CELL + R"(,"Demo","%anonymous%")", "",
                     R"("Star Rating:","0")", R"("Comment:","[Not Filled]")"}));
}

TEST_F(EmailCreatorTest, EachBuilderWritesTheOtherLanguageToo)
{
    const auto forms = model.getFormsBySendID("team");
    const UserCode code{5, "No, id", "<7>", true};
    const auto& spare = get<OperatorFormVO>(20);
    // The code is read after the reset, so it has an empty value and the report shows "[Side: ]"
    // instead of leaving the brackets out.
    get<OperatorChooseVO>(30).resetProgress();
    const UserCode emptyCode = model.getUserCode();

    // Each entry holds a name for the failure message, the text written and the text expected. In
    // the suggestion table "x\ny" keeps its bare line feed, whereas line feeds in comments and
    // form answers become CRLF. The English form table is built without a user code and has no
    // column for one.
    const std::tuple<const char*, QString, QString> cases[] = {
        {"group report", hebrew.createFormsWithSendIDReport(forms, "Demo", "team", code),
         hebrewReport("<p>מזל טוב!</p><p>%מישהו% [No, id: &lt;7&gt;] מילא את טפסי 'team' בויזלט 'Demo'.</p>"
                      "<p></p><p><u>team</u></p><p></p><p><u>You, too</u></p>"
                      "<p>Name<br>&lt;b&gt; &amp; \"%2\"<br>more</p><p>Age<br>[לא מולא]</p>"
                      "<p></p><p><u>Pick</u></p><p>Colour<br>[לא מולא]</p>")},
        {"group table", hebrew.createFormsWithSendIDCSV(forms, "Demo", "team", code),
         lines({R"(נשלח ב:,ויזלט:,סוג הטפסים:,משתמש:,"No, id:")",
                DATE_CELL + R"(,"Demo","team","%אנונימי%","<7>")", "", R"("You, too")",
                R"("Name","<b> & ""%2"")", R"(more")", R"("Age","[לא מולא]")", "", "Pick",
                R"("Colour","[לא מולא]")"})},
        {"form report", hebrew.createFormReport(spare, "Last", "Demo", emptyCode),
         hebrewReport(
             "<p>מזל טוב!</p><p>%מישהו% [Side: ] מילא את הטופס 'Spare' בשלב 'Last' בויזלט 'Demo'.</p>"
             "<p></p><p><u>Spare</u></p><p>More<br>[לא מולא]</p>")},
        {"form table", english.createFormCSV(spare, "Last", "Demo"),
         lines({"Time Sent:,Wizlet:,Step:,Username:", DATE_CELL + R"(,"Demo","Last","%anonymous%")", "",
                "Spare", R"("More","[Not Filled]")"})},
        {"suggestion report", hebrew.createFeedbackReport("<%2>", "a<\nb", "Last", "Demo"),
         hebrewReport("<p>%מישהו% רצה להגיב ב'&lt;%2&gt;' בשלב 'Last' בויזלט 'Demo' אך לא היה יכול מכיוון "
                      "שתגובה זו אינה זמינה.</p><p>%מישהו% גם הוסיף: <br>a&lt;<br>b</p>")},
        {"suggestion table", hebrew.createFeedbackCSV("x\ny", "", "Last", "Demo"),
         lines({"נשלח ב:,ויזלט:,שלב:,משתמש:", DATE_CELL + R"(,"Demo","Last","%אנונימי%")", "",
                "\"התגובה שהוצעה:\",\"x\ny\"", R"("הערות:","[לא מולא]")"})},
        {"rating report", english.createRatingReport(5, "Fine & dandy\n!", "Demo"),
         englishReport(
             "<p>Congratulations!</p><p>%someone% reviewed the Wizlet 'Demo' and gave it 5 stars.</p>"
             "<p>%someone% also said: <br>Fine &amp; dandy<br>!</p>")},
        {"rating table", hebrew.createRatingCSV(5, "Fine & dandy\n!", "Demo"),
         lines({"נשלח ב:,ויזלט:,משתמש:", DATE_CELL + R"(,"Demo","%אנונימי%")", "", R"("מספר כוכבים:","5")",
                R"("הערות:","Fine & dandy)", R"(!")"})},
    };
    for (const auto& [name, written, expected] : cases)
        EXPECT_EQ(written, expected) << name;
}

TEST_F(EmailCreatorTest, SigningFillsThePlaceholdersOfOneLanguageWithTheEscapedName)
{
    const QString text = "%someone% %anonymous% %מישהו% %אנונימי%";
    const EmailToSend mail{"", text, text, text};

    // The name itself contains "%anonymous%", which has to survive, so an inserted name is not
    // searched for placeholders again. The subject is left alone; the message gets the name with
    // "<" escaped, and the table gets it with the quote doubled.
    const EmailToSend named = english.signedBy(R"(<"%anonymous%)", mail);
    EXPECT_EQ(named.subject, text);
    EXPECT_EQ(named.message, R"(&lt;"%anonymous% &lt;"%anonymous% %מישהו% %אנונימי%)");
    EXPECT_EQ(named.csv, R"(<""%anonymous% <""%anonymous% %מישהו% %אנונימי%)");

    // Without a name the two placeholders get different words, and the placeholders of the other
    // language stay as they are.
    EXPECT_EQ(english.signedAnonymously(mail).message, "Someone Anonymous %מישהו% %אנונימי%");
    EXPECT_EQ(hebrew.signedAnonymously(mail).csv, "%someone% %anonymous% מישהו אנונימי");
}

} // namespace
} // namespace tamo
