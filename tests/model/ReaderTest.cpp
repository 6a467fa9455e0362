/*
 * Builds guides as element trees, opens them and compares what the model then holds with the
 * attributes that went in: tree links, ids, converted numbers, file paths, media, annotations and
 * durations cut by pauses. The ids written into a tree are the handles by which the expectations
 * look its objects up again. Opening another guide replaces the one before, which lets a test loop
 * over many cases on one model. The expected values also pin down which names are matched
 * regardless of case and which texts stay percent-encoded.
 */
#include "model/StructureChangeEvent.h"
#include "support/core/NoticeLog.h"
#include "support/model/ModelFixture.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace tamo {
namespace {

using namespace guide;
using testing::ElementsAre;
using testing::FieldsAre;
using testing::IsEmpty;

constexpr int LARGEST = std::numeric_limits<int>::max();

struct Reader : testing::Test, ModelFixture {
    // Wraps the content in instruction 2, which starts at 0 and lasts 100 inside step 1. Callers
    // must therefore keep ids 1 and 2 off their own objects.
    void openInstruction(Elements content)
    {
        open(project({step(1).with({instruction(2, 0, 100).with(std::move(content))})}));
    }

    // Lists linked children in order. A child that its parent refused is missing here even if the
    // model finds it by id.
    std::vector<int> childIds(int id) const
    {
        std::vector<int> ids;
        for (const CommonStructureElement* child : get<CommonStructureElement>(id).children())
            ids.push_back(child->id());
        return ids;
    }
};

// The tag name of the root does not matter, and the guide's name keeps its percent sequence: 50%25
// is not turned into 50%.
TEST_F(Reader, ReadsTheDocumentItsSettingsAndItsPresenter)
{
    // Must be set before opening, because the address of the host's picture takes the version in.
    // Only the first dot is replaced, so 1.2.3 becomes 1_2.3.
    savedState.version = "1.2.3";
    open(Element("anything")
             .set("guid", "g")
             .set("name", "50%25")
             .set("startPointId", 7)
             .with({
                 Element("vhosts").with(
                     {Element("host").set("name", "Dana").set("email", "d@x").set("icon", "pics\\host.png")}),
                 Element("documentSettings").set("autoStart", "TRUE").set("autoPlay", "true"),
             }));

    EXPECT_THAT(model.document(), FieldsAre("g", "50%25", 7, testing::NotNull(),
                                            FieldsAre("Dana", "/guide/pics/host.png?cache=1_2.3", "d@x")));
    // Only the exact text true sets a flag, so TRUE leaves autoStart false.
    EXPECT_THAT(model.documentSettings(), FieldsAre(false, true));
}

// The choose zone hangs directly under the root, so step 7 inside it is not counted and
// getFirstStepId answers -1. The model still holds a zone for the document, only without children,
// so callers need no null check on it here.
TEST_F(Reader, GivesAnEmptyGuideWithoutATopZone)
{
    open(project({step(1)}));
    open(Element("guide").with({chooseZone(5, {content(6, {step(7)})})}));

    EXPECT_THAT(model.document().zone->children(), IsEmpty());
    EXPECT_EQ(model.getFirstStepId(), -1);
    // Step 1 came from the guide opened first and must be gone.
    EXPECT_EQ(model.getElementById(1), nullptr);
    EXPECT_THAT(model.documentSettings(), FieldsAre(false, false));
    EXPECT_THAT(model.document().vhost, FieldsAre("", "", ""));
}

// Being linked and being found are separate. Zone 24 refuses step 4 as a child, yet stepIds
// contains it. Steps 5 and 6 are in neither place, because the type "Content" and the tag
// "unknown" keep what lies below them from being read.
TEST_F(Reader, LinksOnlyAcceptedChildrenButFindsTheRefusedToo)
{
    open(projectOfChapters({
        step(1),
        Element("CHAPTER", 10)
            .with({
                section(11, {task(12, {step(2), section(13, {})}), chapter(14, {})}),
                chooseZone(20,
                           {content(21, {step(3), chapter(22, {}), task(23, {}), helpZone(24, {step(4)})}),
                            content(25, {step(5)}).set("type", "Content")})
                    .set("type", "CHOOSE"),
                Element("unknown").with({step(6)}),
                step(7).with({tip(30), chapter(31, {}), Element("Action", 32).set("type", "timer")}),
            }),
    }));

    // Pairs a parent with its expected children. Section 13 in a task, chapter 14 in a section,
    // task 23 in a content and chapter 31 in a step are refused and so do not appear.
    const std::pair<int, std::vector<int>> tree[] = {
        {TOP_ZONE_ID, {10}}, {10, {11, 20, 7}}, {11, {12}}, {12, {2}},
        {20, {21}},          {21, {3, 22, 24}}, {24, {}},   {7, {30}}};
    for (const auto& [id, children] : tree)
        EXPECT_EQ(childIds(id), children) << id;
    EXPECT_THAT(model.stepIds(), ElementsAre(1, 2, 3, 4, 7));
    // Step 1 stands beside chapter 10, not in it, so it is counted as a step but has no parent.
    EXPECT_EQ(get<StepVO>(1).parent(), nullptr);
    // The index runs over accepted children only: 11, 20, 7 puts step 7 at 2, with the unknown
    // element before it left out.
    EXPECT_EQ(get<StepVO>(7).parent()->getChildIndex(&get<StepVO>(7)), 2);
    EXPECT_EQ(model.getElementById(32), nullptr);
}

// Ids 101 to 117 make seventeen contents. The zone stops at sixteen; the last one stays without a
// parent but can still be looked up.
TEST_F(Reader, KeepsSixteenContentsInAZone)
{
    Elements contents;
    for (int id = 101; id <= 117; ++id)
        contents.push_back(content(id, {}));
    open(project({helpZone(100, contents)}));

    EXPECT_EQ(childIds(100).size(), 16u);
    EXPECT_EQ(get<ContentZoneVO>(117).parent(), nullptr);
}

// Three objects carry id 1: two steps and a tip inside the second. The lookup gives the second
// step, so a later object displaces an earlier one, while an enclosing object wins over one nested
// in it, as form 2 does over field 2.
TEST_F(Reader, FindsTheLaterOrEnclosingObjectOfARepeatedId)
{
    open(project({step(1, "Early"), step(1, "Late").with({tip(1), form(2, "Form", {field(2, "Field")}),
                                                          Element("marker", 3)})}));

    EXPECT_EQ(get<StepVO>(1).label(), "Late");
    // The list of steps is not keyed by id, so it keeps both.
    EXPECT_THAT(model.stepIds(), ElementsAre(1, 1));
    EXPECT_THAT(model.forms(), ElementsAre(&get<OperatorFormVO>(2)));
    EXPECT_NE(model.getElementById<MarkerVO>(3), nullptr);
    // Asking for an existing id with the wrong type gives null.
    EXPECT_EQ(model.getElementById<StepVO>(3), nullptr);
}

// Fractions are cut toward zero, so -3.9 gives -3, and outer spaces, a plus sign and an exponent
// are accepted. Text that is not a number as a whole gives 0, as 150ms does, and a number beyond
// the range of int is held at the largest int.
TEST_F(Reader, ConvertsIntegersLeniently)
{
    const std::pair<QString, int> cases[] = {{"12", 12},    {" +12.9 ", 12}, {"-3.9", -3},
                                             {"1e3", 1000}, {"150ms", 0},    {"inf", 0},
                                             {"0x", 0},     {"", 0},         {"99999999999", LARGEST}};
    for (const auto& [text, value] : cases) {
        open(project({step(1).with({tip(2).set("startTime", text)})}));
        EXPECT_EQ(get<InstructionVO>(2).startTime(), value) << text.toStdString();
    }
}

TEST_F(Reader, ReadsStepsAndZones)
{
    open(project({
        step(1, "שלום")
            .previous(9)
            .next(0)
            .returnTo(4)
            .status("completed")
            .with(
                {choose(2, 10), choose(3, 10).onMediaPane(), action(4, "launch"), help(5, 12), form(6, "")}),
        chooseZone(10, {content(11, {step(7)}).set("icon", "a\\b.png")})
            .set("isDefaultTitle", "true")
            .set("note", "random%3B"),
        helpZone(12, {content(13, {})}).set("note", "random%3B"),
    }));

    const StepVO& first = get<StepVO>(1);
    EXPECT_EQ(first.label(), "שלום");
    EXPECT_EQ(first.progressStatus(), ProgressStatusType::COMPLETED);
    // A next step of 0 reads as -1, the value for having none.
    EXPECT_THAT(std::tuple(first.previousStepId(), first.nextStepId(), first.returnStepId()),
                FieldsAre(9, -1, 4));
    // These are ids of the step's actions, not of the zones they point to: the help action is 5
    // while its zone is 12. Of the two choose actions the step reports 3.
    EXPECT_THAT(std::tuple(first.chooseOperatorId(), first.helpZoneId(), first.formOperatorId()),
                FieldsAre(3, 5, 6));
    EXPECT_EQ(first.operators().size(), 4u);
    EXPECT_TRUE(get<OperatorChooseVO>(3).showOnMediaPane());
    // Action 2 is already held, so adding it again must neither lengthen the list nor move
    // chooseOperatorId back from 3 to 2.
    get<StepVO>(1).addOperator(get<OperatorChooseVO>(2));
    EXPECT_EQ(first.operators().size(), 4u) << "a step takes an action once";
    EXPECT_EQ(first.chooseOperatorId(), 3);

    // The zone's note arrives as random%3B and has to be decoded to "random;" before its token can
    // match.
    EXPECT_TRUE(model.chooseZoneOf(first)->isDefaultLabel());
    EXPECT_TRUE(model.chooseZoneOf(first)->isRandomChoose());
    EXPECT_FALSE(model.helpZoneOf(first)->isRandomChoose()) << "the note of a help zone is not decoded";
    EXPECT_EQ(get<ContentZoneVO>(11).icon(), "/guide/a/b.png");
    // Without an icon of its own the content still gets the base folder as its path.
    EXPECT_EQ(get<ContentZoneVO>(13).icon(), "/guide/");
}

// The url nested in a further element is collected after the direct one and keeps its percent
// sequence.
TEST_F(Reader, ReadsLinksAndAttachments)
{
    const Element guide = project({step(1).with(
        {links(2, {"a"}).with({Element("more").with({Element("url").set("value", "b%20")})}).at(10, 500),
         attachment(3, "docs\\x.pdf"), attachment(4, ""), action(5, "ATTACHMENT")})});
    open(guide);

    EXPECT_THAT(get<OperatorLinkVO>(2).urls(), ElementsAre("a", "b%20"));
    // A link's period comes out one longer than written, 501 for 500.
    EXPECT_THAT(get<OperatorLinkVO>(2).period(), FieldsAre(10, 501));
    EXPECT_EQ(get<OperatorLinkVO>(2).note(), "");
    EXPECT_EQ(get<OperatorAttachmentVO>(3).file(), "/guide/docs/x.pdf");
    EXPECT_EQ(get<OperatorAttachmentVO>(4).file(), "/guide/");
    EXPECT_EQ(get<OperatorAttachmentVO>(5).file(), "");

    open(guide, "C:\\guide\\");
    EXPECT_EQ(get<OperatorAttachmentVO>(3).file(), "C:\\guide\\docs\\x.pdf");
}

TEST_F(Reader, ReadsInstructionsAndTheirMedia)
{
    open(project({step(1).with(
        {instruction(2, 5, 100).voice("v.mp3").status("viewed").with(
             {video(6, 5, 50).note("Dana"),
              image(7, 0, 1).set("type", "Video").file("").set("isEmpty", "true"),
              Element("subtitles").with({subtitle("5%20", 0, 50).set("startTime", "150ms")})}),
         instruction(3, 0, 0), instruction(4, 0, 9).setEscaped("voiceNote", "a gallery;"), tip(5)})}));

    const InstructionVO& spoken = get<InstructionVO>(2);
    EXPECT_EQ(spoken.voice().file, "/guide/v.mp3");
    // The element says "viewed", but an instruction does not take its status from there, unlike a
    // step.
    EXPECT_EQ(spoken.progressStatus(), ProgressStatusType::NOT_SEEN);
    ASSERT_EQ(spoken.subtitles().size(), 1u);
    EXPECT_EQ(spoken.subtitles()[0].text, "5%20");
    // Subtitle times are read by a looser rule than other integers: 150ms gives 150 here, where
    // the start time of a tip gives 0.
    EXPECT_THAT(spoken.subtitles()[0].period(), FieldsAre(150, 50));

    const auto summary = [](const MediaObjectVO* media) {
        return std::tuple(media->type, media->file, media->width, media->isEmpty, media->note,
                          media->instruction->id());
    };
    ASSERT_EQ(spoken.mediaObjects().size(), 2u);
    EXPECT_THAT(summary(spoken.mediaObjects()[0]),
                FieldsAre(MediaObjectType::VIDEO, "/guide/6.mp4", 640, false, "Dana", 2));
    // The media type is compared with its case, so "Video" is unknown. An empty file name stays
    // empty here and gets no base folder.
    EXPECT_THAT(summary(spoken.mediaObjects()[1]), FieldsAre(MediaObjectType::UNKNOWN, "", 640, true, "", 2));

    // Instruction 3 has a duration of 0 and instruction 4 names a gallery in its voiceNote; both
    // count as galleries.
    for (const auto& [id, isGallery] : {std::pair{2, false}, {3, true}, {4, true}, {5, false}})
        EXPECT_EQ(get<InstructionVO>(id).isGallery(), isGallery) << id;
}

TEST_F(Reader, ReadsAnnotationsAndEffects)
{
    // Gives the different shapes the same attributes, so the expectations show what a type makes
    // of them. The third number in the position is surplus and gets ignored.
    const auto drawing = [](int id, const QString& type) {
        return annotation(id, type, 0, 9)
            .set("alpha", 40)
            .set("position", "1.5,2,9")
            .set("size", "30.9,40")
            .set("color", "#000080")
            .set("weight", 3);
    };
    openInstruction({image(3, 0, 100).with(
        {drawing(10, "Arrow").set("start", "10").set("end", "3.7,4"),
         drawing(11, "caption")
             .set("dock", "Top")
             .setEscaped("text", "a b")
             .set("fontSize", 20)
             .set("decoration", "bold,underline"),
         drawing(12, "circle").set("position", "10"),
         drawing(13, "highlight").set("fillColor", "#FF0000").set("lineWeight", -1), drawing(14, "icon"),
         drawing(15, "rectangle"), drawing(16, "text").set("fontFamily", "Arial"), drawing(17, "star"),
         drawing(18, "caption").set("dock", "left"),
         effect(20, "ZOOM", 1, 2).set("position", "5,6").set("size", "7,8").set("growDuration", 300),
         effect(21, "loop", 0, 1), effect(22, "spin", 0, 1)})});

    // Nine drawings go in and eight are kept, because the type star is not known. The effect spin
    // drops out of the effects in the same way.
    ASSERT_EQ(get<MediaObjectVO>(3).annotations.size(), 8u);
    // The attribute is a percentage: 40 becomes 0.4.
    for (const AnnotationVO* annotation : get<MediaObjectVO>(3).annotations)
        EXPECT_EQ(annotation->alpha, 0.4) << annotation->id();
    // Arrow ends are whole points: a missing y becomes 0, and 3.7 is cut to 3.
    EXPECT_EQ(get<AnnotationArrowVO>(10).start, QPoint(10, 0));
    EXPECT_EQ(get<AnnotationArrowVO>(10).end, QPoint(3, 4));
    EXPECT_THAT(get<AnnotationLettering>(11), FieldsAre("a b", "", 20, 128u, true, false, true));
    EXPECT_EQ(get<AnnotationCaptionVO>(11).width, 30);
    // "Top" with a capital is not recognised and falls back to BOTTOM, while "left" is taken.
    EXPECT_EQ(get<AnnotationCaptionVO>(11).dock, AnnotationCaptionDock::BOTTOM);
    EXPECT_EQ(get<AnnotationCaptionVO>(18).dock, AnnotationCaptionDock::LEFT);
    // For a circle a missing coordinate is NaN, not 0. NaN is unequal even to itself, hence isnan
    // instead of a comparison.
    EXPECT_TRUE(std::isnan(get<AnnotationCircleVO>(12).y));
    EXPECT_EQ(get<AnnotationHighlightVO>(13).fillColor, 0xFF0000u);
    // A negative weight becomes 0 and does not wrap around to a huge unsigned value.
    EXPECT_EQ(get<AnnotationHighlightVO>(13).lineWeight, 0u);
    EXPECT_THAT(get<PixelBox>(14), FieldsAre(1.5, 2, 30.9, 40));
    EXPECT_THAT(get<AnnotationLine>(15), FieldsAre(128u, 3u));
    EXPECT_EQ(get<AnnotationTextVO>(16).fontFamily, "Arial");

    EXPECT_EQ(get<MediaObjectVO>(3).effects.size(), 2u);
    EXPECT_THAT(get<PixelBox>(20), FieldsAre(5, 6, 7, 8));
    EXPECT_EQ(get<EffectZoomVO>(20).growDuration, 300u);
    EXPECT_FALSE(get<EffectZoomVO>(20).doZoomOut);
}

// Instruction and video both run from 0 to 100. A pause at 80 lasting 20 or more reaches that end,
// so the instruction is cut to 80 and the pause to 0. A pause from 40 to 60 ends too early and
// changes nothing. The case with the largest int shows that adding start and duration must not
// overflow. The note token has to match exactly: a trailing space after "pause;" switches the rule
// off.
TEST_F(Reader, EndsAnInstructionWhereItsPauseForAHeldVideoBegins)
{
    const struct {
        QString note;
        Period pause;
        std::pair<int, int> durations;
    } cases[] = {
        {"pause;", {80, 30}, {80, 0}},      {"play at end;", {80, 20}, {80, 0}},
        {"pause;", {80, LARGEST}, {80, 0}}, {"pause;", {40, 20}, {100, 20}},
        {"pause; ", {80, 30}, {100, 30}},
    };
    for (const auto& [note, pause, durations] : cases) {
        openInstruction({video(3, 0, 100).note(note), effect(4, "pause", pause.startTime, pause.duration)});
        EXPECT_EQ(std::pair(get<InstructionVO>(2).duration(), get<EffectVO>(4).duration()), durations);
    }
}

// Video 3 is held from 20 to 80 on the step's own time line. Pause 5 begins at 70, so instruction
// 4, which starts at 50, is cut to 20. In tip 6 the pauses begin at 20 and 80, exactly on the
// video's bounds, and do not count; the loop at 30 does, so the tip is cut to 30 and the loop to
// 0.
TEST_F(Reader, CutsOtherInstructionsWhosePauseBeginsDuringAHeldVideo)
{
    open(project({step(1).with({instruction(2, 0, 50).with({video(3, 20, 60).note("pause;")}),
                                instruction(4, 50, 40).with({effect(5, "pause", 70, 20)}),
                                tip(6, 0, 90).with({effect(7, "pause", 20, 70), effect(8, "pause", 80, 10),
                                                    effect(9, "loop", 30, 60)})})}));

    for (const auto& [id, duration] : {std::pair{2, 50}, {4, 20}, {5, 0}, {6, 30}, {7, 70}, {8, 10}, {9, 0}})
        EXPECT_EQ(get<IMediaElement>(id).duration(), duration) << id;
}

// An action's period is lengthened by one, and its end is start plus duration. Both sums would
// pass the largest int here, so they have to stop at it for the timer to be active at 1000.
TEST_F(Reader, KeepsHugeTimesFromOverflowing)
{
    open(project({step(1).with({action(2, "timer").at(10, LARGEST)})}));

    EXPECT_EQ(get<OperatorTimerVO>(2).duration(), LARGEST);
    EXPECT_TRUE(get<OperatorTimerVO>(2).isActiveAt(1000));
}

TEST_F(Reader, TakesTheModesFromExactTokensOfTheFirstChapterAndKeepsThem)
{
    const auto modes = [this] { return std::pair(model.hebrewMode(), model.quizMode()); };
    // The reference is used across several openings, so a system step must outlive the guide that
    // is current when it is fetched. Its label follows the language mode.
    const StepVO& rate = get<SystemStepVO>(SystemStepVO::SYSTEM_STEP_ID_RATE);

    // None of the tokens fits: "Hebrew" differs in case, " hebrew" has a leading space and "quiz
    // mode on" is longer. The second chapter's note would fit but is not consulted.
    open(projectOfChapters(
        {chapter(1, {}).note("Hebrew; hebrew;quiz mode on"), chapter(2, {}).note("hebrew")}));
    EXPECT_EQ(modes(), std::pair(false, false));
    EXPECT_EQ(rate.label(), "Submit Review");

    open(project({}, {.chapterNote = "hebrew;quiz mode"}));
    // A guide without a chapter note leaves the modes as the previous guide set them.
    open(project({}));
    EXPECT_EQ(modes(), std::pair(true, true));
    EXPECT_EQ(rate.label(), "שלח ביקורת");
}

TEST_F(Reader, RestoresTheStoredStateBeforeItAnnouncesTheGuide)
{
    NoticeLog notices(bus, StructureChangeEvent::STRUCTURE_CHANGE, StructureChangeEvent::STRUCTURE_PARSED);
    // Runs in the middle of opening. The steps must already be readable then, since stored state
    // refers to them, but listeners must not have heard of the guide before that state is back.
    savedState.restore = [&] {
        EXPECT_THAT(notices.take(), IsEmpty());
        EXPECT_THAT(model.stepIds(), ElementsAre(1));
    };
    open(project({step(1)}));

    EXPECT_THAT(savedState.takeCalls(), ElementsAre("tamoOpened"));
    EXPECT_THAT(notices.take(), ElementsAre("onStructureChange", "StructureChangeEventStructureParsed"));
}

} // namespace
} // namespace tamo
