/*
 * Builds small guides from elements, opens them in the fixture's model and checks the outline tree
 * that results. Most expectations are text: the tree goes through describe(), which prints nodes
 * recursively. Actions lead to zones and steps by id, so a test can leave an id such as 77 without
 * an element to check a dangling reference.
 */
#include "support/model/ModelFixture.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <array>

namespace tamo {
namespace {

using namespace guide;

/// "kind id 'label' [children]".
QString describe(const OutlineStep::List& nodes)
{
    // Indexed by the numeric value of stepType(), so the order must follow that enumeration. The
    // empty entry holds index 9, which keeps "morechoose" at 10.
    constexpr std::array KINDS{"step",       "target",   "go",         "gogroup",
                               "more",       "morestep", "moregroup",  "choose",
                               "chooseitem", "",         "morechoose", "morechooseitem"};
    QStringList texts;
    for (const auto& node : nodes) {
        QString text = node->isReturn() ? "return" : KINDS.at(static_cast<std::size_t>(node->stepType()));
        text += QStringLiteral(" %1").arg(node->stepId());
        // This test comes first because a response holds its target as child 0; that child is
        // named here and not descended into.
        if (node->hasTargetStep())
            text += QStringLiteral(" '%1' to '%2'").arg(node->label(), node->childList().at(0)->label());
        else if (!node->childList().empty())
            text += " [" + describe(node->childList()) + "]";
        texts += text;
    }
    return texts.join(", ");
}

struct Outline : testing::Test, ModelFixture {
    /// The node of step 2, in a guide that begins with step 1 and ends with step 99.
    const OutlineStep& nodeOf(Elements content)
    {
        // Step 1 leads to step 2 and the outline omits the start, so the content must contain step
        // 2 for node 0 to be the right one.
        content.insert(content.begin(), step(1).next(2));
        content.push_back(step(99, "End"));
        open(project(std::move(content)));
        return *model.outlineStepList().at(0);
    }

    QString below(Elements content) { return describe(nodeOf(std::move(content)).childList()); }

    /// A choice or topic whose only step has the next id.
    static Element branch(int id, const QString& note = {}) { return content(id, {step(id + 1)}).note(note); }
};

TEST_F(Outline, ListsTheStepsOfTheChaptersWithoutStartAndEnd)
{
    // Step 1 is the start and step 5 the end, and step 3 is left out because it lies in a section.
    // The dangling 77s add no children to steps 2 and 4.
    open(projectOfChapters({chapter(10, {step(1).next(2), step(2).next(77), section(11, {step(3).next(4)})}),
                            chapter(12, {step(4).returnTo(77), step(5)})}));
    EXPECT_EQ(describe(model.outlineStepList()), "step 2, step 4");
}

TEST_F(Outline, ShowsTheResponsesOfAStep)
{
    // An empty label part gives no response: "Yes;;No" yields two. A choose action suppresses the
    // step's own next even if its zone 77 does not exist. In the "random;" row returnTo(1) and
    // skip(4, 1) both lead to step 1, yet one return appears, labelled with the raw note.
    const std::pair<Element, QString> cases[] = {
        {step(2).next(99), "go 99 'response label' to 'End'"},
        {step(2).next(99).returnTo(1).note("Yes;;No"), "go 99 'Yes' to 'End', go 99 'No' to 'End'"},
        {step(2).next(99).note("random;"), ""},
        {step(2).next(99).with({choose(3, 77)}), ""},
        {step(2).returnTo(1).note("hide;"), ""},
        {step(2).returnTo(1).note("random;").with({skip(3, 99, "Skip"), skip(4, 1)}),
         "go 99 'Skip' to 'End', return 1 'random;' to 'Step 1'"},
        {step(2).next(77).with({skip(3, 0), skip(4, 99)}), ""},
    };
    for (const auto& [element, expected] : cases)
        EXPECT_EQ(below({element}), expected);
}

TEST_F(Outline, GathersEachRunOfGroupedChoices)
{
    const Element asking = step(2).with({choose(3, 4)});
    // Choice 30 breaks the run, so 50 opens a second group, which carries the id of the same zone.
    const Element zone =
        chooseZone(4, {branch(10, "in;"), branch(20, "in;"), branch(30), content(40, {}), branch(50, "in")});

    EXPECT_EQ(below({asking, zone}),
              "gogroup 4 [choose 10 [chooseitem 11], choose 20 [chooseitem 21]], "
              "choose 30 [chooseitem 31], choose 40, gogroup 4 [choose 50 [chooseitem 51]]");
    // With "one choice;" the list stops after its first entry, and a whole group counts as one
    // entry.
    EXPECT_EQ(below({asking, zone.note("one choice;")}),
              "gogroup 4 [choose 10 [chooseitem 11], choose 20 [chooseitem 21]]");
}

TEST_F(Outline, ListsEveryChoiceAndTopicAlsoOneWithoutAFirstStep)
{
    // Neither a first step id of 0 nor one that matches no step removes the entry.
    const Element withoutFirstStep = content(20, {step(21)}).set("firstStepId", 0);
    EXPECT_EQ(below({step(2).with({choose(3, 4), help(5, 6)}), chooseZone(4, {branch(10), withoutFirstStep}),
                     helpZone(6, {content(30, {}).set("firstStepId", 77)})}),
              "choose 10 [chooseitem 11], choose 20 [chooseitem 21], more 30");
}

TEST_F(Outline, MarksWhatLiesInsideATopic)
{
    // Below a topic, choices and steps take the "more" kinds, while the group of a choose zone
    // stays "gogroup". In a help zone "one choice;" cuts nothing off: topic 10 and the group both
    // appear.
    const Element topic = content(10, {step(11).with({choose(12, 13)}), chooseZone(13, {branch(20, "in;")})});
    EXPECT_EQ(below({step(2).next(77).with({help(3, 4)}),
                     helpZone(4, {topic, branch(30, "in;")}).note("one choice;")}),
              "more 10 [morestep 11 [gogroup 13 [morechoose 20 [morechooseitem 21]]]], moregroup 4 [more 30 "
              "[morestep 31]]");
}

TEST_F(Outline, NeverEntersAZoneThatIsOnThePath)
{
    const Element asking = step(2).with({choose(3, 4)});
    EXPECT_EQ(below({asking, chooseZone(4, {content(10, {step(11).with({choose(12, 4)})})})}),
              "choose 10 [chooseitem 11]");
    // Step 10 shares its id with the content around it and is still listed, since that is no
    // return to a zone.
    EXPECT_EQ(below({asking, chooseZone(4, {content(10, {step(11), step(10)})})}),
              "choose 10 [chooseitem 11, chooseitem 10]");
}

TEST_F(Outline, OpensAGuideWhoseWholeTreeWouldNotFitInMemory)
{
    // Each zone offers two ways into the next, so the full tree would have 2^64 paths. The test
    // can finish only if children are built on demand.
    constexpr int LEVELS = 64;
    Elements zones{step(2).with({choose(3, 100)})};
    for (int id = 100; id < 100 + 10 * LEVELS; id += 10) {
        const auto leadOn = [id](int first) {
            return content(first, {step(first + 1).with({choose(first + 2, id + 10)})});
        };
        zones.push_back(chooseZone(id, {leadOn(id + 1), leadOn(id + 4)}));
    }

    int depth = 0;
    // Follows the last branch only. Each level adds a choice and its step, giving 128 for 64
    // levels; the last step points to zone 740, which does not exist, and so has no children.
    for (const OutlineStep* node = &nodeOf(zones); !node->childList().empty();
         node = node->childList().back().get())
        ++depth;
    EXPECT_EQ(depth, 2 * LEVELS);
}

TEST_F(Outline, ConcealsTheDisplayedCopyOfAHiddenChoice)
{
    const OutlineStep& node =
        nodeOf({step(2).with({choose(3, 4)}), chooseZone(4, {branch(10, "Tea")}).note("random;")});
    const auto& choice = dynamic_cast<const OutlineStepZone&>(*node.childList().at(0));
    // The copy keeps the original's parent, but its children must point to the copy. Setting its
    // flags leaves the label of the original unchanged.
    const auto copy = choice.clone();
    copy->opensToDisplayChildren = true;

    EXPECT_EQ(choice.label(), "Content 10");
    EXPECT_EQ(copy->label(), "???");
    copy->isLastSelectedHiddenChooseInOutline = true;
    EXPECT_EQ(copy->label(), "Tea");
    EXPECT_EQ(copy->parentOutlineStep(), &node);
    EXPECT_EQ(copy->childList().at(0)->parentOutlineStep(), copy.get());
}

TEST_F(Outline, VerifiesByStatusButAnAnswerBySelection)
{
    const OutlineStep& node = nodeOf({step(2).status("viewed").with({choose(3, 4)}),
                                      chooseZone(4, {branch(10).status("completed"), branch(20, "in;")})
                                          .note("form;")
                                          .status("completed")});
    // Selection alone decides for answers in this form zone: 20 is verified without a status,
    // while 10 is not, although completed. The group does not inherit the zone's status, nor step
    // 21 the selection of its answer.
    get<ChooseZoneVO>(4).setSelectedContentId(20);
    const OutlineStep& group = *node.childList().at(1);
    const OutlineStep& answer = *group.childList().at(0);

    EXPECT_TRUE(model.isOutlineStepVerified(node));
    EXPECT_FALSE(model.isOutlineStepVerified(*node.childList().at(0)));
    EXPECT_FALSE(model.isOutlineStepVerified(group));
    EXPECT_TRUE(model.isOutlineStepVerified(answer));
    EXPECT_FALSE(model.isOutlineStepVerified(*answer.childList().at(0)));
}

} // namespace
} // namespace tamo
