/*
 * Checks how steps, choices, actions and form fields read the free text they carry, which is split
 * at semicolons into labels, options or a target. Apart from the question test, the tests walk
 * tables, building a new object for each row and comparing its getters with the expected reading.
 * Steps and choices keep the spaces around a label, while forms and questions trim them.
 */
#include "model/content/Forms.h"
#include "model/structure/StepVO.h"
#include "model/structure/Zones.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace tamo {
namespace {

using testing::FieldsAre;

TEST(NodeNote, GivesTheLabelsOfTheStartScreen)
{
    // A note of white space counts as empty and gives the default first label. A fourth part is
    // ignored.
    const std::array<QString, 4> cases[] = {{" \n", "response label", "", ""},
                                            {"Go;", "Go", "", ""},
                                            {"Go ; Again;On;Extra", "Go ", " Again", "On"}};
    for (const auto& [note, start, startOver, resume] : cases) {
        StepVO step(1, {});
        step.setNote(note);
        EXPECT_THAT(std::tuple(step.getStartLabel(), step.getStartOverLabel(), step.getContinueLabel()),
                    FieldsAre(start, startOver, resume));
    }
}

TEST(NodeNote, MarksGroupMembersAndLabelsTheirTargets)
{
    // The first part must be "in" after trimming, so "inside;in;in;" is no member. The label loses
    // the first "in;" wherever it stands, even within a word: "Cabin;crew" becomes "Cabcrew".
    const std::tuple<QString, bool, QString> cases[] = {{"", false, "response label"},
                                                        {"in;", true, "response label"},
                                                        {"in; Tea", true, " Tea"},
                                                        {" in ", true, " in "},
                                                        {"inside;in;in;", false, "inside;in;"},
                                                        {"Cabin;crew", false, "Cabcrew"}};
    for (const auto& [note, isMember, label] : cases) {
        ContentZoneVO choice(1, {});
        choice.setNote(note);
        EXPECT_EQ(choice.isAGroupElement(), isMember) << note.toStdString();
        EXPECT_EQ(choice.zoneTargetLabel(), label);
    }
}

TEST(ActionNote, GivesAFormItsTitleAndOptions)
{
    using Reading = std::tuple<QString, std::optional<QString>, bool, bool, bool, bool>;
    // The first part is the title even if it reads "submit". The last send id wins; "sendid#"
    // gives an empty id, but "sendid" gives none. In these rows, an id with a later "submit" sets
    // submitForOthers, an id without one sets noSubmit, and "submit" without an id sets neither.
    const std::pair<QString, Reading> cases[] = {
        {" ", {"skip response label", {}, false, false, false, false}},
        {" Contact us ; sendid # team ; submit ", {"Contact us", "team", false, true, false, false}},
        {"submit;sendid#a;sendid#;Submit", {"submit", "", true, false, false, false}},
        {"T;sendid;submit;dontSendIfEmpty;only once", {"T", {}, false, false, true, true}},
    };
    for (const auto& [note, expected] : cases) {
        const OperatorFormVO form(1, {}, note);
        EXPECT_EQ(Reading(form.title(), form.sendId(), form.noSubmit(), form.submitForOthers(),
                          form.dontSendIfEmpty(), form.onlyOnce()),
                  expected);
    }
}

TEST(ActionNote, MakesAChoiceAQuestion)
{
    const OperatorChooseVO question(1, {}, {}, " Pick one ; sendid#quiz ; userCodeName# Team ;other");
    EXPECT_THAT(std::tuple(question.fieldTitle(), question.sendId(), question.fieldUserCodeName()),
                FieldsAre("Pick one", "quiz", "Team"));
    // An id that is present but empty is not a valid one.
    EXPECT_FALSE(OperatorChooseVO(1, {}, {}, "Pick;sendid#").isValidFormSendId());
}

TEST(ActionNote, NamesTheTargetOfASkipThatHasNone)
{
    // The note's second part supplies the target only where the given one is 0, so 7 stays 7
    // against "42". Text that is no number leaves 0, and a lone "42" is a label.
    const std::tuple<int, QString, int, QString> cases[] = {{0, "Jump; 42 ", 42, "Jump"},
                                                            {7, "Jump;42", 7, "Jump"},
                                                            {0, "Jump;far", 0, "Jump"},
                                                            {0, ";42", 42, "skip response label"},
                                                            {0, "42", 0, "42"}};
    for (const auto& [given, note, targetId, label] : cases) {
        const OperatorSkipVO skip(1, {}, given, note);
        EXPECT_THAT(std::tuple(skip.targetId(), skip.note()), FieldsAre(targetId, label));
    }
}

TEST(ActionNote, LabelsLinksAndAttachments)
{
    const QStringList urls{"https://a.example", "https://b.example", "https://c.example"};
    // Labels match links by position, and a blank one falls back to the URL, as for the middle
    // link of "Manual; ;Shop".
    for (const auto& [note, labels] : {std::pair<QString, QStringList>{"", urls},
                                       {"Manual", {"Manual", urls[1], urls[2]}},
                                       {"Manual; ;Shop", {"Manual", urls[1], "Shop"}}}) {
        const OperatorLinkVO link(1, {}, note, urls);
        EXPECT_EQ(QStringList({link.labelOf(0), link.labelOf(1), link.labelOf(2)}), labels)
            << note.toStdString();
    }

    // Without a note the file name is the label. In a path with backslashes the cut comes after
    // the last of them, so "a/b.pdf" keeps its slash.
    const std::tuple<QString, QString, QString> attachments[] = {{"Card", "/guide/card.pdf", "Card"},
                                                                 {"", "/guide/docs/guide.pdf", "guide.pdf"},
                                                                 {"", "C:\\guide\\a/b.pdf", "a/b.pdf"}};
    for (const auto& [note, file, label] : attachments)
        EXPECT_EQ(OperatorAttachmentVO(1, {}, note, file).label(), label);
}

TEST(FieldTitle, CarriesTheOptionsOfItsField)
{
    using Reading = std::tuple<QString, int, bool, QString>;
    // A title without a semicolon keeps its spaces. The height is 1 unless an option such as "2
    // lines" or "email3" gives another. The last part that is no option becomes the user code
    // name, so "0" replaces "Badge" and is not taken as a height.
    const std::pair<QString, Reading> cases[] = {
        {" Name ", {" Name ", 1, false, ""}},
        {" Name ; required ;2 lines;", {"Name", 2, true, ""}},
        {"Mail;email3", {"Mail", 3, false, ""}},
        {"Code;Badge;0", {"Code", 1, false, "0"}},
    };
    for (const auto& [title, expected] : cases) {
        const FormFieldVO field(1, FormFieldType::TEXT_BOX, title);
        EXPECT_EQ(Reading(field.title(), field.heightInLines(), field.required(), field.userCodeName()),
                  expected);
    }
}

} // namespace
} // namespace tamo
