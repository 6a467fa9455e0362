/*
 * Checks that the stored XML texts can be read into a TamoModel and written back, and what becomes
 * of values that are malformed, unknown or absent. The tests start from the small guide that the
 * fixture opens and pass their texts through read() to one of the set...XML functions. The outcome
 * is checked on the model, or in the text that the matching get...XML function returns. Several
 * tests read twice into the same model, so that the second text shows what a partial or bad one
 * leaves in place.
 */
#include "progress/saving/StoredTexts.h"

#include "core/DateText.h"
#include "progress/saving/StoredXml.h"
#include "support/model/ModelFixture.h"

#include <gmock/gmock.h>

#include <array>
#include <tuple>

namespace tamo {
namespace {

using namespace guide;
using enum ProgressStatusType;
using testing::ElementsAre;

using Reader = void (*)(TamoModel&, pugi::xml_node);

class StoredTextsTest : public testing::Test, protected ModelFixture {
protected:
    StoredTextsTest()
    {
        // The tests rely on these ids. Content zone 31 holds steps 3 and 4, so its status depends
        // on two steps, while 32 depends on step 5 alone. The note on choose 20 gives it the title
        // "Team" in the form info; choose 21 has no note and does not appear there.
        const Element contact = form(10, "Contact", {field(11, "Name"), field(12, "Town")});
        open(project({
            step(1).with({contact, form(13, "Untouched", {field(14, "Age")})}),
            step(2).with({choose(20, 30).note("Team;sendid#quiz"), choose(21, 40)}),
            chooseZone(30, {content(31, {step(3), step(4)}), content(32, {step(5)})}).note("form;"),
            chooseZone(40, {content(41, {step(6)})}),
        }));
    }

    void read(Reader reader, const QByteArray& text)
    {
        // The result is dereferenced at once, so the text has to be well-formed. The parsed
        // document lives until the reader returns.
        reader(model, parseStoredText(text)->document_element());
    }

    /// Puts the attribute with a time, as this time zone writes it, where the text has "@".
    QByteArray withSentTime(QByteArray text) const
    {
        // Each "@" is replaced, so one text can carry several sent times, and it must hold no
        // other "@".
        return text.replace("@", "senttime=\"" + toDateText(sentTime).toUtf8() + '"');
    }

    ProgressStatusType statusOf(int id) const { return get<CommonStructureElement>(id).progressStatus(); }

    // Whole seconds, so that no fraction of a second can get lost between the model and a text.
    const QDateTime sentTime = QDateTime::fromSecsSinceEpoch(1'393'833'907);
};

TEST_F(StoredTextsTest, GlobalInfoHoldsTheUser)
{
    const QByteArray text =
        "<GlobalInfo><UserID>42</UserID><Username>דנה</Username><IsAnonymous>true</IsAnonymous></GlobalInfo>";
    read(setGlobalInfoXML, text);
    EXPECT_EQ(std::tuple(model.userID(), model.username(), model.isAnonymous()), std::tuple(42, "דנה", true));
    EXPECT_EQ(getGlobalInfoXML(model), text);

    // The id has to be a number as a whole: "4x" gives 0, not 4. The missing Username leaves the
    // old name in place, and the capital letter in "True" makes the flag false.
    read(setGlobalInfoXML,
         "<GlobalInfo>\n <UserID>4x</UserID>\n <IsAnonymous>True</IsAnonymous>\n</GlobalInfo>");
    EXPECT_EQ(std::tuple(model.userID(), model.username(), model.isAnonymous()), std::tuple(0, "דנה", false));
}

TEST_F(StoredTextsTest, TheHistoryKeepsItsValidIdsAndAnIndexInsideThem)
{
    const QByteArray text = R"(<StepLog lastIndex="1"><StepID>2</StepID><StepID>3</StepID></StepLog>)";
    read(setHistoryXML, text);
    // None of these ids is a step, as 30 is a choose zone. A log without one valid id changes
    // neither the list nor the index, so the first text comes back.
    read(setHistoryXML,
         R"(<StepLog lastIndex="2"><StepID>0</StepID><StepID>x</StepID><StepID>30</StepID></StepLog>)");
    EXPECT_EQ(getHistoryXML(model), text);

    // With -1 and 99 dropped, two steps remain, and the index is kept between 1 and 2: 9 becomes
    // 2, while 0, -4 and the unreadable "x" become 1.
    for (const auto& [stored, index] : {std::pair{"9", 2}, {"0", 1}, {"-4", 1}, {"x", 1}}) {
        read(setHistoryXML,
             QByteArray("<StepLog lastIndex='") + stored
                 + "'><StepID>4</StepID><StepID>-1</StepID><StepID>99</StepID><StepID>5</StepID></StepLog>");
        EXPECT_THAT(model.stepHistoryList(), ElementsAre(4, 5));
        EXPECT_EQ(model.historyIndex(), index) << stored;
    }
}

TEST_F(StoredTextsTest, TamoInfoHoldsTheRatingAndItsComment)
{
    EXPECT_EQ(getTamoInfoXML(model, nullptr),
              R"(<TamoInfo sentSuccessfully="false"><TamoRating>0</TamoRating></TamoInfo>)");

    const QByteArray text =
        withSentTime(R"(<TamoInfo sentSuccessfully="true" @><LatestStep>3</LatestStep>)"
                     "<TamoRating>4</TamoRating><TamoFeedback>Fine</TamoFeedback></TamoInfo>");
    read(setTamoInfoXML, text);
    EXPECT_EQ(model.rating(), 4);
    EXPECT_EQ(model.feedback().sentTime, sentTime);
    // The writer takes the latest step as an argument. Without one, as in the first check, there
    // is no LatestStep element.
    EXPECT_EQ(getTamoInfoXML(model, &get<StepVO>(3)), text);

    // A rating above the range is cut to 5. The missing sentSuccessfully counts as false, although
    // the text before had set it to true.
    read(setTamoInfoXML, "<TamoInfo><TamoRating>77</TamoRating></TamoInfo>");
    EXPECT_EQ(model.rating(), 5);
    EXPECT_FALSE(model.feedback().sentSuccessfully);
}

TEST_F(StoredTextsTest, WhatTheUserTypedComesBackWholeFromASingleLine)
{
    // These are the cases that XML easily loses: line breaks and tabs, markup characters, a
    // character outside the 16-bit range, and text of white space alone. XML 1.0 cannot hold the
    // zero and escape characters of the last case, so they are dropped and "ab" remains. Its
    // length of 4 is given because the text would otherwise end at the zero.
    const std::pair<QString, QString> typedAndRestored[] = {
        {"one\ntwo\r\n\tthree\n", "one\ntwo\r\n\tthree\n"},
        {"<a b=\"'\">&amp;]]> שלום 🙂", "<a b=\"'\">&amp;]]> שלום 🙂"},
        {"  ", "  "},
        {QString::fromLatin1("a\0b\x1b", 4), "ab"},
    };
    for (const auto& [typed, restored] : typedAndRestored) {
        model.feedback().comments = typed;
        model.setLinkClicksLog({{.time = sentTime, .url = typed}});
        // The same text goes once into an element and once into an attribute, since XML escapes
        // and normalizes the two differently.
        const QByteArray inElement = getTamoInfoXML(model, nullptr);
        const QByteArray inAttribute = getLinkClicksLogXML(model);
        // Both are emptied first, so that what is checked below can only come from the texts.
        model.feedback().reset();
        model.setLinkClicksLog({});

        read(setTamoInfoXML, inElement);
        read(setLinkClicksLogXML, inAttribute);

        EXPECT_EQ(model.feedback().comments, restored);
        EXPECT_EQ(model.linkClicksLog().at(0).url, restored);
        // Line breaks have to be written as escapes: a raw one would split the line, and a parser
        // would turn it into a space inside an attribute.
        EXPECT_THAT((inElement + inAttribute).toStdString(), testing::Not(testing::ContainsRegex("[\r\n]")));
    }
}

TEST_F(StoredTextsTest, StepInfoHoldsStatusesFeedbackAndSelections)
{
    const QByteArray text = withSentTime(
        R"(<Info><Steps><Step id="1" progressStatus="completed" feedbackSent="true" @>)"
        R"(<Comment>Why</Comment><Question>What</Question></Step><Step id="2" progressStatus=""/>)"
        R"(<Step id="3" progressStatus="completed"/><Step id="4" progressStatus="viewed"/>)"
        R"(<Step id="5" progressStatus="completed"/><Step id="6" progressStatus=""/></Steps><Chooses>)"
        R"(<Choose id="30" selectedContentId="32"/><Choose id="40" selectedContentId="0"/></Chooses></Info>)");

    read(setStepInfoXML, text);

    EXPECT_EQ(getStepInfoXML(model), text);
    EXPECT_EQ(get<StepVO>(1).feedback().detailText, "What");
    // Zone 31 has one completed and one viewed step, which makes it viewed. Zone 32 has only step
    // 5, which is completed, so it is completed too.
    EXPECT_THAT((std::array{statusOf(31), statusOf(32), statusOf(30), statusOf(CHAPTER_ID)}),
                ElementsAre(VIEWED, COMPLETED, NOT_SEEN, NOT_SEEN))
        << "only a content zone follows its steps";
}

TEST_F(StoredTextsTest, FormInfoHoldsTheFormsThatWereTouchedAndEveryFormChoose)
{
    // Choose 20 is written though nobody touched it, with its own id as the form and the id of its
    // zone as the field. Forms 10 and 13 stay out.
    EXPECT_EQ(getFormInfoXML(model),
              R"(<FormInfo><Form id="20" sent="false">)"
              R"(<Field id="30"><title>Team</title><value></value></Field></Form></FormInfo>)");

    // Form 10 is here for its one value, and its empty field is written along with it. Form 13 has
    // no value, but having been sent is enough.
    const QByteArray text = withSentTime(
        R"(<FormInfo><Form id="10" sent="false"><Field id="11"><title>Name</title><value>Dana</value></Field>)"
        R"(<Field id="12"><title>Town</title><value></value></Field></Form>)"
        R"(<Form id="13" sent="true" @><Field id="14"><title>Age</title><value></value></Field></Form>)"
        R"(<Form id="20" sent="true" @><Field id="30"><title>Team</title><value>Red</value></Field></Form>)"
        "</FormInfo>");
    read(setFormInfoXML, text);
    read(setFormInfoXML, "<FormInfo><Form id='10'><Field id='11'><value/></Field></Form></FormInfo>");

    EXPECT_EQ(getFormInfoXML(model), text) << "an empty value overwrites nothing";
}

TEST_F(StoredTextsTest, WhatTheGuideNoLongerHasIsSkippedOneByOne)
{
    // An id has to belong to the right kind of element: 31 exists but is no step, and 2 exists but
    // is no choose zone. Valid entries follow the bad ones, to show that reading goes on after
    // them.
    read(setStepInfoXML,
         "<Info><Steps><Step id='99' progressStatus='viewed'/><Step id='31' progressStatus='viewed'/>"
         "<Step id='2' progressStatus='viewed'/></Steps><Chooses><Choose id='2' selectedContentId='31'/>"
         "<Choose id='40' selectedContentId='41'/></Chooses></Info>");
    // Choose 21 is no form, field 40 is not the zone of choose 20, and field 14 belongs to form
    // 13, so only the value for field 12 is taken.
    read(setFormInfoXML,
         "<FormInfo><Form id='99'/><Form id='21'><Field id='40'><value>No form</value></Field></Form>"
         "<Form id='20'><Field id='40'><value>Another zone's</value></Field></Form>"
         "<Form id='10'><Field id='14'><value>Another form's</value></Field>"
         "<Field id='12'><value>Haifa</value></Field></Form></FormInfo>");

    EXPECT_EQ(statusOf(31), NOT_SEEN);
    EXPECT_EQ(statusOf(2), VIEWED);
    EXPECT_EQ(get<ChooseZoneVO>(40).selectedContentId(), 41);
    EXPECT_EQ(get<OperatorChooseVO>(20).fieldValue() + get<OperatorChooseVO>(21).fieldValue(), "");
    EXPECT_EQ(get<FormFieldVO>(14).value(), "");
    EXPECT_EQ(get<FormFieldVO>(12).value(), "Haifa");
}

TEST_F(StoredTextsTest, AVisitThatWasLeftOpenComesBackClosedTenSecondsAfterItsArrival)
{
    // The first visit never arrived, so its leaving time stays 0. The second is closed and stays
    // as it is. The third arrived at 1700000002000 and never left, so it gets 1700000002000 +
    // 10000 = 1700000012000.
    const QByteArray log = R"(<StepVisitsLog>)"
                           R"(<StepVisit time="1700000000000" id="1" timeStampWhenArrived="0" )"
                           R"(timeStampWhenLeft="0" os="A"/>)"
                           R"(<StepVisit time="1700000001000" id="2" timeStampWhenArrived="1700000001001" )"
                           R"(timeStampWhenLeft="1700000002000" os="B"/>)"
                           R"(<StepVisit time="1700000002000" id="3" timeStampWhenArrived="1700000002000" )"
                           R"(timeStampWhenLeft="@" os="C"/></StepVisitsLog>)";

    read(setStepVisitsLogXML, QByteArray(log).replace("@", "0"));
    // An empty log leaves the visits that were read before.
    read(setStepVisitsLogXML, "<StepVisitsLog/>");

    EXPECT_EQ(getStepVisitsLogXML(model), QByteArray(log).replace("@", "1700000012000"));
}

TEST_F(StoredTextsTest, OnlyALinkClickLogWithEntriesReplacesTheModels)
{
    const QByteArray log = R"(<LinkClicksLog><LinkClick time="1700000000123" id="7" )"
                           R"(url="https://example.org/?a&amp;b" os="A"/></LinkClicksLog>)";

    read(setLinkClicksLogXML, log);
    read(setLinkClicksLogXML, "<LinkClicksLog/>");

    // The time keeps its milliseconds. The id 7 is none of the guide's steps, yet the entry stays,
    // unlike an unknown id in the history.
    EXPECT_EQ(model.linkClicksLog().at(0).time.toMSecsSinceEpoch(), 1'700'000'000'123);
    EXPECT_EQ(getLinkClicksLogXML(model), log);
}

} // namespace
} // namespace tamo
