#pragma once

#include "playback/SystemStepEvent.h"
#include "views/controls/HostList.h"
#include "views/dialogs/PopupParent.h"
#include "views/systemsteps/outline/Outline.h"
#include "views/systemsteps/screen/SystemStepContainerResponseButton.h"
#include "views/systemsteps/submissions/SubmissionPopup.h"

#include <QObject>
#include <QQmlEngine>

namespace tamo {

class ClickGate;
class PlaybackPM;
struct SendContext;

/// The screen that takes the place of the step for the rating, the outline and the feedback. It is left
/// through its two answers, back to the end of the step it came from or to a step picked in the outline, or
/// by any other way to a step.
class SystemStepContainer : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("The application makes it")
    Q_PROPERTY(bool visible READ isVisible NOTIFY visibleChanged)
    Q_PROPERTY(tamo::Outline* outline READ outline CONSTANT)
    Q_PROPERTY(bool showsOutline READ showsOutline NOTIFY contentChanged)
    Q_PROPERTY(tamo::SubmissionPopup* dialog READ dialog NOTIFY contentChanged)
    Q_PROPERTY(tamo::HostListModel* responseButtons READ responseButtonsModel CONSTANT)
    Q_PROPERTY(tamo::PopupParent* contentArea READ contentArea CONSTANT)

public:
    static constexpr int BOTTOM_BAR_HEIGHT = 44;
    static constexpr int GROUP_RESPONSE_BUTTONS_HEIGHT = 145;

    SystemStepContainer(EventBus& bus, Scheduler& scheduler, PlaybackPM& playback, const SendContext& context,
                        const EmbeddedImages& images);
    ~SystemStepContainer() override;

    bool isVisible() const;
    Outline* outline() { return &m_outline; }
    bool showsOutline() const { return m_showsOutline; }
    SubmissionPopup* dialog() const { return m_dialog.get(); }
    const HostList<SystemStepContainerResponseButton>& responseButtons() const { return m_buttons; }
    /// Where the dialog stands, over which it opens its send dialog.
    PopupParent* contentArea() { return &m_contentArea; }

signals:
    void visibleChanged();
    void contentChanged();

private:
    using Position = SystemStepContainerResponseButton::Position;
    using Action = SystemStepContainerResponseButton::Action;

    HostListModel* responseButtonsModel() { return &m_buttons; }

    void onSystemEventClick(const SystemStepEvent::Request& request);
    StepVO* originOf(int stepId) const;
    void cleanUp();
    void addResponseButton(Position position, Action action, int stepId, bool isEnabled = true);
    void fadeInButton(std::size_t index);
    void showOutline(StepVO* origin);
    void showDialog(std::unique_ptr<SubmissionPopup> dialog);
    void onOutlineSelectedStepChanged();
    void onVisibilityChanged();

    void onResponseButtonClick(SystemStepContainerResponseButton& button);
    void goToStep(StepVO& target);

    Language language() const;

    Scheduler& m_scheduler;
    PlaybackPM& m_playback;
    TamoModel& m_model;
    const SendContext& m_context;
    const EmbeddedImages& m_images;
    Outline m_outline;
    bool m_showsOutline = false;
    std::unique_ptr<SubmissionPopup> m_dialog;
    HostList<SystemStepContainerResponseButton> m_buttons;
    PopupParent m_contentArea;
    Subscription m_fade;
    bool m_inButtonClick = false;
    Subscription m_requests;
    Subscription m_guideChange;
};

} // namespace tamo
