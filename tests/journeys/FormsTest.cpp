/*
 * Drives the whole player against a server rig: forms are filled in and sent through clicks and
 * keys, then the checks compare what the server received with what the model and the screen keep.
 * The fixture builds a guide of four steps, whose steps 2 and 3 carry the elements under test, and
 * plays each step out, because a form takes input only from the end of its step on. Calling
 * driver.start() with no guide opens the player again, so what still holds afterwards was stored.
 * Server behaviour and held requests are set before the click that depends on them.
 */
#include "playback/FormViewEvent.h"
#include "support/app/ServerRig.h"

#include <gmock/gmock.h>

#include <algorithm>

using namespace std::chrono_literals;
using testing::AllOf;
using testing::ContainsRegex;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

namespace tamo {
namespace {

using namespace guide;
using Behaviour = LocalServer::Behaviour;

// The tests reach these elements by their fixed ids, 21 for the form and 22 to 24 for its fields.
// "required" keeps Submit disabled while the name is empty, "Code" labels the name in the subject
// as "Code: Sam", and "3" gives the box three lines.
Element brewLog(const QString& note = "Your brew log")
{
    return form(21, note,
                {field(22, "Your name;required;Code"), field(23, "What would you change?;3"),
                 field(24, "Send me the recipe card", "checkbox")});
}

class FormsTest : public testing::Test {
protected:
    /// The steps 2 and 3, between a start and an end screen, have the actions. It stops at the end of step 2.
    void start(const Elements& second, const Elements& third = {}, const Options& options = {})
    {
        const auto middle = [](int id, Elements actions) {
            for (Element& action : actions) {
                // An element without a duration gets the whole 1000 ms of the step, and loses any
                // start time it had. One placed with at(500, 500) keeps its place and ends with
                // the step.
                if (action.attribute("duration") == "0" || action.attribute("duration").isEmpty())
                    action = action.at(0, 1000);
            }
            // The instruction takes ten times the step's id, so 20 and 30 are not free for the
            // elements a test passes in.
            return step(id)
                .next(id + 1)
                .with({instruction(id * 10, 0, 1000, "Fill in the log.")})
                .with(actions);
        };
        driver.start(project({step(1).next(2).with({instruction(10, 0, 100)}), middle(2, second),
                              middle(3, third), step(4).with({instruction(40, 0, 100)})},
                             options));
        driver.playToEnd();
        goTo(2);
    }

    void leaveFor(int stepId)
    {
        // Raises the event on the bus instead of clicking a response, and returns while the new
        // step is still to play. Tests that look at the middle of a step call this rather than
        // goTo().
        driver.beans().bus.raise(ResponsePMEvent::GOON_ITEM_CLICK, {&get<StepVO>(stepId)});
    }

    void goTo(int stepId)
    {
        leaveFor(stepId);
        driver.playToEnd();
    }

    void fillIn(const QString& title, const QString& text)
    {
        // The click gives the box the focus, and typing goes to whatever has it. That is why a
        // test can go on typing afterwards without naming the box again.
        screen().click("input:" + title);
        screen().type(text);
    }

    /// The pause lets a finger's next tap through.
    void click(const QString& name)
    {
        // A test that needs two taps in quick succession calls screen().click() itself for the
        // first one.
        screen().click(name);
        rig.exchange();
        screen().wait(600ms);
    }

    void submit()
    {
        // Submit opens the dialog that holds Send. The dialog with the outcome is left open, so
        // the caller closes it or leaves the step. Both captions are English, so the Hebrew test
        // clicks its own.
        click("Submit");
        click("Send");
    }

    bool isEnabled(const QString& name) { return screen().item(name).isEnabled(); }
    ScreenDriver& screen() { return driver.screen(); }

    template <typename Kind = OperatorFormVO>
    Kind& get(int id)
    {
        // The result is dereferenced unchecked, so the id must be in the running guide and belong
        // to an element of this Kind.
        return *driver.beans().model.getElementById<Kind>(id);
    }

    PlayerDriver driver;
    // Declared after the driver it is built from, and therefore destroyed before it.
    ServerRig rig{driver};
};

TEST_F(FormsTest, SubmitSendsWhatIsOnScreenAndTheFormStaysSentUntilItIsReset)
{
    start({brewLog()});
    EXPECT_FALSE(isEnabled("Submit"));
    fillIn("Your name", "S");
    // Emptying the box again shows that Submit follows the present text, not whether the box was
    // ever filled in.
    screen().pressKey(Qt::Key_Backspace);
    EXPECT_FALSE(isEnabled("Submit"));
    screen().type("Sam");
    fillIn("What would you change?", "A finer grind");
    screen().saveScreenshot("form");

    click("Submit");
    screen().saveScreenshot("form-dialog");
    EXPECT_FALSE(screen().shows("formPanel"));
    click("Send");
    click("OK");

    // The values come in the order of the fields, and the untouched checkbox sends false. The dots
    // around "Code: Sam" match one character each, since square brackets would be read as a
    // character set.
    EXPECT_THAT(rig.received("registerFormSubmissions"),
                ContainsRegex("<value>Sam</value>.*<value>A finer grind</value>.*<value>false</value>.*"
                              "<subject>Form 'Your brew log' in Wizlet 'Test guide' was filled out! "
                              ".Code: Sam.</subject>.*A finer grind.*<csv>.*A finer grind"));
    screen().saveScreenshot("form-sent");

    driver.start();
    driver.playToEnd();
    goTo(2);
    EXPECT_TRUE(screen().shows("sentTime"));
    // A sent form takes two resets: the first only lifts the sent state and keeps "Sam", the
    // second empties the fields.
    click("Reset");
    EXPECT_FALSE(get(21).sentSuccessfully());
    EXPECT_TRUE(screen().shows("Sam"));
    click("Reset");
    EXPECT_FALSE(screen().shows("Sam"));
    EXPECT_EQ(get<FormFieldVO>(22).value(), "");
}

TEST_F(FormsTest, ASendGroupGoesOutWholeAndIsResetWhole)
{
    // Both forms share the send group "log", but only form 31 has "submit", so step 2 offers no
    // button and the group is sent from step 3.
    start({form(25, "Recipe;sendid#log", {field(26, "Beans")})},
          {form(31, "Log;sendid#log;submit", {field(32, "More")})});
    EXPECT_FALSE(screen().shows("Submit"));
    // The box still has the focus when the step is left.
    fillIn("Beans", "Yirga");
    goTo(3);
    submit();
    click("OK");

    EXPECT_THAT(rig.received("registerFormSubmissions"),
                ContainsRegex("<id>25</id>.*<value>Yirga</value>.*<id>31</id>.*"
                              "<subject>'log' Forms in Wizlet 'Test guide' were filled out!</subject>"));
    EXPECT_TRUE(get(25).sentSuccessfully());
    // One send marks both forms, so their times are equal, not just close.
    EXPECT_EQ(get(25).sentTime(), get(31).sentTime());

    // Clicked on the panel of form 31, yet form 25 on the other step has to lose its sent state
    // too.
    click("Reset");
    EXPECT_FALSE(get(25).sentSuccessfully());
}

/// What the panel tells the responses, as "filled 25 true" or "sent 31 false".
class FormStateLog {
public:
    // Both callbacks add to one list, which keeps the order across the two events. They capture
    // this, so the log must stay where it was built.
    explicit FormStateLog(EventBus& bus)
    {
        m_subscriptions +=
            bus.subscribe(FormViewEvent::FILLED_FORM, [this](const FormViewEvent::FormState& state) {
                m_states.push_back("filled " + describe(state));
            });
        m_subscriptions +=
            bus.subscribe(FormViewEvent::SEND_FORM, [this](const FormViewEvent::FormState& state) {
                m_states.push_back("sent " + describe(state));
            });
    }

    /// What has been told since the last call, without repetitions in a row.
    std::vector<std::string> take()
    {
        std::vector<std::string> states = std::exchange(m_states, {});
        // Only neighbours are merged: true, true, false becomes true, false, while true, false,
        // true stays as it is.
        states.erase(std::unique(states.begin(), states.end()), states.end());
        return states;
    }

private:
    static std::string describe(const FormViewEvent::FormState& state)
    {
        return std::to_string(state.id) + (state.value ? " true" : " false");
    }

    std::vector<std::string> m_states;
    // Declared after the list, so it is destroyed first, while the list its callbacks write to
    // still exists.
    Subscriptions m_subscriptions;
};

TEST_F(FormsTest, TheResponsesHearWhenARequiredFormIsFilledAndWhenAFormIsSent)
{
    start({form(25, "Recipe;sendid#log", {field(26, "Beans;required")})},
          {form(31, "Log;sendid#log;submit", {field(32, "More")})});
    FormStateLog states(driver.beans().bus);
    fillIn("Beans", "Yirga");
    EXPECT_THAT(states.take(), ElementsAre("filled 25 true"));
    click("Reset");
    EXPECT_THAT(states.take(), ElementsAre("filled 25 false"))
        << "A form that only contributes tells no send";

    fillIn("Beans", "Yirga");
    goTo(3);
    // Drops what filling in and changing the step have told, so the next check sees the send
    // alone.
    states.take();
    submit();
    click("OK");
    // Form 25 goes out in the same send, but only the form with "submit" is told as sent.
    EXPECT_THAT(states.take(), ElementsAre("sent 31 true"));
    click("Reset");
    EXPECT_THAT(states.take(), ElementsAre("sent 31 false"));

    click("Submit");
    click("Cancel");
    EXPECT_THAT(states.take(), ElementsAre("sent 31 false"));
}

TEST_F(FormsTest, TheUserIdZeroLeadsToTheRelay)
{
    start({brewLog()});
    rig.exchange();
    // Once the service refuses, the send goes out as mail through the relay, and the form counts
    // as sent all the same.
    rig.server().setServiceBehaviour(Behaviour::Refuse);
    fillIn("Your name", "Sam");
    submit();
    screen().wait(2s);

    EXPECT_THAT(rig.received("mail"), AllOf(HasSubstr("email: dana@example.org"), HasSubstr("[Code: Sam]")));
    EXPECT_TRUE(screen().shows("sentTime"));
}

TEST_F(FormsTest, AFailureIsRememberedWhenTheFormIsLeftButNotWhenItsDialogIsClosed)
{
    rig.isDown = true;
    start({brewLog()});
    fillIn("Your name", "Sam");
    submit();
    click("Close");
    EXPECT_FALSE(get(21).inFailureState());

    submit();
    // The step is left with the failure dialog still open. That keeps the failure, where Close
    // above cleared it, and the dialog comes back by itself on the return to step 2.
    goTo(3);
    EXPECT_FALSE(screen().shows("Try again"));
    leaveFor(2);
    screen().wait(5s);
    screen().saveScreenshot("form-failure-remembered");
    rig.isDown = false;
    click("Try again");
    click("OK");

    EXPECT_THAT(rig.received("registerFormSubmissions"), HasSubstr("<value>Sam</value>"));
    EXPECT_TRUE(get(21).sentSuccessfully());
}

TEST_F(FormsTest, ASendThatSucceedsAfterItsDialogHasClosedStillCountsAndIsStored)
{
    // The service refuses at once, and the relay answers when the test says.
    rig.server().setServiceBehaviour(Behaviour::Refuse);
    // The panel starts at 500 ms, which leaves a stretch at the start of the step where a skip
    // back can hide it.
    start({brewLog().at(500, 500).set("required", "true")});
    fillIn("Your name", "Sam");
    driver.http.hold("wizletsmail");
    const auto relayAnswers = [this] {
        driver.http.last("wizletsmail").respond({});
        screen().wait(600ms);
    };
    const auto goesOn = [this] { return driver.views().media.goResponseButtons().at(0).isEnabled(); };

    // A skip back hides the panel, which closes the dialog in the middle of the send.
    submit();
    // Instruction 20 is the one of step 2 and starts at 0, before the panel's period.
    driver.beans().playback.skipToInstruction(get<InstructionVO>(20));
    screen().wait(600ms);
    ASSERT_FALSE(screen().shows("sendDataPopup"));
    relayAnswers();
    EXPECT_TRUE(get(21).sentSuccessfully());
    EXPECT_TRUE(goesOn());
    driver.beans().playback.play();
    driver.playToEnd();
    EXPECT_TRUE(screen().shows("sentTime"));
    EXPECT_FALSE(screen().shows("Submit"));

    // Once the step is left, the panel has gone and the form alone takes the success. The required form
    // holds the way on only on its own step.
    click("Reset");
    submit();
    goTo(3);
    EXPECT_TRUE(goesOn());
    relayAnswers();
    EXPECT_TRUE(get(21).sentSuccessfully());
    EXPECT_TRUE(get(21).sentTime().isValid());

    driver.start();
    driver.playToEnd();
    goTo(2);
    EXPECT_TRUE(screen().shows("sentTime"));
    EXPECT_FALSE(screen().shows("Submit"));
}

TEST_F(FormsTest, ThePanelShowsInItsPeriodAndTakesInputFromTheEndOfTheStepOn)
{
    start({}, {brewLog().at(500, 500)});
    // goTo() would play to the end, where the panel is already enabled. The disabled state shows
    // only between 500 and 1000 ms.
    leaveFor(3);
    ASSERT_TRUE(screen().waitFor([&] { return screen().shows("formPanel"); }));
    EXPECT_GE(driver.beans().playback.currentTime(), 500);
    screen().saveScreenshot("form-disabled");
    EXPECT_FALSE(isEnabled("formPanel"));

    driver.playToEnd();
    EXPECT_TRUE(isEnabled("formPanel"));
}

TEST_F(FormsTest, AGrowingBoxKeepsItsCaretInViewAndShrinksAtAReset)
{
    start({form(21, "Notes", {field(22, "First"), field(23, "Last;3")})});
    const qreal threeLines = screen().bounds("input:Last").height();
    // Fourteen lines and "end" make fifteen, enough for the box to outgrow the scroller. With the
    // caret on the last line, the bottoms of box and scroller have to meet.
    fillIn("Last", QString("line\n").repeated(14) + "end");
    screen().saveScreenshot("form-scrolled");

    EXPECT_GT(screen().bounds("input:Last").height(), screen().bounds("formScroller").height());
    EXPECT_NEAR(screen().bounds("input:Last").bottom(), screen().bounds("formScroller").bottom(), 2);

    click("Reset");
    EXPECT_EQ(screen().bounds("input:Last").height(), threeLines);
    EXPECT_TRUE(screen().shows("First"));
}

TEST_F(FormsTest, AHebrewFormCanBeSentByTouchInTheLowestWindow)
{
    driver.device.touch = true;
    start({form(21, "יומן החליטה שלך",
                {field(22, "שלחו לי את המתכון", "checkbox"), field(23, "השם שלך;required"),
                 field(24, "מה לשנות?;2")})},
          {}, {.chapterNote = "hebrew"});
    screen().click("שלחו לי את המתכון");
    click("שלחו לי את המתכון");
    // Had both taps counted, the box would be back at "false".
    EXPECT_EQ(get<FormFieldVO>(22).value(), "true") << "A second tap at once is a bounce";
    fillIn("השם שלך", "נועה!");
    screen().saveScreenshot("form-hebrew");
    // The Hebrew layout is mirrored, so Submit stands to the left of Reset.
    EXPECT_LT(screen().bounds("שליחה").x(), screen().bounds("איפוס").x());

    screen().resize({960, 500});
    screen().saveScreenshot("form-hebrew-low");
    click("שליחה");
    screen().saveScreenshot("form-hebrew-low-dialog");
    click("שלח");
    click("אישור");
    screen().saveScreenshot("form-hebrew-low-sent");

    EXPECT_THAT(rig.received("registerFormSubmissions"),
                HasSubstr("<subject>הטופס 'יומן החליטה שלך' בויזלט 'Test guide' נשלח!</subject>"));
}

TEST_F(FormsTest, OnATouchScreenATextBoxIsAsLowAsItsLinesAndASingleLineStandsOnItsInset)
{
    driver.device.touch = true;
    for (const auto& [chapterNote, inset] : {std::pair("", 6), std::pair("hebrew", 9)}) {
        SCOPED_TRACE(chapterNote);
        start({form(21, "Notes", {field(22, "First"), field(23, "Last;3")})}, {},
              {.chapterNote = chapterNote});
        fillIn("First", "Noa");
        // One line takes 27 and three take 69, so each further line adds 21. Only the inset
        // differs between the languages: the text ends at 21 with inset 6 and at 18 with inset 9.
        EXPECT_EQ(screen().bounds("input:First").height(), 27);
        EXPECT_EQ(screen().bounds("input:Last").height(), 69);
        EXPECT_NEAR(screen().firstLineBottom("input:First"), 27 - inset, 0.5);
    }
}

TEST_F(FormsTest, LogsGatheredWhileTheServerIsDownArriveOnceAfterARestart)
{
    rig.isDown = true;
    start({});
    driver.beans().bus.raise(LinkClickedEvent::LINK_CLICKED, {7, "https://example.org/link"});
    goTo(3);
    // A copy, so it can still be compared after the player has quit. Steps 1, 2 and 3 give the
    // three visits at least.
    const std::vector<StepVisit> gathered = driver.beans().model.visitsLog();
    ASSERT_GE(gathered.size(), 3u);
    driver.quit();

    rig.isDown = false;
    driver.start();
    driver.playToEnd();
    rig.exchange();

    const QString visits = QString::fromStdString(rig.received("registerVisitsLog"));
    for (const StepVisit& visit : gathered) {
        const auto entry =
            QString("<id>%1</id><timeStampWhenArrived>%2<").arg(visit.id).arg(visit.timeStampWhenArrived);
        EXPECT_EQ(visits.count(entry), 1) << entry.toStdString() << " in " << visits.toStdString();
    }
    EXPECT_THAT(rig.received("registerLinkClicksLog"), HasSubstr("https://example.org/link"));
    EXPECT_THAT(driver.beans().model.linkClicksLog(), IsEmpty());
}

} // namespace
} // namespace tamo
