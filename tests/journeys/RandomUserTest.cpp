#include "playback/objects/PreviewMediaObject.h"
#include "support/app/LateService.h"
#include "support/app/PlayerDriver.h"
#include "views/breadcrumbs/Trail.h"
#include "views/panels/FormContainer.h"
#include "views/systemsteps/submissions/SubmissionPopup.h"

#include <gmock/gmock.h>

#include <random>

using namespace std::chrono_literals;

namespace tamo {
namespace {

using namespace guide;

/// Without TAMO_RANDOM_SEED, a few seeds run. TAMO_RANDOM_SEED and TAMO_RANDOM_ACTIONS replay one that
/// failed, or run another for longer.
std::vector<unsigned> seedsToRun()
{
    if (qEnvironmentVariableIsSet("TAMO_RANDOM_SEED"))
        return {qEnvironmentVariable("TAMO_RANDOM_SEED").toUInt()};
    return {1, 2, 3, 4, 5, 6, 7, 8};
}

int actionsToRun()
{
    return qEnvironmentVariableIsSet("TAMO_RANDOM_ACTIONS")
               ? qEnvironmentVariableIntValue("TAMO_RANDOM_ACTIONS")
               : 300;
}

/// Each so many actions the player starts again, on a guide of its own over the stores of the last one.
constexpr int ACTIONS_IN_SESSION = 60;
constexpr int MAX_BURST = 6;
/// An autoplay can walk a guide from start to end.
constexpr int CALM_ROUNDS = 20;
/// Dialogs that can stand one over the other.
constexpr int MAX_DIALOGS = 3;

class Dice {
public:
    explicit Dice(unsigned seed)
        : m_engine(seed)
    {
    }

    int between(int low, int high) { return std::uniform_int_distribution(low, high)(m_engine); }
    bool chance(double share) { return std::bernoulli_distribution(share)(m_engine); }
    template <typename T>
    T& pick(QList<T>& list)
    {
        return list[between(0, static_cast<int>(list.size()) - 1)];
    }

private:
    std::mt19937 m_engine;
};

/// A guide of a start screen 1, steps 2 to n-1 in a row and an end screen n. Each step in between has a
/// picture or a video, and may offer a choice of branches, a help topic, a skip, links or a form.
class GuideAuthor {
public:
    explicit GuideAuthor(Dice& dice)
        : m_dice(dice)
    {
    }

    Element write()
    {
        const int last = m_dice.between(3, 8);
        Elements steps{step(1, "Start").next(2).note("Let's go").with({spoken(1, 500)})};
        for (int id = 2; id < last; ++id)
            writeStep(id, last, steps);
        steps.push_back(step(last, "End").note("Once more").with({spoken(last, 500)}));
        return project(std::move(steps), {.chapterNote = m_dice.chance(0.3) ? "hebrew" : "",
                                          .autoStart = m_dice.chance(0.7),
                                          .autoPlay = m_dice.chance(0.3)});
    }

private:
    void writeStep(int id, int last, Elements& steps)
    {
        const int duration = m_dice.between(300, 5000);
        Elements actions{spoken(id, duration)};
        if (m_dice.chance(0.3)) {
            const int zone = newId();
            actions.push_back(choose(newId(), zone).at(m_dice.between(0, 2000), 0));
            steps.push_back(chooseZone(
                zone, {branch("in;first", id + 1, step(newId())), branch("", id + 1, step(newId()))}));
        }
        if (m_dice.chance(0.3)) {
            const int zone = newId();
            actions.push_back(help(newId(), zone));
            steps.push_back(helpZone(zone, {branch("in;", 0, step(newId()).returnTo(id))}).note("random;"));
        }
        if (m_dice.chance(0.3))
            actions.push_back(skip(newId(), m_dice.between(1, last), "Skip"));
        if (m_dice.chance(0.2))
            actions.push_back(links(newId(), {"https://example.org/manual"}));
        if (m_dice.chance(0.3))
            actions.push_back(writeForm().at(0, duration));
        steps.push_back(step(id).previous(id - 1).next(id + 1).note("Next").with(std::move(actions)));
    }

    /// Sent alone, for its send group, or only with that group.
    Element writeForm()
    {
        static const QString NOTES[] = {"Your notes", "Your notes;sendid#notes;submit",
                                        "Your notes;sendid#notes"};
        return form(newId(), NOTES[m_dice.between(0, 2)],
                    {field(newId(), "What did you see?;3"), field(newId(), "Seen it all", "checkbox")});
    }

    Element spoken(int stepId, int duration)
    {
        const int id = newId();
        const Element media = m_dice.chance(0.5) ? video(newId(), 0, duration) : image(newId(), 0, duration);
        return instruction(id, 0, duration, QStringLiteral("Step %1 speaks.").arg(stepId)).with({media});
    }

    Element branch(const QString& note, int nextId, Element first)
    {
        const int stepId = first.attribute("id").toInt();
        if (nextId)
            first = first.next(nextId);
        return content(newId(), {first.with({spoken(stepId, m_dice.between(300, 3000))})}).note(note);
    }

    int newId() { return ++m_lastId; }

    Dice& m_dice;
    int m_lastId = 1000;
};

bool takesClick(const QQuickItem& item)
{
    if (!item.isEnabled() || item.objectName() == "blocker")
        return false;
    if (item.acceptedMouseButtons() & Qt::LeftButton)
        return true;
    const QObjectList& children = item.children();
    return std::ranges::any_of(children, [](const QObject* child) {
        return child->inherits("QQuickTapHandler") && child->property("enabled").toBool();
    });
}

/// The item or one that holds it is a response, a playback button or the home crumb.
bool leadsOn(const QQuickItem* item)
{
    static const QRegularExpression NAMES(
        "^((go|more)[A-Z][a-z]+|btnPlayPause|btnEndStep|btnPlay|playPauseButton|crumbButtonHome)$");
    for (; item; item = item->parentItem())
        if (NAMES.match(item->objectName()).hasMatch())
            return true;
    return false;
}

class RandomUserTest : public testing::TestWithParam<unsigned>, protected PlayerDriver {
protected:
    void playSession(int actions)
    {
        device.touch = m_dice.chance(0.5);
        start(GuideAuthor(m_dice).write());
        m_service.attach();
        m_size = player().window().size();
        for (int done = 0; done < actions && !HasFailure();) {
            for (int burst = m_dice.between(1, MAX_BURST); burst > 0 && done < actions; --burst, ++done)
                act();
            calmDown();
            checkTheWayOn();
        }
    }

    void act()
    {
        const int choice = m_dice.between(0, 99);
        if (choice < 45)
            clickSomething();
        else if (choice < 55)
            sendSomething();
        else if (choice < 65)
            clickAnywhere();
        else if (choice < 75)
            moveInHistory(m_dice.chance(0.5) ? "btnBackward" : "btnForward");
        else if (choice < 82)
            resize();
        else if (choice < 87)
            typeText();
        else
            wait(m_dice.between(0, 3000));
        // Mostly within the time of a transition, so that the next action comes in its middle.
        wait(m_dice.chance(0.7) ? m_dice.between(0, 300) : m_dice.between(300, 2000));
        m_service.checkSentStatesKept();
    }

    void clickSomething()
    {
        QList<QQuickItem*> targets = screen().items();
        targets.removeIf([](const QQuickItem* item) { return !takesClick(*item); });
        if (targets.isEmpty())
            return clickAnywhere();
        QQuickItem* target = m_dice.pick(targets);
        log("click " + describe(*target));
        screen().click(target->mapToScene(target->boundingRect().center()));
    }

    /// Goes for what leads to a send: the screens of the rating and the feedback, Submit and Send.
    void sendSomething()
    {
        static const QStringList WAYS{"submitButton",
                                      "Send",
                                      "שלח",
                                      "Try again",
                                      "נסה שוב",
                                      "I'd like to…",
                                      "אני רוצה…",
                                      "submit a response.",
                                      "לשלוח הצעה לתגובה.",
                                      "Rate this Wizlet.",
                                      "דרג את המדריך הזה."};
        QStringList ways = WAYS;
        ways.removeIf([this](const QString& name) {
            const QQuickItem* item = screen().find(name);
            return !item || !item->isVisible() || !item->isEnabled();
        });
        if (ways.isEmpty())
            return clickSomething();
        const QString& way = m_dice.pick(ways);
        log("send by " + way);
        screen().click(way);
    }

    void clickAnywhere()
    {
        const QPointF point(m_dice.between(0, m_size.width() - 1), m_dice.between(0, m_size.height() - 1));
        log(QStringLiteral("click at %1,%2").arg(point.x()).arg(point.y()));
        screen().click(point);
    }

    void moveInHistory(const QString& button)
    {
        log(button);
        if (QQuickItem* item = screen().find(button); item && item->isEnabled())
            screen().click(button);
    }

    void resize()
    {
        m_size = QSize(m_dice.between(960, 2048), m_dice.between(500, 1536));
        log(QStringLiteral("resize to %1x%2").arg(m_size.width()).arg(m_size.height()));
        screen().resize(m_size);
    }

    void typeText()
    {
        log("type");
        screen().type(m_dice.chance(0.2) ? "Seen it\n" : "dial");
    }

    void wait(int milliseconds) { screen().wait(Milliseconds(milliseconds)); }

    /// Lets time pass until no step is being changed to and the step has come to its end or been paused,
    /// and then some more for the responses to come.
    void calmDown()
    {
        const PlaybackPM& playback = beans().playback;
        const auto isCalm = [&] {
            return !playback.isPreloading() && !views().breadCrumbs.isChanging()
                   && (!playback.lastStep() || playback.playState() == PlaybackStates::END
                       || playback.playState() == PlaybackStates::PAUSE);
        };
        // An autoplay may begin the next change while the responses of the last one come in.
        for (int round = 0; round < CALM_ROUNDS; ++round) {
            ASSERT_TRUE(screen().waitFor(isCalm))
                << "The player did not settle: preloading " << playback.isPreloading() << ", bar changing "
                << views().breadCrumbs.isChanging() << ", crumb step "
                << (playback.breadCrumbStep() ? playback.breadCrumbStep()->id() : 0) << ", step "
                << (playback.lastStep() ? playback.lastStep()->id() : 0) << ", play state "
                << static_cast<int>(playback.playState());
            wait(2000);
            if (isCalm())
                return;
        }
        FAIL() << "The player kept on changing steps";
    }

    void checkTheWayOn()
    {
        checkSendsOnce();
        // A send dialog may stand over a modal one, and each goes with a click of its own.
        for (int dialogs = 0; isBlocked() && dialogs < MAX_DIALOGS; ++dialogs) {
            dismissDialog();
            calmDown();
        }
        const TamoModel& model = beans().model;
        const int index = model.historyIndex();
        const auto entries = static_cast<int>(model.stepHistoryList().size());
        EXPECT_TRUE(entries ? index >= 1 && index <= entries : index == 0)
            << "History index " << index << " of " << entries;

        // Without a step to start with, the trail is empty and the home crumb leads to the start screen.
        StepVO* step = beans().playback.lastStep();
        Trail crumbs;
        for (const auto& crumb : *views().breadCrumbs.crumbs())
            crumbs.push_back(crumb->element());
        if (dynamic_cast<SystemStepVO*>(step))
            EXPECT_EQ(idsOf(crumbs).back(), step->id());
        else
            EXPECT_EQ(idsOf(crumbs), idsOf(step ? trailOf(*step, model) : Trail()))
                << "The crumbs of step " << stepId();

        if (step && !dynamic_cast<SystemStepVO*>(step) && !showsStep(*step)) {
            screen().saveScreenshot("random-user-blank");
            ADD_FAILURE() << "The stage does not show step " << step->id()
                          << "; on screen: " << screen().texts().join(" | ").toStdString();
        }

        if (!hasWayOn()) {
            screen().saveScreenshot("random-user-stuck");
            ADD_FAILURE() << "Step " << stepId() << " offers no way on at " << beans().playback.currentTime()
                          << " ms in play state " << static_cast<int>(beans().playback.playState())
                          << "; on screen: " << screen().texts().join(" | ").toStdString();
        }
    }

    /// No record reaches the service twice without a reset, and none that is sent or being sent is offered to
    /// be sent again.
    void checkSendsOnce()
    {
        for (const QString& fault : m_service.takeFaults())
            ADD_FAILURE() << fault.toStdString();
        const Submissions& submissions = beans().submissions;
        const auto isOffered = [&](const SubmissionRecord& record) {
            const SendState state = submissions.state(record);
            return state == SendState::Sent || state == SendState::Sending;
        };
        for (const QQuickItem* item : screen().items()) {
            if (item->objectName() != "submitButton" || !item->isVisible() || !item->isEnabled())
                continue;
            if (const auto record = recordBehind(*item); record && isOffered(*record)) {
                screen().saveScreenshot("random-user-sent-again");
                ADD_FAILURE() << "Submit is offered for a record that is " << describe(submissions, *record);
            }
        }
        for (const auto& placed : *beans().popups.popups()) {
            const auto* dialog = qobject_cast<const SendDataPopup*>(placed->popup());
            if (dialog && dialog->currentState() == SendDataPopup::State::Normal
                && isOffered(dialog->record()))
                ADD_FAILURE() << "Send is offered for a record that is "
                              << describe(submissions, dialog->record());
        }
    }

    static std::optional<SubmissionRecord> recordBehind(const QQuickItem& button)
    {
        for (const QQuickItem* at = &button; at; at = at->parentItem()) {
            if (const auto* panel = qvariant_cast<FormContainer*>(at->property("host")))
                return panel->record();
            if (const auto* dialog = qvariant_cast<SubmissionPopup*>(at->property("host")))
                return dialog->record();
        }
        return std::nullopt;
    }

    static std::string describe(const Submissions& submissions, const SubmissionRecord& record)
    {
        return (submissions.state(record) == SendState::Sent ? "sent" : "being sent")
               + std::string(", of kind ") + std::to_string(static_cast<int>(record.kind)) + " and id "
               + std::to_string(record.id);
    }

    /// The speech bubble speaks one of the step's instructions, or a picture or video of the step is on
    /// screen, so the stage has taken the step in and faded in.
    bool showsStep(const StepVO& step)
    {
        std::vector<const MediaObjectVO*> media;
        QStringList texts;
        for (const InstructionVO* instruction : step.instructions()) {
            if (!instruction->label().isEmpty())
                texts.append(instruction->label());
            media.insert(media.end(), instruction->mediaObjects().begin(), instruction->mediaObjects().end());
        }
        const QList<QQuickItem*> items = screen().items();
        return std::ranges::any_of(items, [&](const QQuickItem* item) {
            const PreviewMediaObject* shown = mediaShownBy(*item);
            return texts.contains(item->property("text").toString())
                   || (shown && std::ranges::find(media, &shown->mediaObject()) != media.end());
        });
    }

    static const PreviewMediaObject* mediaShownBy(const QQuickItem& item)
    {
        if (item.objectName() != "pictureBox" && item.objectName() != "videoBox")
            return nullptr;
        for (const QQuickItem* at = &item; at; at = at->parentItem())
            if (const auto* media = qvariant_cast<PreviewMediaObject*>(at->property("host")))
                return media;
        return nullptr;
    }

    bool hasWayOn()
    {
        if (isBlocked())
            return false;
        if (std::ranges::any_of(*views().breadCrumbs.crumbs(), &CrumbButtonDefault::isClickable))
            return true;
        if (std::ranges::any_of(screen().items(),
                                [](const QQuickItem* item) { return takesClick(*item) && leadsOn(item); }))
            return true;
        return bringsPlaybackButtons();
    }

    bool isBlocked() { return screen().shows("blocker") || screen().shows("modalCover"); }

    /// A dialog over the window goes with its own button, or with a press anywhere as the about box does.
    /// What lies behind it has to lead on then.
    void dismissDialog()
    {
        log("dismiss the dialog");
        static const QStringList CLOSING_CAPTIONS{"OK", "אישור", "Nevermind", "לא משנה"};
        const auto caption =
            std::ranges::find_if(CLOSING_CAPTIONS, [&](const QString& text) { return screen().shows(text); });
        screen().click(caption == CLOSING_CAPTIONS.end() ? QPointF(m_size.width() / 2, m_size.height() / 2)
                                                         : screen().bounds(*caption).center());
        wait(500);
    }

    /// A step that was paused before it began shows no playback buttons until the pointer or a finger reaches
    /// the wheel.
    bool bringsPlaybackButtons()
    {
        QQuickItem* wheel = screen().find("grpImgWheel");
        if (!wheel || beans().playback.playState() != PlaybackStates::PAUSE)
            return false;
        const QPointF centre = wheel->mapToScene(wheel->boundingRect().center());
        log("reach the wheel");
        if (device.touch)
            screen().click(centre);
        else
            screen().moveTo(centre);
        wait(500);
        const QQuickItem* playPause = screen().find("btnPlayPause");
        return playPause && takesClick(*playPause);
    }

    static std::vector<int> idsOf(const Trail& trail)
    {
        std::vector<int> ids;
        for (const CommonStructureElement* element : trail)
            ids.push_back(element->id());
        return ids;
    }

    static QString describe(const QQuickItem& item)
    {
        QString name;
        for (const QQuickItem* at = &item; at && name.isEmpty(); at = at->parentItem())
            name = at->objectName();
        return QString(item.metaObject()->className()) + (name.isEmpty() ? "" : " in " + name);
    }

    void log(const QString& action)
    {
        m_lastActions.append(action);
        if (m_lastActions.size() > 40)
            m_lastActions.removeFirst();
    }

    const unsigned m_seed = GetParam();
    LateService m_service{*this, m_seed};
    const int m_actionCount = actionsToRun();
    Dice m_dice{m_seed};
    QSize m_size{1024, 768};
    QStringList m_lastActions;
};

TEST_P(RandomUserTest, AlwaysLeavesAWayOnAndKeepsTheTrailAndTheHistoryInStep)
{
    try {
        for (int left = m_actionCount; left > 0 && !HasFailure(); left -= ACTIONS_IN_SESSION)
            playSession(std::min(left, ACTIONS_IN_SESSION));
    } catch (const std::exception& error) {
        ADD_FAILURE() << error.what();
    }
    if (HasFailure())
        ADD_FAILURE() << "Replay with TAMO_RANDOM_SEED=" << m_seed << " TAMO_RANDOM_ACTIONS=" << m_actionCount
                      << "; the last actions: " << m_lastActions.join(", ").toStdString();
}

INSTANTIATE_TEST_SUITE_P(Seeds, RandomUserTest, testing::ValuesIn(seedsToRun()),
                         [](const testing::TestParamInfo<unsigned>& seed) {
                             return "Seed" + std::to_string(seed.param);
                         });

} // namespace
} // namespace tamo
