/*
 * Drives the breadcrumb bar on simulated time and writes what it does into one line of text, so
 * that order and timing can be compared as a string. A table of step changes is first played
 * undisturbed; the same table then feeds two tests that bring in a second step, at set moments or
 * from inside a phase's handler. Those end in expectSoundEnd(), which compares the outcome with a
 * bar that went to the second step directly. Recording begins once the bar is at rest.
 */
#include "views/breadcrumbs/Breadcrumbs.h"

#include "BranchingGuide.h"
#include "platform/device/ClickGate.h"
#include "playback/BreadCrumbEvent.h"
#include "playback/PreviewPMEvent.h"
#include "support/core/Printers.h"
#include "support/playback/PlaybackRig.h"

#include <QRegularExpression>

#include <gmock/gmock.h>

using namespace std::chrono_literals;

namespace tamo {
namespace {

using namespace BreadCrumbEvent;

constexpr int RATE = SystemStepVO::SYSTEM_STEP_ID_RATE;
constexpr int OUTLINE = SystemStepVO::SYSTEM_STEP_ID_OUTLINE;
constexpr int FEEDBACK = SystemStepVO::SYSTEM_STEP_ID_FEEDBACK;

/// The bar on the branching guide, at rest after the given steps, with a record of all that it does.
struct Bar : PlaybackRig {
    explicit Bar(const std::vector<int>& stepIds)
    {
        actAsLoader();
        actAsStage();
        open(guide::branchingGuide());
        for (const int id : stepIds) {
            show(id);
            scheduler.advance(5s);
        }
        watch();
    }

    void watch()
    {
        // Makes a handler that fills the slide's length into the text: a slide of 500 ms turns
        // OUT(%1) into OUT(500).
        const auto announced = [this](const QString& phase) {
            return [this, phase](const Slide& slide) { note(phase.arg(slide.duration.count())); };
        };
        watches += bus.subscribe(SLIDE_OUT_STARTING, announced("OUT(%1)"));
        watches += bus.subscribe(SLIDE_OUT_COMPLETE, [this] { note("OUT_DONE"); });
        watches += bus.subscribe(SLIDE_IN_STARTING, announced("IN(%1)"));
        watches += bus.subscribe(SLIDE_IN_COMPLETE, [this] { note("IN_DONE"); });

        CrumbButtonHome* home = bar.crumbButtonHome();
        QObject::connect(home, &CrumbButtonHome::isExpandedChanged,
                         [this, home] { note(home->isExpanded() ? "expand" : "collapse"); });
        QObject::connect(bar.crumbs(), &QAbstractItemModel::rowsInserted, [this] { note("in"); });
        QObject::connect(bar.crumbs(), &QAbstractItemModel::rowsRemoved, [this] { note("gone"); });
        // Starts the clock of the record here; otherwise its first number would include the 5 s
        // given to each earlier step.
        lastNoteTime = scheduler.elapsed();
    }

    /// A bare number in the record is the time that has passed. Whatever the bar does, it does in a change.
    void note(const QString& entry)
    {
        // Entries at the same instant get no number between them. A slide announced at 0 and a
        // crumb removed at 250 ms give "OUT(250) 250 gone".
        if (const Milliseconds passed = scheduler.elapsed() - lastNoteTime; passed > 0ms)
            record << QString::number(passed.count());
        lastNoteTime = scheduler.elapsed();
        record << entry;
        if (!bar.isChanging())
            record << "(claims rest)";
    }

    // Puts one handler on the four phases. The priority decides whether it runs before or after
    // the stage hears the phase.
    void onEachPhase(EventBus::Priority priority, const std::function<void()>& handler)
    {
        watches += bus.subscribe(SLIDE_OUT_STARTING, handler, priority);
        watches += bus.subscribe(SLIDE_OUT_COMPLETE, handler, priority);
        watches += bus.subscribe(SLIDE_IN_STARTING, handler, priority);
        watches += bus.subscribe(SLIDE_IN_COMPLETE, handler, priority);
    }

    QString row()
    {
        QStringList labels;
        for (const auto& crumb : *bar.crumbs())
            labels << crumb->label();
        return labels.join('>');
    }

    void clickCrumb(int index) { bar.clickCrumb(&bar.crumbs()->at(index)); }

    ClickGate clickGate{scheduler, device};
    Breadcrumbs bar{bus, scheduler, playback, clickGate, device};
    QStringList record;
    Milliseconds lastNoteTime{0};
    Subscriptions watches;
};

struct Sequence {
    std::vector<int> before;
    int step;
    QString record;
    QString row;
};

// From step 6 to step 4, Left>Step 3>Step 6 becomes Left>Step 4: the shared Left stays, two crumbs
// leave at 250 ms apiece, hence OUT(500), and one comes, hence IN(250). Showing the same step
// again still moves its crumb out and back in. Where the home crumb expands, IN(0) and its IN_DONE
// come first and another IN_DONE closes the movement.
const Sequence SEQUENCES[] = {
    {{2}, FEEDBACK, "in 250 IN_DONE", "Step 2>Submit Response"},
    {{1}, OUTLINE, "in 250 IN_DONE", "Zezivez Outline"},
    {{3},
     RATE,
     "OUT(500) 250 gone 250 gone OUT_DONE IN(0) IN_DONE expand 250 in 250 IN_DONE",
     "Submit Review"},
    {{1, RATE}, OUTLINE, "OUT(250) 250 gone OUT_DONE IN(0) IN_DONE in 250 IN_DONE", "Zezivez Outline"},
    {{}, 1, "OUT(0) OUT_DONE IN(0) IN_DONE IN_DONE", ""},
    {{2}, 1, "OUT(250) 250 gone OUT_DONE IN(0) IN_DONE expand 250 IN_DONE", ""},
    {{4}, 9, "OUT(500) 250 gone 250 gone OUT_DONE IN(0) IN_DONE expand 250 IN_DONE", ""},
    {{1, OUTLINE}, 1, "OUT(250) 250 gone OUT_DONE IN(0) IN_DONE", ""},
    {{9, RATE}, 9, "OUT(250) 250 gone OUT_DONE IN(0) IN_DONE", ""},
    {{1}, 9, "OUT(250) collapse 250 OUT(0) OUT_DONE IN(0) IN_DONE expand 250 IN_DONE", ""},
    {{6}, 6, "OUT(250) 250 gone OUT_DONE IN(250) in 250 IN_DONE", "Left>Step 3>Step 6"},
    {{3}, 3, "OUT(500) 250 gone 250 gone OUT_DONE IN(500) in 250 in 250 IN_DONE", "Left>Step 3"},
    {{1}, 3, "OUT(250) collapse 250 OUT(0) OUT_DONE IN(500) in 250 in 250 IN_DONE", "Left>Step 3"},
    {{1, OUTLINE}, 2, "OUT(250) 250 gone collapse 250 OUT(250) OUT_DONE IN(250) in 250 IN_DONE", "Step 2"},
    {{6}, 4, "OUT(500) 250 gone 250 gone OUT_DONE IN(250) in 250 IN_DONE", "Left>Step 4"},
    {{6}, 3, "OUT(250) 250 gone OUT_DONE IN(0) IN_DONE", "Left>Step 3"},
    {{2, FEEDBACK}, 2, "OUT(250) 250 gone OUT_DONE IN(0) IN_DONE", "Step 2"},
    {{3}, 6, "OUT(0) 250 OUT_DONE IN(250) in 250 IN_DONE", "Left>Step 3>Step 6"},
};

TEST(BreadcrumbsTest, EveryChangeOfStepRaisesItsPhasesInOrderAndOnTime)
{
    for (const Sequence& sequence : SEQUENCES) {
        SCOPED_TRACE(testing::PrintToString(sequence.before) + " to " + std::to_string(sequence.step));
        Bar rig(sequence.before);

        rig.show(sequence.step);
        rig.scheduler.advance(5s);

        EXPECT_EQ(rig.record.join(' '), sequence.record);
        EXPECT_EQ(rig.row(), sequence.row);
        EXPECT_EQ(rig.bar.takesInput(), !sequence.row.isEmpty());
        EXPECT_FALSE(rig.bar.isChanging());
    }
}

TEST(BreadcrumbsTest, AStepThatComesDuringTheSlideOutTakesTheChangeOver)
{
    Bar rig({6});
    // Step 5 lies in the other choice, so three crumbs are to leave, 750 ms in total. The new step
    // comes during the first of them, which still finishes at 250 ms; after that just Step 3 has
    // to go, since step 4 keeps Left.
    rig.show(5);
    rig.scheduler.advance(100ms);

    rig.show(4);
    rig.scheduler.advance(5s);

    EXPECT_EQ(rig.record.join(' '), "OUT(750) 250 gone OUT(250) 250 gone OUT_DONE IN(250) in 250 IN_DONE");
}

/// Has the second step come during the sequence, and checks how all ends.
void expectSoundEnd(const Sequence& sequence, int secondStep, const std::function<void(Bar&)>& interrupt)
{
    SCOPED_TRACE(sequence.record.toStdString() + ", then " + std::to_string(secondStep));
    Bar rig(sequence.before);
    const StepVO* onStage = nullptr;
    rig.watches +=
        rig.bus.subscribe(PreviewPMEvent::CHANGED_STEP, [&] { onStage = rig.playback.lastStep(); });

    interrupt(rig);
    rig.scheduler.advance(10s);

    // A change is one or more OUT, then OUT_DONE, IN and IN_DONE, or IN_DONE alone. Several OUT
    // are allowed because a step that takes over announces the slide anew:
    // OUT(750)OUT(250)OUT_DONEIN(250)IN_DONE is one whole change.
    static const QRegularExpression wholeChanges(R"(^(((OUT\(\d+\))+OUT_DONEIN\(\d+\))?IN_DONE)+$)");
    const QString phases = rig.record.filter(QRegularExpression("IN|OUT")).join("");
    EXPECT_TRUE(wholeChanges.match(phases).hasMatch()) << phases.toStdString();
    EXPECT_FALSE(rig.record.contains("(claims rest)")) << rig.record.join(' ').toStdString();
    EXPECT_FALSE(rig.bar.isChanging());

    Bar undisturbed({secondStep});
    // Feedback adds its crumb to the trail that is there, as in Step 2>Submit Response, so what
    // stands before it depends on the sequence and the end alone can be compared.
    if (secondStep == FEEDBACK) {
        EXPECT_TRUE(rig.row().endsWith(undisturbed.row()));
        return;
    }
    EXPECT_EQ(rig.row(), undisturbed.row());
    EXPECT_EQ(rig.bar.crumbButtonHome()->isExpanded(), undisturbed.bar.crumbButtonHome()->isExpanded());
    EXPECT_EQ(rig.bar.takesInput(), undisturbed.bar.takesInput());
    if (secondStep > 0) {
        EXPECT_EQ(onStage, &rig.get<StepVO>(secondStep));
        EXPECT_EQ(rig.playback.playState(), PlaybackStates::END);
    }
}

constexpr int SECOND_STEPS[] = {1, 3, 5, 9, OUTLINE, FEEDBACK};

TEST(BreadcrumbsTest, AStepMayComeAtAnyMomentOfAChange)
{
    for (const Sequence& sequence : SEQUENCES) {
        for (const int secondStep : SECOND_STEPS) {
            // The movements last 250 ms each, so these moments fall on the boundaries between
            // them, where a timer and the new step meet, up to the end of the longest change at
            // 1000 ms.
            for (Milliseconds moment = 0ms; moment <= 1000ms; moment += 250ms) {
                expectSoundEnd(sequence, secondStep, [&](Bar& rig) {
                    rig.show(sequence.step);
                    rig.scheduler.advance(moment);
                    rig.show(secondStep);
                });
            }
        }
    }
}

TEST(BreadcrumbsTest, AStepMayComeFromInsideAnyPhaseBeforeOrAfterTheStageHearsIt)
{
    for (const Sequence& sequence : SEQUENCES) {
        const qsizetype phaseCount = sequence.record.count(QRegularExpression("IN|OUT"));
        for (const int secondStep : SECOND_STEPS) {
            for (const auto priority : {EventBus::Priority::High, EventBus::Priority::Default}) {
                for (int phase = 0; phase < phaseCount; ++phase) {
                    // Lives outside the callback, because the handler goes on counting while
                    // expectSoundEnd() advances the time. The count passes each value once, so the
                    // second step comes a single time and the phases it causes do not bring it
                    // again.
                    int phasesHeard = 0;
                    expectSoundEnd(sequence, secondStep, [&](Bar& rig) {
                        rig.onEachPhase(priority, [&] {
                            if (phasesHeard++ == phase)
                                rig.show(secondStep);
                        });
                        rig.show(sequence.step);
                    });
                }
            }
        }
    }
}

TEST(BreadcrumbsTest, AnotherGuideEmptiesTheBarEvenWhileItMoves)
{
    Bar rig({6});
    rig.show(5);
    rig.scheduler.advance(100ms);

    rig.open(guide::branchingGuide());
    EXPECT_EQ(rig.row(), "");
    EXPECT_TRUE(rig.bar.crumbButtonHome()->isExpanded());

    rig.show(2);
    rig.scheduler.advance(5s);
    EXPECT_EQ(rig.row(), "Step 2");
}

TEST(BreadcrumbsTest, OnlyTheCrumbsBeforeTheLastAnswerAndOnlyAtRest)
{
    Bar rig({6});
    // Index 2 is Step 6, the last crumb and the step itself, so the click leaves the history
    // empty.
    rig.clickCrumb(2);
    EXPECT_THAT(rig.model.stepHistoryList(), testing::IsEmpty());

    rig.playback.setSystemStepContainerVisible(true);
    rig.show(FEEDBACK);
    // The feedback crumb is still sliding in, so neither click answers and the container stays
    // visible.
    rig.clickCrumb(1);
    rig.bar.clickHome();
    EXPECT_TRUE(rig.playback.isSystemStepContainerVisible());

    rig.scheduler.advance(250ms);
    // After 250 ms the bar rests and Submit Response is last, which makes Step 6, still at index
    // 2, a crumb that answers.
    rig.clickCrumb(2);
    EXPECT_FALSE(rig.playback.isSystemStepContainerVisible());
    EXPECT_THAT(rig.model.stepHistoryList(), testing::ElementsAre(6));
}

} // namespace
} // namespace tamo
