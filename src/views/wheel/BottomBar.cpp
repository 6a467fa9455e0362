/*
 * Turns clicks on the strip into bus events, playback calls or a page to open, and signals when
 * the bound properties must be read again. History limits and captions are worked out from the
 * model and the playback at each read; the changing state kept here is whether the list is open
 * and the last touch on the left button. The arrows, the logo and the side buttons ask the click
 * gate before they act, while requestFeedback and requestOutline do not. Both of these end in
 * requestScreen, as does the rating.
 */
#include "views/wheel/BottomBar.h"

#include "core/Assign.h"
#include "model/TamoModel.h"
#include "platform/device/ClickGate.h"
#include "platform/device/HostPage.h"
#include "playback/PlaybackPM.h"
#include "playback/TamoProgressEvent.h"

namespace tamo {

using SystemStepEvent::Kind;

namespace {
constexpr TextPair REPEAT{u"Please repeat that.", u"אפשר לחזור על זה?"};
constexpr TextPair SHOW_OUTLINE{u"Show me the outline.", u"הראה לי את תוכן העניינים."};
constexpr TextPair WISHES{u"I'd like to…", u"אני רוצה…"};
constexpr TextPair RATE{u"Rate this Wizlet.", u"דרג את המדריך הזה."};
constexpr TextPair FEEDBACK_ROW{u"submit a response.", u"לשלוח הצעה לתגובה."};
constexpr TextPair OUTLINE_ROW{u"see the outline.", u"לראות את תוכן העיניינים."};
} // namespace

BottomBar::BottomBar(EventBus& bus, const Scheduler& scheduler, PlaybackPM& playback, ClickGate& clickGate,
                     HostPage& hostPage, QUrl homePageAddress)
    : m_bus(bus)
    , m_scheduler(scheduler)
    , m_playback(playback)
    , m_model(playback.tamoModel())
    , m_clickGate(clickGate)
    , m_hostPage(hostPage)
    , m_homePageAddress(std::move(homePageAddress))
{
    connect(&m_model, &TamoModel::historyChanged, this, &BottomBar::historyChanged);
    connect(&m_model, &TamoModel::hebrewModeChanged, this, &BottomBar::captionsChanged);
    // The property isOnFirstOrLastStep also notifies through captionsChanged, so this one signal
    // refreshes the captions and the roles of both side buttons.
    connect(&m_playback, &PlaybackPM::lastStepChanged, this, [this] {
        // The left button turns into another one.
        if (m_touchedLeftButton)
            m_touchedLeftButton->setHasBeenClickedMultitouch(false);
        emit captionsChanged();
    });
}

bool BottomBar::canGoBackward() const
{
    // The index counts from 1: with 3 steps in the history, 1 allows only forward and 3 only
    // backward, and 0 with an empty history allows neither.
    return m_model.historyIndex() > 1;
}

bool BottomBar::canGoForward() const
{
    return m_model.historyIndex() < std::ssize(m_model.stepHistoryList());
}

void BottomBar::clickBackward()
{
    if (m_clickGate.IsValidClick())
        m_bus.raise(TamoProgressEvent::BACKWARD_STEP);
}

void BottomBar::clickForward()
{
    if (m_clickGate.IsValidClick())
        m_bus.raise(TamoProgressEvent::FORWARD_STEP);
}

void BottomBar::clickLogo()
{
    if (m_clickGate.IsValidClick() && !m_homePageAddress.isEmpty())
        m_hostPage.open(m_homePageAddress);
}

bool BottomBar::isOnFirstOrLastStep() const
{
    return m_playback.isOnFirstOrLastStep();
}

QString BottomBar::leftCaption() const
{
    return (isOnFirstOrLastStep() ? SHOW_OUTLINE : REPEAT).in(m_model.language());
}

QString BottomBar::rightCaption() const
{
    return (isOnFirstOrLastStep() ? RATE : WISHES).in(m_model.language());
}

void BottomBar::touchLeft(TouchPressButton* button)
{
    const Milliseconds now = m_scheduler.elapsed();
    // Touches at 0, 600 and 1200 ms light the button only at 0, since the third is measured from
    // the second. A gap of exactly 1000 ms is still too short.
    const auto last = std::exchange(m_lastTouchDownTime, now);
    if (last && now - *last <= MIN_TOUCH_DOWN_INTERVAL)
        return;
    m_touchedLeftButton = button;
    button->setHasBeenClickedMultitouch(true);
}

void BottomBar::clickLeft(TouchPressButton* button)
{
    if (!acceptSideButton())
        return;
    button->clickAccepted();
    if (isOnFirstOrLastStep())
        requestOutline();
    else
        m_playback.replayCurrentStep();
}

void BottomBar::pressRight()
{
    // The step is tested before the gate, so on the first or last step a press leaves the gate
    // untouched for clickRight.
    if (!isOnFirstOrLastStep() && acceptSideButton())
        setListOpen(!m_isListOpen);
}

void BottomBar::clickRight()
{
    if (isOnFirstOrLastStep() && acceptSideButton())
        requestScreen(SystemStepVO::SYSTEM_STEP_ID_RATE, Kind::KIND_RATE);
}

QString BottomBar::feedbackCaption() const
{
    return FEEDBACK_ROW.in(m_model.language());
}

QString BottomBar::outlineCaption() const
{
    return OUTLINE_ROW.in(m_model.language());
}

void BottomBar::requestFeedback()
{
    requestScreen(SystemStepVO::SYSTEM_STEP_ID_FEEDBACK, Kind::KIND_FEEDBACK);
}

void BottomBar::requestOutline()
{
    requestScreen(SystemStepVO::SYSTEM_STEP_ID_OUTLINE, Kind::KIND_OUTLINE);
}

bool BottomBar::acceptSideButton()
{
    // Without a step the gate is not asked at all.
    return m_playback.lastStep() && m_clickGate.IsValidClick();
}

void BottomBar::setListOpen(bool isOpen)
{
    if (assign(m_isListOpen, isOpen))
        emit isListOpenChanged();
}

void BottomBar::requestScreen(int systemStepId, Kind kind)
{
    // The list closes even when there is no step to raise the event for.
    closeList();
    // The list outlasts a change of step, also one to no step at all.
    if (const StepVO* step = m_playback.lastStep())
        m_bus.raise(SystemStepEvent::CLICK,
                    {.systemStepId = systemStepId, .stepId = step->id(), .kind = kind});
}

} // namespace tamo
