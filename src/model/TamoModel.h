#pragma once

#include "core/Language.h"
#include "model/DocumentVO.h"
#include "model/FeedbackVO.h"
#include "model/Project.h"
#include "model/Records.h"
#include "model/SavedState.h"
#include "model/StepHistory.h"
#include "model/UsageLogs.h"
#include "model/content/Forms.h"
#include "model/outline/OutlineStep.h"
#include "model/structure/Containers.h"
#include "model/structure/SystemStepVO.h"
#include "model/structure/Zones.h"

#include <QObject>

#include <memory>
#include <vector>

namespace pugi {
class xml_node;
}

namespace tamo {

class Device;
class EventBus;
class OutlineTree;
class ProjectXml;
class Scheduler;

/// The open guide and all that is known about the user's way through it. This header brings every class of
/// the guide with it. Pointers into the guide hold until the event that parses another has been handled.
class TamoModel final : public QObject, private StructureObserver {
    Q_OBJECT

public:
    TamoModel(EventBus& bus, Scheduler& scheduler, const Device& device);
    ~TamoModel() override;

    /// Keeps nothing until the real one has been handed over.
    SavedState& saveRestore() const { return *m_savedState; }
    void setSaveRestore(SavedState& savedState) { m_savedState = &savedState; }

    // The guide

    /// The folder of the project file with its separator, which the next parse puts before every path.
    const QString& projectDirectory() const { return m_projectDirectory; }
    void setProjectDirectory(QString directory) { m_projectDirectory = std::move(directory); }
    /// Turns backslashes into slashes, unless the project folder itself is written with them.
    QString slashedPath(QString path) const;

    /// Replaces the guide, has its stored state restored and raises the notices of StructureChangeEvent.
    void parseStructure(const ProjectXml& xml);

    const DocumentVO& document() const { return m_project->document; }
    const DocumentSettingsVO& documentSettings() const { return m_project->settings; }

    /// A guide switches these modes on, and nothing switches them off.
    bool hebrewMode() const { return m_hebrewMode; }
    Language language() const { return m_hebrewMode ? Language::Hebrew : Language::English; }
    bool quizMode() const { return m_quizMode; }

    /// The guide's version differs from the stored one, so its history and statuses are not restored.
    bool loadedNewVersion() const { return m_loadedNewVersion; }
    void markLoadedNewVersion() { m_loadedNewVersion = true; }

    /// Null where the id names nothing or another kind. The five system step ids give the system steps.
    template <typename Kind = ProjectObject>
    Kind* getElementById(int id) const
    {
        return isSystemStep(id) ? dynamic_cast<Kind*>(&systemStep(id)) : m_project->objects.find<Kind>(id);
    }
    /// True for the ids that find a system step, not for the id() that those share.
    static bool isSystemStep(int id);

    /// In the order of the file.
    const std::vector<int>& stepIds() const { return m_project->stepIds; }
    /// The steps that those ids name, each once.
    const std::vector<StepVO*>& steps() const { return m_project->steps; }
    /// The start screen, or -1 in a guide without steps.
    int getFirstStepId() const { return m_project->firstStepId(); }
    bool isFirstStep(const StepVO& step) const { return m_project->isFirstStep(step); }
    /// An end screen: nothing leads on from it, and it is not a system step.
    static bool isLastStep(const StepVO& step) { return Project::isLastStep(step); }
    /// The zone that the step's choose or help action opens, or null.
    ChooseZoneVO* chooseZoneOf(const StepVO& step) const { return m_project->chooseZoneOf(step); }
    HelpZoneVO* helpZoneOf(const StepVO& step) const { return m_project->helpZoneOf(step); }

    /// Gives each element named by a child <progress id status> its status.
    void setUserProgress(const pugi::xml_node& progress);

    const OutlineStep::List& outlineStepList() const;
    /// Whether the node's row shows a check mark.
    bool isOutlineStepVerified(const OutlineStep& node) const;

    // Forms

    /// The action has a send group and its zone is a form choose, so it counts as a form.
    bool isFormChoose(const OperatorChooseVO& action) const { return m_project->isFormChoose(action); }
    /// Every form action and form choose, in the order of the steps and their actions.
    const std::vector<SendableForm*>& forms() const { return m_project->forms; }
    std::vector<SendableForm*> getFormsBySendID(const QString& sendId) const;
    /// Leaves a group of one alone, and stores nothing.
    void resetSendInfoForAllFormsInSameSendIdGroup(const QString& sendId);
    UserCode getUserCode() const { return m_project->userCode(); }

    // The history, which leaves out the start and end screens

    const std::vector<int>& stepHistoryList() const { return m_history.stepIds(); }
    /// Counts from 1, and is 0 for an empty history. Each change of it stores the history.
    int historyIndex() const { return m_history.index(); }
    /// Drops the entries after the index and enters the step. Does nothing for null.
    void addStepHistory(const StepVO* step);
    /// Moves back (-1) or forward (1) where there is an entry.
    void changeCurrentHistoryIndex(int delta);
    void resetStepHistoryList() { setStepHistory({}, 0); }
    /// An index outside the list becomes the nearest inside it.
    void setStepHistory(std::vector<int> stepIds, int index);

    // The user

    /// Given by the analytics service; 0 for none.
    int userID() const { return m_userID; }
    void setUserID(int id) { m_userID = id; }
    const QString& username() const { return m_username; }
    void setUsername(QString name) { m_username = std::move(name); }
    bool isAnonymous() const { return m_isAnonymous; }
    void setAnonymous(bool isAnonymous) { m_isAnonymous = isAnonymous; }

    /// From 1 to 5, or 0 for none.
    int rating() const { return m_rating; }
    void setRating(int rating);
    /// The comment that goes with the rating.
    FeedbackVO& feedback() { return m_feedback; }
    const FeedbackVO& feedback() const { return m_feedback; }

    /// Forgets the user's name, rating and comment, and stores that.
    void resetTamoAndGlobalInfo();

    // What goes to the analytics service. The callers store the logs.

    const std::vector<StepVisit>& visitsLog() const { return m_logs.visits(); }
    void setVisitsLog(std::vector<StepVisit> visits) { m_logs.setVisits(std::move(visits)); }
    /// Closes and opens visits on arriving at a step, and tells whether the log changed.
    bool addStepVisitToLog(const StepVO& step);
    /// Stamps an open last visit with the present, and tells whether the log has entries.
    bool updateLastStepVisitTimeStampWhenLeftInLog() { return m_logs.stampOpenVisit(); }
    /// Erases the entries of which these are copies, wherever they stand by now.
    void eraseStepVisitsLog(const std::vector<StepVisit>& sent) { m_logs.erase(sent); }

    const std::vector<LinkClick>& linkClicksLog() const { return m_logs.linkClicks(); }
    void setLinkClicksLog(std::vector<LinkClick> clicks) { m_logs.setLinkClicks(std::move(clicks)); }
    void addLinkClickToLog(int id, const QString& url) { m_logs.addLinkClick(id, url); }
    void eraseLinkClicksLog(const std::vector<LinkClick>& sent) { m_logs.erase(sent); }

    /// None for a form that leaves the sending to another; one for each member of a group that it sends.
    std::vector<FormSubmission> getFormSubmissions(const OperatorFormVO& form) const;
    FeedbackSubmission getFeedbackSubmission(const StepVO& step) const;
    RatingSubmission getRatingSubmission() const;
    /// Describes the platform.
    const QString& getOS() const { return m_os; }

signals:
    /// Comes during the parse, before any notice of it; pictures and texts follow language().
    void hebrewModeChanged();
    void quizModeChanged();
    void progressStatusChanged(tamo::CommonStructureElement* element);
    void selectedContentIdChanged(tamo::ChooseZoneVO* zone);
    /// The list or the index has changed.
    void historyChanged();
    void ratingChanged();
    /// The analytics timer is to run while a visit is open.
    void analyticsTimerStartRequested();
    void analyticsTimerStopRequested();

private:
    void onProgressStatusChanged(CommonStructureElement& element) override;
    void onSelectionChanged(ChooseZoneVO& zone) override;

    SystemStepVO& systemStep(int systemStepId) const;
    /// Its holders reach up to the top zone. A node that its holder refused does not.
    bool standsInTree(const CommonStructureElement& element) const;
    void switchModesOn();
    void replaceHistory(StepHistory history);
    Submission newSubmission() const;

    EventBus& m_bus;
    Scheduler& m_scheduler;
    std::unique_ptr<SavedState> m_nothingSaved;
    SavedState* m_savedState;
    QString m_os;

    QString m_projectDirectory;
    std::unique_ptr<Project> m_project;
    std::unique_ptr<OutlineTree> m_outline;
    std::vector<std::unique_ptr<SystemStepVO>> m_systemSteps;
    bool m_hebrewMode = false;
    bool m_quizMode = false;
    bool m_loadedNewVersion = false;

    StepHistory m_history;
    UsageLogs m_logs;

    int m_userID = 0;
    QString m_username;
    bool m_isAnonymous = false;
    int m_rating = 0;
    FeedbackVO m_feedback;
};

} // namespace tamo
