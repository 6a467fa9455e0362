#pragma once

#include "core/EventBus.h"
#include "views/breadcrumbs/CrumbButtonDefault.h"
#include "views/breadcrumbs/CrumbButtonHome.h"
#include "views/breadcrumbs/CrumbMoves.h"
#include "views/controls/HostList.h"

#include <QObject>
#include <QQmlEngine>

namespace tamo {

class ClickGate;
class Device;
class PlaybackPM;

/// The bar that shows where the current step lies in the guide. It also conducts every change of step: it
/// follows the playback model's breadcrumb step, and raises the phases of BreadCrumbEvent as its crumbs move.
///
/// A step that comes while the crumbs still slide out takes that change over. One that comes later gets a
/// change of its own afterwards, unless yet another step has come by then.
class Breadcrumbs : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("The application makes it")
    Q_PROPERTY(tamo::CrumbButtonHome* crumbButtonHome READ crumbButtonHome CONSTANT)
    Q_PROPERTY(tamo::HostListModel* crumbs READ crumbs CONSTANT)
    Q_PROPERTY(bool takesInput READ takesInput NOTIFY takesInputChanged)
    Q_PROPERTY(int width MEMBER m_width NOTIFY overflowChanged)
    Q_PROPERTY(int overflow READ overflow NOTIFY overflowChanged)

public:
    Breadcrumbs(EventBus& bus, Scheduler& scheduler, PlaybackPM& playback, ClickGate& clickGate,
                const Device& device);

    CrumbButtonHome* crumbButtonHome() { return &m_home; }
    HostList<CrumbButtonDefault>* crumbs() { return &m_crumbs; }
    bool takesInput() const { return m_takesInput; }
    /// A change of step is under way or waits: the bar still owes some of its notices.
    bool isChanging() const { return m_isMoving || !m_moves.empty() || m_nextStep; }
    /// How far the row moves left, behind the home crumb, for the last crumb to show in the bar's width.
    int overflow() const;

    Q_INVOKABLE void clickHome();
    Q_INVOKABLE void clickCrumb(tamo::CrumbButtonDefault* crumb);

signals:
    void takesInputChanged();
    void overflowChanged();

private:
    enum class Direction { In, Out };

    void setStep(StepVO* step);
    void startOver();

    void runMoves();
    void planForNextStep();
    void perform(const CrumbMove& move);
    void slide(CrumbButtonDefault& crumb, Direction direction);
    void endTimedMove();
    void settle();
    void setTakesInput(bool takesInput);

    bool acceptClick();
    CommonStructureElement* targetOf(const CrumbButtonDefault& crumb) const;

    EventBus& m_bus;
    Scheduler& m_scheduler;
    PlaybackPM& m_playback;
    TamoModel& m_model;
    ClickGate& m_clickGate;
    const Device& m_device;

    CrumbButtonHome m_home;
    HostList<CrumbButtonDefault> m_crumbs;
    /// Before any step has been shown, the home crumb is the way to the start screen.
    bool m_takesInput = true;
    int m_width = 0;

    /// The step that has been assigned and not yet been planned for.
    StepVO* m_nextStep = nullptr;
    CrumbMoves m_moves;
    /// A move is under way: its notice is being delivered, or its time is running.
    bool m_isMoving = false;
    Subscription m_endOfMove;
    Subscription m_newGuides;
};

} // namespace tamo
