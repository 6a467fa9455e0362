/*
 * Shows single controls in a bare window and checks how their look and clicks follow the pointer.
 * Tests send mouse or finger events through the screen driver, then read the button's state,
 * picture or signals straight from the item. Where a look changes along the way, it is noted at
 * chosen points and the whole list is compared at the end. Tooltip timing runs on the manual
 * scheduler, so a wait is exact to the millisecond.
 */
#include "support/platform/FakeDevice.h"
#include "support/views/SkinRig.h"
#include "views/controls/ImageToggleButton.h"
#include "views/controls/TouchPressButton.h"

#include <QSignalSpy>

#include <gmock/gmock.h>

using namespace std::chrono_literals;

namespace tamo {
namespace {

// The wrapping Item leaves the button at the window's top left corner, so this point lies on it.
constexpr QPointF INSIDE{10, 10};
constexpr QPointF OUTSIDE{500, 500};

class ButtonTest : public testing::Test {
protected:
    // The snippet has to name its button 'button'. The cast throws if that item is no ImageButton,
    // which ends the test there.
    ImageButton& showButton(const QByteArray& qml)
    {
        screen = &rig.show("Item {" + qml + "}");
        return dynamic_cast<ImageButton&>(screen->item("button"));
    }

    ManualScheduler scheduler;
    FakeDevice device;
    SkinRig rig{scheduler, device};
    ScreenDriver* screen = nullptr;
};

TEST_F(ButtonTest, ThePictureFollowsTheMouseAndOnlyAReleaseInsideClicks)
{
    ImageButton& button = showButton("FormButton { objectName: 'button' }");
    const QSignalSpy clicks(&button, &Button::clicked);
    QStringList pictures;
    const auto look = [&] { pictures.append(button.picture().fileName()); };

    screen->moveTo(INSIDE);
    look();
    screen->press(INSIDE);
    look();
    // Still pressed, but off the button: the picture falls back to Over, and not to Up until the
    // release.
    screen->moveTo(OUTSIDE);
    look();
    screen->release();
    look();
    EXPECT_EQ(clicks.count(), 0);
    screen->click(INSIDE);
    button.setEnabled(false);
    look();
    screen->click(INSIDE);

    EXPECT_EQ(clicks.count(), 1);
    EXPECT_THAT(pictures,
                testing::ElementsAre("formButtonOver.svg", "formButtonDown.svg", "formButtonOver.svg",
                                     "formButtonUp.svg", "formButtonDisabled.svg"));
}

TEST_F(ButtonTest, ATapClicksAndLeavesNoOverLookBehind)
{
    // Set before the button is shown, because show() picks mouse or finger when it makes the
    // driver.
    device.touch = true;
    ImageButton& button = showButton("FormButton { objectName: 'button' }");
    const QSignalSpy clicks(&button, &Button::clicked);

    screen->press(INSIDE);
    EXPECT_EQ(button.skinState(), Button::SkinState::Down);
    screen->release();

    EXPECT_EQ(clicks.count(), 1);
    EXPECT_EQ(button.skinState(), Button::SkinState::Up);
}

TEST_F(ButtonTest, AFingerLightsATouchPressButtonFromItsPressUntilItMovesOffOrWhatItOpenedCloses)
{
    using enum Button::SkinState;
    device.touch = true;
    screen = &rig.show("Item { TouchPressButton { objectName: 'button'; width: 100; height: 40; "
                       "lightsOnPress: true } }");
    auto& button = dynamic_cast<TouchPressButton&>(screen->item("button"));
    const QSignalSpy fingerLeft(&button, &TouchPressButton::fingerLeft);
    std::vector<Button::SkinState> looks;
    const auto look = [&] { looks.push_back(button.lookState()); };

    screen->press(INSIDE);
    look();
    screen->release();
    look();
    screen->press(INSIDE);
    screen->moveTo(OUTSIDE);
    look();
    screen->release();
    look();
    screen->click(INSIDE);
    button.setOpen(true);
    look();
    button.setOpen(false);
    look();
    button.setEnabled(false);
    look();

    // In order: pressed, released, dragged off, lifted outside, opened by a tap, closed, disabled.
    // Just the drag counts as the finger leaving; the plain releases do not.
    EXPECT_THAT(looks, testing::ElementsAre(Down, Over, Up, Up, Over, Up, Disabled));
    EXPECT_EQ(fingerLeft.count(), 1);
}

TEST_F(ButtonTest, ADisabledLabelIsGreyUntilTheButtonIsEnabledAgain)
{
    ImageButton& button =
        showButton("ImageButtonSkin { objectName: 'button'; label: 'Go'; labelColor: 'red' }");
    const auto labelColour = [&] { return screen->item("Go").property("color").value<QColor>(); };

    button.setEnabled(false);
    EXPECT_EQ(labelColour(), QColor(0xB2B2B2));
    button.setEnabled(true);
    EXPECT_EQ(labelColour(), QColor(Qt::red));
    EXPECT_EQ(button.height(), 21);
}

TEST_F(ButtonTest, AToggleFlipsBeforeItsClickAndARadioButtonStaysSelected)
{
    screen = &rig.show(R"(Column {
        ImageToggleButtonSkin { objectName: "toggle"; onClicked: label += selected ? "+" : "-" }
        RadioButtonSkin { objectName: "radio"; label: "Too slow" }
    })");
    auto& radio = dynamic_cast<RadioButton&>(screen->item("radio"));

    for (const char* name : {"toggle", "toggle", "radio", "radio"})
        screen->click(name);
    radio.setEnabled(false);

    // The label starts empty and each click adds the state it finds: the + proves that the toggle
    // was already selected when its first click was reported.
    EXPECT_EQ(screen->item("toggle").property("label").toString(), "+-");
    EXPECT_EQ(radio.picture().fileName(), "radioSelected.svg");
    EXPECT_EQ(radio.opacity(), 0.5);
}

TEST_F(ButtonTest, AToolTipComesWhenTheMouseRestsAndLetsTheButtonHover)
{
    ImageButton& button =
        showButton("FormButton { objectName: 'button'; ToolTipArea { anchors.fill: parent; text: 'Tip' } }");
    const auto& toolTip = SkinContext::of(button).toolTip();

    screen->moveTo(INSIDE);
    // Stops 1 ms short of the delay, so the next millisecond alone decides.
    screen->wait(ToolTip::SHOW_DELAY - 1ms);
    EXPECT_FALSE(toolTip.isShown());
    screen->wait(1ms);
    EXPECT_TRUE(toolTip.isShown());
    // The tooltip area covers the whole button and still lets the hover through.
    EXPECT_EQ(button.skinState(), Button::SkinState::Over);

    screen->moveTo(OUTSIDE);
    EXPECT_FALSE(toolTip.isShown());
}

} // namespace
} // namespace tamo
