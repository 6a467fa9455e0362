/*
 * Runs the screen of a system step: a click request brings up a rating or feedback dialog or the
 * outline, with response buttons to leave by. A request first clears what the last one left and
 * shows the screen, then adds content and buttons and fades the buttons in. A button click settles
 * the dialog, hides the screen and moves playback to a step, after which cleanUp drops the
 * content. The flag m_inButtonClick tells such an exit from other ways out.
 */
#include "views/systemsteps/screen/SystemStepContainer.h"

#include "model/StructureChangeEvent.h"
#include "model/TamoModel.h"
#include "platform/device/ClickGate.h"
#include "playback/PlaybackPM.h"
#include "views/systemsteps/submissions/FeedbackPopup.h"
#include "views/systemsteps/submissions/RatePopup.h"

namespace tamo {

namespace {

using ResponseButton = SystemStepContainerResponseButton;
using Kind = SystemStepEvent::Kind;

constexpr Milliseconds FADE_DURATION{ResponseButton::ANIMATION_DURATION};

} // namespace

SystemStepContainer::SystemStepContainer(EventBus& bus, Scheduler& scheduler, PlaybackPM& playback,
                                         const SendContext& context, const EmbeddedImages& images)
    : m_scheduler(scheduler)
    , m_playback(playback)
    , m_model(playback.tamoModel())
    , m_context(context)
    , m_images(images)
    , m_outline(bus, scheduler, playback, context.clickGate, images)
    , m_buttons(scheduler)
    , m_requests(bus.subscribe(SystemStepEvent::CLICK, this, &SystemStepContainer::onSystemEventClick))
    // The steps that a dialog or a button holds go with their guide.
    , m_guideChange(
          bus.subscribe(StructureChangeEvent::STRUCTURE_PARSED, this, &SystemStepContainer::cleanUp))
{
    connect(&m_playback, &PlaybackPM::isSystemStepContainerVisibleChanged, this,
            &SystemStepContainer::onVisibilityChanged);
    connect(&m_outline, &Outline::selectedStepChanged, this,
            &SystemStepContainer::onOutlineSelectedStepChanged);
}

SystemStepContainer::~SystemStepContainer() = default;

bool SystemStepContainer::isVisible() const
{
    return m_playback.isSystemStepContainerVisible();
}

void SystemStepContainer::onSystemEventClick(const SystemStepEvent::Request& request)
{
    cleanUp();
    m_playback.toEnd();
    m_playback.setSystemStepContainerVisible(true);
    m_playback.setDataByStep(m_model.getElementById<SystemStepVO>(request.systemStepId));

    StepVO* origin = originOf(request.stepId);
    const int originId = origin ? origin->id() : 0;
    switch (request.kind) {
    case Kind::KIND_RATE:
        // The dialog comes before the buttons, because addResponseButton asks it whether to show
        // the back button.
        showDialog(std::make_unique<RatePopup>(m_context, &m_contentArea));
        addResponseButton(Position::POSITION_BOTTOM, Action::ACTION_GO_BACK, originId);
        addResponseButton(Position::POSITION_MID, Action::ACTION_FINISHED, originId);
        break;
    case Kind::KIND_OUTLINE:
        addResponseButton(Position::POSITION_BOTTOM, Action::ACTION_GO_BACK, originId);
        // This button starts disabled and is added before showOutline, so that a selection made
        // while the outline comes up finds it.
        addResponseButton(Position::POSITION_MID, Action::ACTION_GO_TO_STEP, originId, false);
        showOutline(origin);
        break;
    case Kind::KIND_FEEDBACK:
        // Without such a step there is no dialog, but the buttons are still added.
        if (StepVO* step = m_playback.lastNonSystemStep())
            showDialog(std::make_unique<FeedbackPopup>(m_context, &m_contentArea, *step));
        addResponseButton(Position::POSITION_BOTTOM, Action::ACTION_GO_BACK, originId);
        addResponseButton(Position::POSITION_MID, Action::ACTION_FINISHED, originId);
        break;
    }
    fadeInButton(0);
}

/// A request made on a system step, in the moment before the step that it came from is back, returns to
/// that step. The screen never leaves the stage without a step.
StepVO* SystemStepContainer::originOf(int stepId) const
{
    // Negative ids are turned down; the last non-system step, or failing that the first of the
    // guide, takes their place.
    if (StepVO* step = m_model.getElementById<StepVO>(stepId); step && step->id() >= 0)
        return step;
    if (StepVO* step = m_playback.lastNonSystemStep())
        return step;
    return m_model.getElementById<StepVO>(m_model.getFirstStepId());
}

void SystemStepContainer::cleanUp()
{
    m_fade = {};
    m_buttons.clear();
    // The flag is down before remove(), so a selection change during it leaves the buttons alone,
    // and a second cleanUp skips this part.
    if (std::exchange(m_showsOutline, false)) {
        m_outline.remove();
        emit contentChanged();
    }
    if (m_dialog) {
        // m_dialog is null by the time contentChanged goes out, so listeners find the dialog gone
        // while it still exists.
        std::shared_ptr<SubmissionPopup> dialog = std::move(m_dialog);
        emit contentChanged();
        // Its skin goes first, and the click being handled may be one of the dialog's.
        m_scheduler.release(std::move(dialog));
    }
}

void SystemStepContainer::addResponseButton(Position position, Action action, int stepId, bool isEnabled)
{
    // The step button begins with its disabled text, which onOutlineSelectedStepChanged replaces.
    const TextPair text = action == Action::ACTION_FINISHED  ? ResponseButton::TEXT_FINISHED
                          : action == Action::ACTION_GO_BACK ? ResponseButton::TEXT_GO_BACK
                                                             : ResponseButton::TEXT_GO_TO_STEP_DISABLED;
    auto& button = m_buttons.append(
        std::make_unique<ResponseButton>(m_images, position, action, text.in(language()), stepId, isEnabled));
    // A dialog that has already sent hides the back button from the start; later changes arrive
    // through the connection in showDialog.
    if (m_dialog && action == Action::ACTION_GO_BACK)
        button.setVisible(!m_dialog->sentSuccessfully());
    connect(&button, &ResponseButton::clicked, this, [this, &button] { onResponseButtonClick(button); });
}

/// The buttons fade in one after the other.
void SystemStepContainer::fadeInButton(std::size_t index)
{
    if (index >= static_cast<std::size_t>(m_buttons.size()))
        return;
    m_buttons.at(static_cast<int>(index)).fadeIn();
    // With two buttons, 0 fades in at once, 1 after FADE_DURATION, and the call for 2 ends the
    // chain. Both cleanUp and a change of visibility reset m_fade.
    m_fade = m_scheduler.after(FADE_DURATION, [this, index] { fadeInButton(index + 1); });
}

void SystemStepContainer::showOutline(StepVO* origin)
{
    // Set before show(), so that a selection it makes reaches the step button.
    m_showsOutline = true;
    m_outline.show(origin);
    emit contentChanged();
}

void SystemStepContainer::showDialog(std::unique_ptr<SubmissionPopup> dialog)
{
    m_dialog = std::move(dialog);
    connect(m_dialog.get(), &SubmissionPopup::sentSuccessfullyChanged, this, [this] {
        for (const auto& button : m_buttons) {
            if (button->action() == Action::ACTION_GO_BACK)
                button->setVisible(!m_dialog->sentSuccessfully());
        }
    });
    emit contentChanged();
    // Comes last, when the connection stands and the content is announced, so that a change of
    // state during it is noticed.
    m_dialog->completeCreation();
}

void SystemStepContainer::onOutlineSelectedStepChanged()
{
    if (!m_showsOutline)
        return;
    const auto found = std::ranges::find_if(
        m_buttons, [](const auto& button) { return button->action() == Action::ACTION_GO_TO_STEP; });
    if (found == m_buttons.end())
        return;
    ResponseButton& button = **found;
    const StepVO* step = m_outline.selectedStep();
    const StepVO* origin = m_outline.originalSelectedStep();
    // With origin 12, selecting 15 enables the button for 15; selecting 12, or nothing, disables
    // it. Without an origin, any selected step will do.
    if (step && (!origin || step->id() != origin->id()))
        button.setTarget(step->id(), ResponseButton::TEXT_GO_TO_STEP.in(language()) + step->label() + '.',
                         true);
    else
        button.setTarget(0, ResponseButton::TEXT_GO_TO_STEP_DISABLED.in(language()), false);
}

/// Leaving by any other way than the buttons goes back on the dialog's edits.
void SystemStepContainer::onVisibilityChanged()
{
    m_fade = {};
    // Button clicks are left out, since their handler has already finished or cancelled the dialog
    // by the time it hides the screen. Cancelling here would follow a finish().
    if (!isVisible() && !m_inButtonClick && m_dialog)
        m_dialog->cancel();
    emit visibleChanged();
}

void SystemStepContainer::onResponseButtonClick(ResponseButton& button)
{
    if (!m_context.clickGate.IsValidClick())
        return;
    m_inButtonClick = true;
    StepVO* target = m_model.getElementById<StepVO>(button.stepId());
    if (button.action() == Action::ACTION_GO_TO_STEP) {
        if (target)
            goToStep(*target);
    } else {
        if (m_dialog && button.action() == Action::ACTION_FINISHED)
            m_dialog->finish();
        else if (m_dialog)
            m_dialog->cancel();
        m_playback.setSystemStepContainerVisible(false);
        if (target)
            m_playback.setDataByStep(target, Arrival::AtEnd);
    }
    // The buttons are cleared here, so nothing after this may use the button that was clicked.
    cleanUp();
    m_inButtonClick = false;
}

void SystemStepContainer::goToStep(StepVO& target)
{
    m_playback.setSystemStepContainerVisible(false);
    // Read before the step enters the history and is shown, so it tells how the step stood before
    // this jump. A step seen earlier opens at its end, a new one at its start.
    const bool visited = target.progressStatus() != ProgressStatusType::NOT_SEEN;
    m_model.addStepHistory(&target);
    // Every choice on the way to the step counts as made.
    for (CommonStructureElement* node = target.parent(); node; node = node->parent()) {
        auto* choice = dynamic_cast<ContentZoneVO*>(node);
        // Nested choices are recorded from the innermost outwards. OutlineRows reads these ids to
        // decide which hidden choice a path shows.
        if (ChooseZoneVO* zone = choice ? choice->chooseZone() : nullptr)
            zone->setSelectedContentId(choice->id());
    }
    m_playback.setDataByStep(&target, visited ? Arrival::AtEnd : Arrival::AtStart);
}

Language SystemStepContainer::language() const
{
    return m_model.language();
}

} // namespace tamo
