#include "views/wheel/WheelResponses.h"

#include "model/TamoModel.h"
#include "model/structure/SystemStepVO.h"
#include "model/structure/Zones.h"
#include "playback/FormViewEvent.h"
#include "playback/PlaybackPM.h"

#include <QRandomGenerator>

namespace tamo {

namespace {

/// A chapter, section or task leads to its first child where that is a step, and otherwise nowhere.
CommonStructureElement* targetOf(CommonStructureElement* element)
{
    using enum StructureElementType;
    const StructureElementType type = element->type();
    if (type != CHAPTER && type != SECTION && type != TASK)
        return element;
    const auto& children = element->children();
    return !children.empty() && dynamic_cast<StepVO*>(children.front()) ? children.front() : nullptr;
}

} // namespace

WheelResponses::WheelResponses(const ResponseContext& context, QRandomGenerator& random)
    : m_context(context)
    , m_random(random)
    , m_builder(context.playback.tamoModel(), random)
    , m_formGate(context.playback.tamoModel())
    , m_goResponses(context.scheduler)
    , m_moreResponses(context.scheduler)
{
    PlaybackPM& playback = m_context.playback;
    connect(&playback, &PlaybackPM::stepShown, this, &WheelResponses::onStepShown);
    connect(&playback, &PlaybackPM::lastStepChanged, this, [this] {
        if (!m_context.playback.lastStep())
            empty();
    });
    m_subscriptions +=
        context.bus.subscribe(FormViewEvent::SEND_FORM, [this](const FormViewEvent::FormState& form) {
            onFormChanged(m_formGate.enabledAfterSend(form.id));
        });
    m_subscriptions +=
        context.bus.subscribe(FormViewEvent::FILLED_FORM, [this](const FormViewEvent::FormState& form) {
            onFormChanged(m_formGate.enabledAfterFill(form.id, form.value));
        });
}

/// Every showing of a step, a replay included, gets responses of its own: the old ones may have been used.
void WheelResponses::onStepShown()
{
    empty();
    m_building = m_context.scheduler.defer([this] { build(); });
}

void WheelResponses::build()
{
    StepVO* step = m_context.playback.lastStep();
    if (!step || dynamic_cast<const SystemStepVO*>(step))
        return;
    m_context.playback.setSystemStepContainerVisible(false);

    StepResponses responses = m_builder.build(*step);
    for (auto* side : {&responses.go, &responses.more}) {
        for (std::size_t slot = 0; slot < side->size(); ++slot)
            add(std::move((*side)[slot]), static_cast<int>(slot));
    }
    emit built();
}

void WheelResponses::add(ResponseSpec spec, int slot)
{
    auto& list = spec.side == ResponseSide::Go ? m_goResponses : m_moreResponses;
    auto& response = list.append(std::make_unique<GoMoreResponseButton>(std::move(spec), slot, m_context));
    connect(&response, &GoMoreResponseButton::answered, this,
            [this, &response](CommonStructureElement* element) { answer(response.spec(), element); });
}

void WheelResponses::empty()
{
    m_building = {};
    m_fadeStep = {};
    m_responsesToFadeIn.clear();
    m_goResponses.clear();
    m_moreResponses.clear();
}

void WheelResponses::onFormChanged(std::optional<bool> enablesGoResponses)
{
    if (!enablesGoResponses)
        return;
    for (auto& response : m_goResponses)
        response->setEnabled(*enablesGoResponses);
}

/// The wheel is emptied before the request goes out: what answers it may show the next step at once.
void WheelResponses::answer(const ResponseSpec& response, CommonStructureElement* element)
{
    // A response whose target is missing from the guide would leave the user with nothing to go on with.
    CommonStructureElement* target = element ? targetOf(element) : nullptr;
    if (response.buttonType == ResponseButtonType::Random && response.side == ResponseSide::More)
        target = pickMember(response);
    if (!target)
        return;

    const ResponseSpec answered = response;
    if (answered.role == ResponseRole::Restart)
        restart();
    empty();

    ResponsePMEvent::Response request{
        .element = target, .typeButton = element == answered.element ? answered.kind : ButtonEventType::NONE};
    if (answered.side == ResponseSide::More)
        m_context.bus.raise(ResponsePMEvent::MORE_ITEM_CLICK, request);
    else if (dynamic_cast<ChooseZoneVO*>(target))
        m_context.bus.raise(ResponsePMEvent::GOON_RANDOM_CLICK, request);
    else
        m_context.bus.raise(ResponsePMEvent::GOON_ITEM_CLICK, request);
}

/// A random topic opens one of the members that its response stands for.
CommonStructureElement* WheelResponses::pickMember(const ResponseSpec& response) const
{
    if (response.members.empty())
        return nullptr;
    return response.members[m_random.bounded(static_cast<quint32>(response.members.size()))];
}

/// Everything that the user has done in the guide is forgotten. The step being left is marked completed by
/// the request that follows, and only then loses its mark.
void WheelResponses::restart()
{
    PlaybackPM& playback = m_context.playback;
    if (playback.playState() == PlaybackStates::PLAY)
        playback.pause();
    playback.resetAllProgress();
    const StepVO* left = playback.lastStep();
    const int leftId = left ? left->id() : StepVO::NONE;
    m_restartReset = m_context.scheduler.after(RESTART_STATUS_RESET_DELAY, [this, leftId] {
        if (auto* step = m_context.playback.tamoModel().getElementById<StepVO>(leftId))
            step->setProgressStatus(ProgressStatusType::NOT_SEEN);
    });
}

/// The go responses come in from the lowest up, then the more responses from the top down.
void WheelResponses::fadeIn()
{
    m_responsesToFadeIn.clear();
    for (int index = m_goResponses.size() - 1; index >= 0; --index)
        m_responsesToFadeIn.push_back(&m_goResponses.at(index));
    for (auto& response : m_moreResponses)
        m_responsesToFadeIn.push_back(response.get());
    showNext();
}

void WheelResponses::showNext()
{
    if (m_responsesToFadeIn.empty())
        return;
    m_responsesToFadeIn.front()->setShown(true);
    m_responsesToFadeIn.pop_front();
    m_fadeStep = m_context.scheduler.after(
        Milliseconds(GoMoreResponseButton::END_OF_STEP_RESPONSES_SHOW_DURATION), [this] { showNext(); });
}

void WheelResponses::hide()
{
    m_fadeStep = {};
    m_responsesToFadeIn.clear();
    for (auto* side : {&m_goResponses, &m_moreResponses}) {
        for (auto& response : *side)
            response->setShown(false);
    }
}

} // namespace tamo
