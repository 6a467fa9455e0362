/*
 * Turns a step of the guide into the go and more responses for the wheel. The build adds
 * candidates rule by rule through add, which caps each side, then shuffles the go side and lets
 * FormGate disable it before the return and restart responses are appended. The order of these
 * calls therefore decides both which responses get a slot and which ones a form can hold back.
 * FormGate also answers later, when a form is sent or filled, whether the go responses are to be
 * enabled, with an empty optional for no change.
 */
#include "views/wheel/ResponseBuilder.h"

#include "model/Notes.h"
#include "model/TamoModel.h"
#include "model/structure/SystemStepVO.h"
#include "model/structure/Zones.h"

#include <QRandomGenerator>

namespace tamo {

namespace {

constexpr auto MAX_PER_SIDE = StepResponses::MAX_NUM_OF_RESPONSES_ON_WHEEL_PER_TYPE;

/// Drops a response for which its side has no slot left, so that the order of the rules decides.
void add(StepResponses& responses, ResponseSpec response)
{
    auto& side = response.side == ResponseSide::Go ? responses.go : responses.more;
    // With three responses already on a side, a fourth is dropped silently; the other side is not
    // affected.
    if (side.size() < MAX_PER_SIDE)
        side.push_back(std::move(response));
}

ButtonEventType nextKindOf(const StepVO& target)
{
    const CommonStructureElement* parent = target.parent();
    // The first child of a parent opens a new section, so a step at index 0 gives NEXT_SECTION and
    // one at index 1 gives NEXT_STEP. A step without a parent counts as a plain next step.
    return parent && parent->getChildIndex(&target) == 0 ? ButtonEventType::NEXT_SECTION
                                                         : ButtonEventType::NEXT_STEP;
}

std::vector<QString> nonEmptyPieces(const QString& note)
{
    std::vector<QString> pieces;
    for (const QStringView piece : notePieces(note)) {
        // The pieces are views, so each one kept is copied into a string of its own. A note with
        // nothing but empty pieces gives no response at all.
        if (!piece.isEmpty())
            pieces.push_back(piece.toString());
    }
    return pieces;
}

} // namespace

ResponseBuilder::ResponseBuilder(const TamoModel& model, QRandomGenerator& random)
    : m_model(model)
    , m_random(random)
{
}

StepResponses ResponseBuilder::build(StepVO& step) const
{
    StepResponses responses;
    if (dynamic_cast<const SystemStepVO*>(&step))
        return responses;
    // The first step skips all that follows: no shuffle, no form gate and no more side.
    if (m_model.isFirstStep(step)) {
        addFirstStepResponses(step, responses);
        return responses;
    }

    // Earlier rules take the slots first. If the choices fill all three, the skip finds no room
    // and is dropped.
    addNextResponses(step, responses);
    addChooseResponses(step, responses);
    addSkipResponses(step, responses);
    shuffle(step, responses.go);
    // The gate runs after the shuffle and before the return and restart are added, so those two
    // stay enabled even while a form is waiting.
    FormGate(m_model).applyAtBuild(step, responses.go);

    // The way back is offered only when no other way on was found, and it takes the whole note as
    // its text, not its pieces.
    if (step.returnStepId() != StepVO::NONE && responses.go.empty())
        add(responses, {.element = m_model.getElementById<CommonStructureElement>(step.returnStepId()),
                        .text = step.note(),
                        .kind = ButtonEventType::RETURN_TO,
                        .role = ResponseRole::Return});
    // The restart comes on top of what is there, a return included, as long as a slot is left.
    if (TamoModel::isLastStep(step)) {
        if (StepVO* restart = stepAfterStart())
            add(responses, {.element = restart, .text = step.note(), .role = ResponseRole::Restart});
    }
    addMoreResponses(step, responses);
    return responses;
}

/// The start screen offers to start, or to go on where the user left and to start over.
void ResponseBuilder::addFirstStepResponses(const StepVO& step, StepResponses& responses) const
{
    StepVO* start = stepAfterStart();
    const auto& history = m_model.stepHistoryList();
    // The entry before the history index is the one to continue at: with five entries and an index
    // of 3, entry 2 is offered. An index of 0 gives -1 and an index of 6 gives 5, both outside the
    // list, so the screen offers a plain start.
    const int continueAt = m_model.historyIndex() - 1;
    if (history.empty() || continueAt < 0 || continueAt >= std::ssize(history)) {
        if (start)
            add(responses, {.element = start,
                            .text = step.getStartLabel(),
                            .kind = nextKindOf(*start),
                            .role = ResponseRole::Start});
        return;
    }
    // Continue is added before the restart and so stands first.
    add(responses, {.element = m_model.getElementById<CommonStructureElement>(history[continueAt]),
                    .text = step.getContinueLabel(),
                    .kind = ButtonEventType::CONTINUE,
                    .role = ResponseRole::Continue});
    if (start)
        add(responses, {.element = start, .text = step.getStartOverLabel(), .role = ResponseRole::Restart});
}

/// One response for each label in the step's note, unless the step offers choices in their place.
void ResponseBuilder::addNextResponses(const StepVO& step, StepResponses& responses) const
{
    if (step.nextStepId() == StepVO::NONE || step.hasChooseOperator() || step.isHidden())
        return;
    auto* next = m_model.getElementById<StepVO>(step.nextStepId());
    if (!next)
        return;
    // The next step counts as the end when nothing follows it and this step has no step to return
    // to.
    const bool isEnd = next->nextStepId() == StepVO::NONE && step.returnStepId() == StepVO::NONE;
    // All labels lead to the same next step: two labels give two responses that differ only in
    // their text.
    for (QString& label : nonEmptyPieces(step.note()))
        add(responses, {.element = next,
                        .text = std::move(label),
                        .kind = nextKindOf(*next),
                        .role = isEnd ? ResponseRole::End : ResponseRole::None});
}

void ResponseBuilder::addChooseResponses(const StepVO& step, StepResponses& responses) const
{
    const auto* action = m_model.getElementById<OperatorChooseVO>(step.chooseOperatorId());
    // A missing action or a missing zone adds nothing. The same holds for the help zone in
    // addMoreResponses.
    if (auto* zone = action ? m_model.getElementById<ChooseZoneVO>(action->zoneId()) : nullptr)
        addGroupElements(ResponseSide::Go, *zone, action->showOnMediaPane(), responses);
}

/// Only the first skip action counts, and the model keeps just one label of it.
void ResponseBuilder::addSkipResponses(const StepVO& step, StepResponses& responses) const
{
    const auto* skip = step.firstOperator<OperatorSkipVO>();
    // Only a target id above zero names a target.
    if (!skip || skip->targetId() <= 0)
        return;
    for (QString& label : nonEmptyPieces(skip->note()))
        add(responses, {.element = m_model.getElementById<CommonStructureElement>(skip->targetId()),
                        .text = std::move(label),
                        .kind = ButtonEventType::SKIP_TO,
                        .role = ResponseRole::Skip});
}

void ResponseBuilder::addMoreResponses(const StepVO& step, StepResponses& responses) const
{
    const auto* action = m_model.getElementById<OperatorHelpVO>(step.helpZoneId());
    if (auto* zone = action ? m_model.getElementById<HelpZoneVO>(action->zoneId()) : nullptr)
        addGroupElements(ResponseSide::More, *zone, action->showOnMediaPane(), responses);
}

/// A plain child is a response of its own; each run of grouped children is one response with its members.
void ResponseBuilder::addGroupElements(ResponseSide side, CommonZoneVO& zone, bool showOnMediaPane,
                                       StepResponses& responses) const
{
    const auto& children = zone.children();
    // Children A, g1, g2, B, with g1 and g2 grouped, give three responses: A, one for the zone
    // with g1 and g2 as members, and B.
    std::vector<CommonStructureElement*> run;
    for (std::size_t index = 0; index < children.size(); ++index) {
        CommonStructureElement* child = children[index];
        if (child->isAGroupElement()) {
            run.push_back(child);
            // A run ends at the last child or just before a child that is not grouped.
            const bool runGoesOn = index + 1 < children.size() && children[index + 1]->isAGroupElement();
            if (runGoesOn)
                continue;
            // The response stands for the whole zone, with the zone's element and label. Taking
            // the members by exchange leaves the run empty for a later group in the same zone.
            add(responses,
                {.side = side,
                 .element = &zone,
                 .text = zone.label(),
                 .buttonType = zone.isRandomChoose() ? ResponseButtonType::Random : ResponseButtonType::Group,
                 .members = std::exchange(run, {}),
                 .showOnMediaPane = showOnMediaPane});
        } else {
            add(responses, {.side = side, .element = child, .text = child->label()});
        }
        // A one-choice zone stops after its first response. The continue above passes this check
        // by, so a run is still gathered to its end before the loop breaks.
        if (zone.isOneChoiceChoose())
            break;
    }
}

/// A skip among several other ways on could always stand in the same place and be learnt by heart. The
/// order is drawn once and kept on the step, so that a step always looks the same during a run.
void ResponseBuilder::shuffle(StepVO& step, std::vector<ResponseSpec>& go) const
{
    const auto skips = std::ranges::count(go, ButtonEventType::SKIP_TO, &ResponseSpec::kind);
    const auto others = std::ssize(go) - skips;
    // One skip with two others is shuffled; one skip with a single other way on keeps its order.
    // As add allows three at most, only a full side is ever reordered here.
    if (others <= 1 || skips != 1)
        return;

    const auto count = static_cast<int>(go.size());
    // A kept order is used again only if its length matches the number of responses; otherwise a
    // new one is drawn and replaces it.
    if (std::ssize(step.responseOrder()) != count) {
        std::vector<int> order(go.size());
        std::iota(order.begin(), order.end(), 0);
        // Swapping keeps each index in the list exactly once, whatever numbers are drawn. The
        // moves below depend on that, since an index that came twice would take from a response
        // already moved out.
        for (int index = 0; index < count; ++index) {
            const int other = m_random.bounded(count);
            if (other != index)
                std::swap(order[index], order[other]);
        }
        step.setResponseOrder(std::move(order));
    }
    std::vector<ResponseSpec> shuffled;
    // Each entry names the old place of the response that comes next: the order 2, 0, 1 turns A,
    // B, S into S, A, B.
    for (const int from : step.responseOrder())
        shuffled.push_back(std::move(go[from]));
    go = std::move(shuffled);
}

StepVO* ResponseBuilder::stepAfterStart() const
{
    const auto* first = m_model.getElementById<StepVO>(m_model.getFirstStepId());
    // Null when the first step is not found or when nothing follows it; callers then leave out the
    // start and restart.
    return first ? m_model.getElementById<StepVO>(first->nextStepId()) : nullptr;
}

void FormGate::applyAtBuild(const StepVO& step, std::vector<ResponseSpec>& go) const
{
    const auto* form = m_model.getElementById<OperatorFormVO>(step.formOperatorId());
    if (!form)
        return;
    // A required form holds everything back until it is sent, and the responses also carry whether
    // the form has no submit of its own.
    if (form->required() && !form->sentSuccessfully()) {
        for (ResponseSpec& response : go) {
            response.enabled = false;
            response.noSubmit = form->noSubmit();
        }
    } else if (!form->sentSuccessfully() && sendsForAGroupThatNeedsIt(*form)) {
        // Here the form itself is optional and waits only for its group, so noSubmit keeps its
        // default.
        for (ResponseSpec& response : go)
            response.enabled = false;
    }
}

std::optional<bool> FormGate::enabledAfterSend(int formId) const
{
    const auto* form = m_model.getElementById<OperatorFormVO>(formId);
    // The result follows the form both ways: true once it is sent, false again when it no longer
    // counts as sent. An optional form that sends for nobody gives no answer.
    if (form && (form->required() || sendsForAGroupThatNeedsIt(*form)))
        return form->sentSuccessfully();
    return std::nullopt;
}

std::optional<bool> FormGate::enabledAfterFill(int formId, bool isFilled) const
{
    const auto* form = m_model.getElementById<OperatorFormVO>(formId);
    // Filling matters only for a required form with noSubmit set; for other forms the go responses
    // are left as they are.
    if (form && form->required() && form->noSubmit())
        return isFilled;
    return std::nullopt;
}

/// A form that sends for its group holds the way on while any other member of the group must be answered.
bool FormGate::sendsForAGroupThatNeedsIt(const OperatorFormVO& form) const
{
    if (!form.submitForOthers())
        return false;
    const auto group = m_model.getFormsBySendID(*form.sendId());
    // The form's own entry in the group cannot tip the answer, as both callers get here only when
    // the form itself is not required. A group of one has nobody else to wait for.
    return group.size() > 1 && std::ranges::any_of(group, [this](const SendableForm* member) {
               if (const auto* other = dynamic_cast<const OperatorFormVO*>(member))
                   return other->required();
               const auto* choose = dynamic_cast<const OperatorChooseVO*>(member);
               // A choice counts only if the model treats it as a form question and it is
               // required; members of other types do not hold the way on.
               return choose && m_model.isFormChoose(*choose) && choose->required();
           });
}

} // namespace tamo
