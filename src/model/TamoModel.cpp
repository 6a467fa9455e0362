/*
 * Holds the open guide together with the user's history, rating, identity and usage logs, and
 * builds from them what is submitted. parseStructure() needs the project directory and the saved
 * state beforehand, because it reads with both; it then swaps the guide, switches modes, has the
 * stored state restored and raises the notices. State changes go through helpers that compare old
 * and new, so that signals follow real changes. Changes of the structure travel over the event
 * bus, the others as Qt signals.
 */
#include "model/TamoModel.h"

#include "core/Assign.h"
#include "core/EventBus.h"
#include "core/Scheduler.h"
#include "model/Notes.h"
#include "model/StructureChangeEvent.h"
#include "model/outline/OutlineTree.h"
#include "model/reader/ProjectReader.h"
#include "model/reader/StructureElementsFactory.h"
#include "platform/device/Device.h"

#include <algorithm>
#include <iterator>
#include <utility>

namespace tamo {

namespace {

// Gives m_savedState a target from construction on, so the model can call it without a null check.
class NothingSaved final : public SavedState {
    void tamoOpening(const QString&) override {}
    void tamoOpened() override {}
    std::optional<QString> lastVersion() const override { return std::nullopt; }
    void setLastVersion(const QString&) override {}
    void saveHistoryList() override {}
    void saveGlobalInfo() override {}
    void saveTamoInfo() override {}
    void saveStepInfo() override {}
    void saveFormInfo() override {}
    void saveStepVisitsLog() override {}
    void saveLinkClicksLog() override {}
};

QString describe(const Device& device)
{
    return QStringList{device.operatingSystem(), device.runtimeVersion(), device.runtimeMaker()}.join(u" | ");
}

} // namespace

// Members are initialised in the order of their declaration in the class: m_nothingSaved before
// the pointer to it, m_project before the outline built on it, and m_os before m_logs, which takes
// a copy.
TamoModel::TamoModel(EventBus& bus, Scheduler& scheduler, const Device& device)
    : m_bus(bus)
    , m_scheduler(scheduler)
    , m_nothingSaved(std::make_unique<NothingSaved>())
    , m_savedState(m_nothingSaved.get())
    , m_os(describe(device))
    , m_project(std::make_unique<Project>())
    , m_outline(std::make_unique<OutlineTree>(*m_project))
    , m_logs(scheduler, m_os)
{
    // Counts down, so the step with the id SYSTEM_STEP_ID_RATE - 2 lands at index 2, where
    // systemStep() looks for it.
    for (int id = SystemStepVO::SYSTEM_STEP_ID_RATE; isSystemStep(id); --id)
        m_systemSteps.push_back(std::make_unique<SystemStepVO>(id));
}

// Defined here because the header only declares OutlineTree, and unique_ptr needs the complete
// type to delete it.
TamoModel::~TamoModel() = default;

QString TamoModel::slashedPath(QString path) const
{
    return tamo::slashedPath(std::move(path), m_projectDirectory);
}

void TamoModel::parseStructure(const ProjectXml& xml)
{
    // m_project keeps the old guide until the reading has returned, so document() still gives the
    // old one to a callback made meanwhile.
    auto project = readProject(xml, {m_projectDirectory, m_savedState->lastVersion()}, *this);
    // The new outline refers to the new project, whose address stays the same when its pointer
    // moves into m_project on the next line.
    m_scheduler.release(std::exchange(m_outline, std::make_unique<OutlineTree>(*project)));
    m_scheduler.release(std::exchange(m_project, std::move(project)));

    // Reads the first chapter through document(), so it has to follow the swap. It precedes the
    // notices so that their handlers find the language set.
    switchModesOn();
    m_savedState->tamoOpened();
    m_bus.raise(StructureChangeEvent::STRUCTURE_CHANGE, {});
    m_bus.raise(StructureChangeEvent::STRUCTURE_PARSED);
}

bool TamoModel::isSystemStep(int id)
{
    return id <= SystemStepVO::SYSTEM_STEP_ID_RATE && id >= SystemStepVO::SYSTEM_STEP_ID_CONTACT;
}

// It changes the guide that the model holds, so it is not const.
// NOLINTNEXTLINE(readability-make-member-function-const)
void TamoModel::setUserProgress(const pugi::xml_node& progress)
{
    for (const ProjectElement entry : progress.children("progress")) {
        // An id that names nothing, or something other than a CommonStructureElement, is skipped.
        if (auto* element = getElementById<CommonStructureElement>(entry.id()))
            element->setProgressStatus(progressStatusFromText(entry.text("status")));
    }
}

const OutlineStep::List& TamoModel::outlineStepList() const
{
    return m_outline->firstLevel();
}

bool TamoModel::isOutlineStepVerified(const OutlineStep& node) const
{
    return m_outline->isVerified(node);
}

std::vector<SendableForm*> TamoModel::getFormsBySendID(const QString& sendId) const
{
    std::vector<SendableForm*> group;
    // The form's sendId() is optional, so a form without a group never matches, not even an empty
    // sendId.
    std::ranges::copy_if(forms(), std::back_inserter(group),
                         [&](const SendableForm* form) { return form->sendId() == sendId; });
    return group;
}

// It changes the guide that the model holds, so it is not const.
// NOLINTNEXTLINE(readability-make-member-function-const)
void TamoModel::resetSendInfoForAllFormsInSameSendIdGroup(const QString& sendId)
{
    // The empty text needs its own test, because a form can belong to a group of that name.
    if (const auto group = getFormsBySendID(sendId); !sendId.isEmpty() && group.size() > 1)
        std::ranges::for_each(group, &SendableForm::resetSendInfo);
}

void TamoModel::addStepHistory(const StepVO* step)
{
    if (!step)
        return;
    // Works on a copy, since replaceHistory() compares the result with the history still held.
    StepHistory history = m_history;
    // A start or end screen is not entered, but arriving there still cuts off the way forward.
    if (m_project->isStartOrEndScreen(*step))
        history.dropForwardEntries();
    else
        history.enter(step->id());
    replaceHistory(std::move(history));
}

void TamoModel::changeCurrentHistoryIndex(int delta)
{
    StepHistory history = m_history;
    history.move(delta);
    replaceHistory(std::move(history));
}

void TamoModel::setStepHistory(std::vector<int> stepIds, int index)
{
    replaceHistory({std::move(stepIds), index});
}

void TamoModel::setRating(int rating)
{
    constexpr int MAX_RATING = 5;
    // A rating of 9 is held as 5 and -1 as 0. Nothing is signalled if that value was already
    // there.
    if (assign(m_rating, std::clamp(rating, 0, MAX_RATING)))
        emit ratingChanged();
}

void TamoModel::resetTamoAndGlobalInfo()
{
    m_username.clear();
    m_isAnonymous = false;
    // Each save comes after its values have been cleared, so that the old ones are not what gets
    // stored.
    m_savedState->saveGlobalInfo();
    setRating(0);
    m_feedback.reset();
    m_savedState->saveTamoInfo();
}

bool TamoModel::addStepVisitToLog(const StepVO& step)
{
    const UsageLogs::Arrival arrival = m_logs.arriveAt(step, *m_project);
    // Moving from one step to another sets both flags. Stop has to go out before start, or the
    // timer of the new visit would be halted at once.
    if (arrival.stopsTimer)
        emit analyticsTimerStopRequested();
    if (arrival.startsTimer)
        emit analyticsTimerStartRequested();
    return arrival.changedLog;
}

std::vector<FormSubmission> TamoModel::getFormSubmissions(const OperatorFormVO& form) const
{
    if (form.noSubmit())
        return {};

    // Taken once, so all members of a group carry the same time and user.
    const Submission sender = newSubmission();
    const UserCode code = getUserCode();
    const QString codeFieldId = code.fieldId ? QString::number(*code.fieldId) : QString();
    std::vector<FormSubmission> submissions;
    const auto submit = [&](const SendableForm* member) {
        submissions.push_back({sender, member->formId(), codeFieldId, code.value});
        for (const FormAnswer& answer : member->answers())
            submissions.back().formFieldSubmissions.push_back({answer.fieldId, answer.value});
    };
    // A submitting form in a group of three yields three submissions; a form without a group
    // yields one, its own.
    if (form.submitForOthers())
        std::ranges::for_each(getFormsBySendID(*form.sendId()), submit);
    else
        submit(&form);
    return submissions;
}

FeedbackSubmission TamoModel::getFeedbackSubmission(const StepVO& step) const
{
    return {newSubmission(), step.id(), step.feedback().detailText, step.feedback().comments};
}

RatingSubmission TamoModel::getRatingSubmission() const
{
    return {newSubmission(), m_rating, m_feedback.comments};
}

void TamoModel::onProgressStatusChanged(CommonStructureElement& element)
{
    emit progressStatusChanged(&element);
}

void TamoModel::onSelectionChanged(ChooseZoneVO& zone)
{
    // A zone outside the current tree raises no structure event, but its selection is signalled
    // all the same.
    if (standsInTree(zone))
        m_bus.raise(StructureChangeEvent::STRUCTURE_CHANGE, {&zone});
    emit selectedContentIdChanged(&zone);
}

bool TamoModel::standsInTree(const CommonStructureElement& element) const
{
    // Starts at the element itself, so the top zone counts as standing in the tree.
    const CommonStructureElement* above = &element;
    while (above->parent())
        above = above->parent();
    return above == document().zone;
}

SystemStepVO& TamoModel::systemStep(int systemStepId) const
{
    // The index is valid only for ids that isSystemStep() accepts, which getElementById() tests
    // first.
    return *m_systemSteps[SystemStepVO::SYSTEM_STEP_ID_RATE - systemStepId];
}

void TamoModel::switchModesOn()
{
    const auto& chapters = document().zone->children();
    // Kept in a variable because the tokens are views into its text.
    const QString note = chapters.empty() ? QString() : chapters.front()->note();
    const QList<QStringView> tokens = notePieces(note);

    // assign() is true only when the value changes, so a second quiz guide raises no signal.
    if (tokens.contains(u"quiz mode") && assign(m_quizMode, true))
        emit quizModeChanged();
    if (tokens.contains(u"hebrew") && assign(m_hebrewMode, true)) {
        // The system steps outlast the guides and are switched before the signal, so its handlers
        // find them in Hebrew.
        for (const auto& step : m_systemSteps)
            step->setLanguage(Language::Hebrew);
        emit hebrewModeChanged();
    }
}

void TamoModel::replaceHistory(StepHistory history)
{
    const int previousIndex = historyIndex();
    if (!assign(m_history, std::move(history)))
        return;
    // Replacing the entries 4, 7 at index 2 by 4, 9 at index 2 is signalled but not stored.
    if (historyIndex() != previousIndex)
        m_savedState->saveHistoryList();
    emit historyChanged();
}

Submission TamoModel::newSubmission() const
{
    // An anonymous user's name is left out of the submission, while m_username keeps it.
    return {.time = m_scheduler.now(),
            .os = m_os,
            .username = m_isAnonymous ? QString() : m_username,
            .isUserAnonymous = m_isAnonymous};
}

} // namespace tamo
