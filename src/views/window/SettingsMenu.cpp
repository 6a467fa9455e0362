/*
 * Runs the popups behind the settings button. open() shows the menu, and the menu's closed signal
 * starts the chosen action, which may show a popup of its own. Declining the reset or closing the
 * about box raises SYSTEM_ACTION_COMPLETE, the counterpart of the notice from
 * pauseForSystemAction.
 */
#include "views/window/SettingsMenu.h"

#include "core/Assign.h"
#include "model/TamoModel.h"
#include "platform/device/HostPage.h"
#include "playback/AutoPausePlaybackEvent.h"
#include "playback/PlaybackPM.h"
#include "views/dialogs/PopupsController.h"
#include "views/dialogs/ResetPopup.h"
#include "views/dialogs/SettingsPopup.h"

namespace tamo {

SettingsMenu::SettingsMenu(EventBus& bus, PlaybackPM& playback, PopupsController& popups,
                           ClickGate& clickGate, HostPage& hostPage, QUrl homePageAddress)
    : m_bus(bus)
    , m_playback(playback)
    , m_popups(popups)
    , m_clickGate(clickGate)
    , m_hostPage(hostPage)
    , m_homePageAddress(std::move(homePageAddress))
{
}

void SettingsMenu::open()
{
    pauseForSystemAction();
    setOpen(true);

    auto popup = std::make_unique<SettingsPopup>(m_playback.tamoModel().language());
    // The reference to the popup is taken here because the pointer is moved away below.
    connect(popup.get(), &CommonPopup::closed, this, [this, &menu = *popup] {
        if (menu.resetClicked())
            askToReset();
        else if (menu.aboutClicked())
            showAboutBox();
        else if (menu.contactClicked())
            openContactPage();
        // The flag falls last, after the chosen action has begun; a menu closed without a choice
        // comes straight here.
        setOpen(false);
    });
    m_popups.addPopup(std::move(popup));
}

void SettingsMenu::setOpen(bool isOpen)
{
    if (assign(m_isOpen, isOpen))
        emit isOpenChanged();
}

void SettingsMenu::pauseForSystemAction()
{
    // A guide that is not playing raises no notice, so a pause of the user's own is not reported
    // as one made for the system.
    if (m_playback.playState() != PlaybackStates::PLAY)
        return;
    m_playback.pause();
    m_bus.raise(AutoPausePlaybackEvent::PAUSED_FOR_SYSTEM_ACTION);
}

void SettingsMenu::askToReset()
{
    pauseForSystemAction();

    auto popup = std::make_unique<ResetPopup>(m_playback.tamoModel().language(), m_clickGate);
    connect(popup.get(), &CommonPopup::closed, this, [this, &question = *popup] {
        // Any close without nevermind() resets the guide.
        if (question.nevermind())
            m_bus.raise(AutoPausePlaybackEvent::SYSTEM_ACTION_COMPLETE);
        else
            reset();
    });
    m_popups.addPopup(std::move(popup));
}

void SettingsMenu::reset()
{
    TamoModel& model = m_playback.tamoModel();
    m_playback.resetAllProgress();
    // With no last step, the wheel can drop its old responses before the first step is set anew.
    m_playback.setLastStep(nullptr);
    m_playback.setDataByStep(model.getElementById<StepVO>(model.getFirstStepId()));
}

void SettingsMenu::showAboutBox()
{
    pauseForSystemAction();

    auto box = std::make_unique<CommonPopup>(QStringLiteral("qrc:/Tamo/Window/AboutBoxSkin.qml"));
    // A press outside closes the box, which then reports the action as complete.
    connect(box.get(), &CommonPopup::pressedOutside, box.get(), &CommonPopup::close);
    connect(box.get(), &CommonPopup::closed, this,
            [this] { m_bus.raise(AutoPausePlaybackEvent::SYSTEM_ACTION_COMPLETE); });
    m_popups.addPopup(std::move(box));
}

void SettingsMenu::openContactPage()
{
    pauseForSystemAction();
    // Without an address the step is still paused, but no page opens.
    if (!m_homePageAddress.isEmpty())
        m_hostPage.open(m_homePageAddress);
}

} // namespace tamo
