/*
 * Opens dialogs through the PopupsController and checks their place, their blocking of clicks,
 * their results and their fonts on the rendered layer. A test first shows the layer, then hands a
 * popup to the controller, clicks captions and looks at what remains on the screen. A popup's
 * answer is read in its closed signal, while the object still exists. Layer, controller and click
 * gate share one hand-driven scheduler, so the delays are exact.
 */
#include "platform/device/ClickGate.h"
#include "support/platform/FakeDevice.h"
#include "support/platform/FakeHostPage.h"
#include "support/views/SkinRig.h"
#include "views/dialogs/AlertPopup.h"
#include "views/dialogs/LoadErrorPopup.h"
#include "views/dialogs/PopupsController.h"
#include "views/dialogs/ResetPopup.h"
#include "views/dialogs/SettingsPopup.h"

#include <QFont>
#include <QSignalSpy>

#include <gmock/gmock.h>

using namespace std::chrono_literals;
using testing::ElementsAre;
using testing::IsEmpty;

namespace tamo {
namespace {

class PopupsTest : public testing::Test {
protected:
    void showLayer() { screen = &rig.show(QUrl("qrc:/Tamo/Dialogs/PopupLayerSkin.qml"), popups); }

    // Needs showLayer() first, because it lets time pass through the screen. The reference is
    // taken before the pointer moves into the controller, which then owns the popup, so don't use
    // it once the popup has closed.
    template <typename Popup>
    Popup& open(std::unique_ptr<Popup> popup, Modality modality = Modality::Modal,
                PopupParent* parent = nullptr)
    {
        Popup& opened = *popup;
        popups.addPopup(std::move(popup), modality, parent);
        screen->wait(200ms);
        return opened;
    }

    // Takes the title's grandparent item as the dialog's frame, so a change of nesting in the skin
    // breaks this. One pixel of total deviation is allowed for rounding.
    bool isCentredOn(const QString& title, QPointF centre)
    {
        const QQuickItem& frame = *screen->item(title).parentItem()->parentItem();
        return (frame.mapToScene(frame.boundingRect().center()) - centre).manhattanLength() <= 1;
    }

    // The scheduler and the device come first because the members below are built from them. The
    // rig comes after the popups it displays and so is destroyed before them.
    ManualScheduler scheduler;
    FakeDevice device;
    ClickGate clickGate{scheduler, device};
    PopupsController popups{scheduler};
    SkinRig rig{scheduler, device};
    ScreenDriver* screen = nullptr;
};

TEST_F(PopupsTest, DialogsStayCentredOverTheWindowOrTheirOwnParent)
{
    showLayer();
    PopupParent panel;
    panel.setProperty("bounds", QRectF(100, 0, 500, 300));
    open(std::make_unique<AlertPopup>("Window", ""));
    open(std::make_unique<AlertPopup>("Panel", ""), Modality::Modeless, &panel);
    EXPECT_TRUE(isCentredOn("Window", {512, 384}));
    // The panel's centre is 100 + 500 / 2 = 350 across and 300 / 2 = 150 down.
    EXPECT_TRUE(isCentredOn("Panel", {350, 150}));

    screen->resize({1200, 600});
    panel.setProperty("bounds", QRectF(200, 100, 500, 300));

    EXPECT_TRUE(isCentredOn("Window", {600, 300}));
    EXPECT_TRUE(isCentredOn("Panel", {450, 250}));
}

TEST_F(PopupsTest, OnlyAModalDialogBlocksWhatLiesBeneath)
{
    showLayer();
    PopupParent corner;
    const QSignalSpy pauses(&popups, &PopupsController::opening);
    open(std::make_unique<SettingsPopup>(Language::English));
    // Taken while the menu is uncovered, and still usable as a click position after the menu has
    // gone.
    const QPointF about = screen->bounds("About").center();

    // With the corner as parent the alert leaves the window's centre, where the menu stands.
    CommonPopup& modal = open(std::make_unique<AlertPopup>("Modal", ""), Modality::Modal, &corner);
    screen->click(about);
    EXPECT_TRUE(screen->shows("About"));

    modal.close();
    open(std::make_unique<AlertPopup>("Modeless", "<b>Markup</b>"), Modality::Modeless, &corner);
    screen->click(about);
    // The click went through to About and closed the menu, so the alert's texts alone are left.
    // Its markup is shown as plain characters.
    EXPECT_THAT(screen->texts(), ElementsAre("Modeless", "<b>Markup</b>", "OK"));
    // Counts the menu and both alerts; a modeless one announces its opening too.
    EXPECT_EQ(pauses.count(), 3);
}

TEST_F(PopupsTest, TheOpenerReadsTheMenusResultBeforeTheMenuIsGone)
{
    showLayer();
    const std::pair<const char*, std::array<bool, 3>> cases[] = {
        {"Clear my progress", {true, false, false}},
        {"Contact us", {false, true, false}},
        {"About", {false, false, true}},
        {"OK", {false, false, false}},
    };
    for (const auto& [caption, expected] : cases) {
        // Stays empty if the menu doesn't close, which differs from closing with three times
        // false, as "OK" does.
        std::optional<std::array<bool, 3>> result;
        auto menu = std::make_unique<SettingsPopup>(Language::English);
        // Connected before the popup is handed over. The lambda keeps a raw pointer, since the
        // unique_ptr is empty after the move.
        QObject::connect(menu.get(), &CommonPopup::closed, [&result, menu = menu.get()] {
            result = {menu->resetClicked(), menu->contactClicked(), menu->aboutClicked()};
        });
        open(std::move(menu));
        screen->saveScreenshot("settings-menu");

        screen->click(caption);

        EXPECT_EQ(result, expected) << caption;
        EXPECT_THAT(screen->texts(), IsEmpty());
    }
}

TEST_F(PopupsTest, TheResetConfirmationIgnoresATapThatComesTooSoon)
{
    device.touch = true;
    showLayer();
    // Uses up a first click, so that the taps below are measured against it.
    ASSERT_TRUE(clickGate.IsValidClick());
    ResetPopup& popup = open(std::make_unique<ResetPopup>(Language::English, clickGate));
    std::optional<bool> nevermind;
    QObject::connect(&popup, &CommonPopup::closed, [&] { nevermind = popup.nevermind(); });
    screen->saveScreenshot("reset");

    screen->click("OK");
    screen->wait(400ms);
    screen->click("Nevermind");
    // Both taps so far, about 200 and 600 ms after that first click, left the popup open. The next
    // one, after another 600 ms, is taken.
    EXPECT_EQ(nevermind, std::nullopt);

    screen->wait(600ms);
    screen->click("Nevermind");
    EXPECT_EQ(nevermind, true);
}

TEST_F(PopupsTest, TheLoadErrorOffersAnotherTryOnlyWhereThePlayerCanReload)
{
    showLayer();
    FakeHostPage hostPage;
    for (const auto& [reloadable, caption] : {std::pair{false, "OK"}, std::pair{true, "Try again"}}) {
        // Set before the popup is made, since the caption to click depends on it.
        hostPage.reloadable = reloadable;
        open(std::make_unique<LoadErrorPopup>(Language::English, hostPage));
        screen->saveScreenshot("load-error");
        screen->click(caption);
        EXPECT_THAT(screen->texts(), IsEmpty());
    }
}

TEST_F(PopupsTest, HebrewMirrorsADialogAndChangesItsFontsButLeavesTheAlertAlone)
{
    // The pictures' language is set apart from the language each popup is given.
    rig.images.setHebrewMode(true);
    showLayer();
    // Reads the family the skin asks for, not the face it resolves to.
    const auto fontOf = [&](const QString& name) {
        const auto font = screen->item(name).property("font").value<QFont>();
        return std::tuple(font.family(), font.pixelSize(), font.bold());
    };

    open(std::make_unique<ResetPopup>(Language::Hebrew, clickGate));
    screen->saveScreenshot("reset-hebrew");
    EXPECT_EQ(fontOf("titleDisplay"), std::tuple("hebrewFont", 20, false));
    EXPECT_EQ(screen->item("titleDisplay").property("lineCount"), 2);
    EXPECT_EQ(fontOf("אישור"), std::tuple("hebrewFont", 18, false));
    EXPECT_LT(screen->bounds("אישור").x(), screen->bounds("לא משנה").x());
    // Closes this dialog, so that "titleDisplay" below can mean the alert's title.
    screen->click("אישור");

    open(std::make_unique<AlertPopup>("Warning", "Step that you are going to reach, is empty"));
    screen->saveScreenshot("alert");
    EXPECT_EQ(fontOf("titleDisplay"), std::tuple("quicksandFont", 18, true));
    EXPECT_EQ(fontOf("OK"), std::tuple("quicksandFont", 16, true));
}

} // namespace
} // namespace tamo
