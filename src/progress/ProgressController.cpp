/*
 * Subscribes to the bus and turns playback, form and link events into changes of the model, the
 * statuses and the playback step. A response to a choice runs through fixed stages: the form
 * answer is recorded, the step being left is completed, then the chosen content is selected and
 * its step added to the history. Moving through the history sets the playback step directly, while
 * responses add an entry without setting it. Most handlers take the step being left from the
 * playback model, so they depend on running before it moves on.
 */
#include "progress/ProgressController.h"

#include "backend/IBackendConnectionDelegate.h"
#include "model/StructureChangeEvent.h"
#include "model/TamoModel.h"
#include "platform/device/HostPage.h"
#include "playback/PlaybackPM.h"
#include "playback/TamoProgressEvent.h"
#include "progress/StartStep.h"
#include "progress/analytics/AnalyticsClient.h"

namespace tamo {

using BackendCommandResultEvent::Reply;
using ResponsePMEvent::Response;

ProgressController::ProgressController(EventBus& bus, TamoModel& model, PlaybackPM& playback,
                                       IBackendConnectionDelegate& backend, AnalyticsClient& analytics,
                                       const HostPage& hostPage)
    : m_model(model)
    , m_playback(playback)
    , m_backend(backend)
    , m_analytics(analytics)
    , m_hostPage(hostPage)
    , m_statuses(model)
{
    // Subscribes a member function and keeps the subscription in m_subscriptions, so that it lasts
    // as long as the controller.
    const auto on = [&](const auto& notice, auto method,
                        EventBus::Priority priority = EventBus::Priority::Default) {
        m_subscriptions += bus.subscribe(notice, this, method, priority);
    };
    using Self = ProgressController;

    // These must come before the handlers that replace the guide or the step being left.
    on(BackendCommandResultEvent::OPEN_TAMO_RESULT, &Self::onOpenProject, EventBus::Priority::High);
    on(ResponsePMEvent::GOON_ITEM_CLICK, &Self::onGoonItemClick, EventBus::Priority::High);
    on(ResponsePMEvent::GOON_RANDOM_SELECTED, &Self::onGoonRandomClick, EventBus::Priority::High);

    on(StructureChangeEvent::STRUCTURE_PARSED, &Self::onStructureParsed);
    on(ResponsePMEvent::MORE_ITEM_CLICK, &Self::onMoreItemClick);
    on(PreviewPMEvent::CHANGED_STEP, &Self::onChangedStep);
    on(TamoProgressEvent::FORWARD_STEP, &Self::onForwardStep);
    on(TamoProgressEvent::BACKWARD_STEP, &Self::onBackwardStep);
    on(FormViewEvent::SAVE_FIELD, &Self::onSaveField);
    on(LinkClickedEvent::LINK_CLICKED, &Self::onLinkClicked);
    on(PreviewPMEvent::PRELOAD_STEP_MEDIA, &Self::onPreloadStepMedia);
    on(BackendCommandResultEvent::PRELOAD_STEP_MEDIA_RESULT, &Self::onPreloadStepMediaResult);
    on(BackendCommandResultEvent::SET_PROGRESS_STATUS, &Self::onCompleteTamoObject);
}

void ProgressController::onOpenProject()
{
    // Playback holds no step of the old guide from here until onStructureParsed sets a new one.
    m_playback.setDataByStep(nullptr);
}

void ProgressController::onStructureParsed()
{
    // Without an id the guide does not start by itself, and playback and history stay as they are.
    const std::optional<int> id = startStepId(m_model, m_hostPage.fragment());
    if (!id)
        return;

    auto* step = m_model.getElementById<StepVO>(*id);
    // Playback gets the start step in any case, but a history that already has entries is kept.
    // The start step becomes an entry only when the history is empty.
    m_playback.setDataByStep(step);
    if (m_model.stepHistoryList().empty())
        m_model.addStepHistory(step);
}

void ProgressController::onGoonItemClick(const Response& response)
{
    // This has to come first: it compares the response with the zone's selected content, which
    // addProgressStep overwrites through selectChooseContent. In the reverse order each answer
    // would look like a repeated one and would not be recorded.
    if (const auto* content = dynamic_cast<const ContentZoneVO*>(response.element))
        recordFormChooseAnswer(*content);
    completeStepBeingLeft();
    // Continuing resumes at an entry that the history has already.
    if (response.typeButton != ButtonEventType::CONTINUE)
        addProgressStep(response.element);
}

void ProgressController::onGoonRandomClick(const Response& response)
{
    // Unlike a clicked response, a random one records no form answer.
    completeStepBeingLeft();
    addProgressStep(response.element);
}

void ProgressController::onMoreItemClick(const Response& response)
{
    // The step being left is not completed here, unlike with the go-on responses.
    addProgressStep(response.element);
}

void ProgressController::onChangedStep()
{
    StepVO* step = m_playback.lastStep();
    if (!step)
        return;
    // A step that is viewed or completed already keeps its status, since updateStatuses only
    // raises it. The visit is logged either way.
    m_analytics.updateAnalytics(*step);
    m_statuses.updateStatuses(*step, ProgressStatusType::VIEWED);
}

void ProgressController::onSaveField(const FormViewEvent::Field& field)
{
    // An id that matches no form field changes neither the model nor the backend.
    if (auto* formField = m_model.getElementById<FormFieldVO>(field.id)) {
        formField->setValue(field.value);
        m_backend.setFieldValue(field.id, field.value);
    }
}

void ProgressController::onLinkClicked(const LinkClickedEvent::Link& link)
{
    // The click is logged and stored before the send, so it stays in the log if another send is
    // under way or this one fails, and goes with a later one.
    m_model.addLinkClickToLog(link.id, link.url);
    m_model.saveRestore().saveLinkClicksLog();
    m_analytics.sendLinkClicksLogToWS();
}

void ProgressController::onPreloadStepMedia(const PreviewPMEvent::Step& request)
{
    m_backend.preloadStepMedia(request.step->id());
}

void ProgressController::onPreloadStepMediaResult(const Reply& reply)
{
    m_playback.onAllMediaLoaded(reply.id);
}

void ProgressController::onCompleteTamoObject(const Reply& reply)
{
    m_model.setUserProgress(reply.userProgress);
}

void ProgressController::recordFormChooseAnswer(const ContentZoneVO& content)
{
    const ChooseZoneVO* zone = content.chooseZone();
    const StepVO* step = m_playback.lastStep();
    // Choosing the same content again is no new answer. Going on would reset a form that has been
    // sent with this very answer.
    if (!step || !zone || !zone->isFormChoose() || zone->selectedContentId() == content.id())
        return;
    // The action belongs to the step being left, not to the chosen content.
    auto* action = m_model.getElementById<OperatorChooseVO>(step->chooseOperatorId());
    if (!action || !action->isValidFormSendId())
        return;

    // The label of the content is the answer. If the form was already sent with another answer,
    // its whole send group is reset, so that the new answer can be sent.
    action->setFieldValue(content.label());
    if (action->sentSuccessfully())
        m_model.resetSendInfoForAllFormsInSameSendIdGroup(*action->sendId());
    m_model.saveRestore().saveFormInfo();
}

void ProgressController::completeStepBeingLeft()
{
    StepVO* step = m_playback.lastStep();
    // updateStatuses stores the step info even when nothing rises, so a step already completed is
    // left out here.
    if (step && step->progressStatus() != ProgressStatusType::COMPLETED)
        m_statuses.updateStatuses(*step, ProgressStatusType::COMPLETED);
}

void ProgressController::addProgressStep(const CommonStructureElement* target)
{
    // The target is a content zone, which leads to a step, or a step itself. Anything else gives a
    // null history entry.
    const auto* content = dynamic_cast<const ContentZoneVO*>(target);
    m_model.addStepHistory(content ? enterContent(*content) : dynamic_cast<const StepVO*>(target));
}

/// Gives the step that is going to be shown, or null.
const StepVO* ProgressController::enterContent(const ContentZoneVO& content)
{
    // The selection must be set before the first step is completed below: that completion climbs
    // to the choice zone, which may complete only through its selected content.
    m_statuses.selectChooseContent(content);
    auto* first = m_model.getElementById<StepVO>(content.firstStepId());
    if (!first || !content.chooseZone() || !first->children().empty())
        return first;

    // The empty first step of a choice is passed over, so it has no other chance to be completed.
    m_statuses.updateStatuses(*first, ProgressStatusType::COMPLETED);
    // For example, if the choice opens with empty step 4 and its next step is 5, step 4 is
    // completed and step 5 goes into the history.
    return m_model.getElementById<StepVO>(first->nextStepId());
}

void ProgressController::moveInHistory(int delta)
{
    // The history index counts from 1, and 0 stands before the first entry. Moving back from 2 to
    // 1 shows list entry 0; moving on to 0 leaves playback and statuses alone.
    m_model.changeCurrentHistoryIndex(delta);
    if (m_model.historyIndex() == 0)
        return;

    auto* step = m_model.getElementById<StepVO>(m_model.stepHistoryList()[m_model.historyIndex() - 1]);
    if (step)
        m_statuses.updateStatuses(*step, ProgressStatusType::VIEWED);
    // Moves in both directions use this arrival. An entry whose step is not found passes null on.
    m_playback.setDataByStep(step, Arrival::AtEnd);
}

} // namespace tamo
