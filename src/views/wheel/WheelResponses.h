#pragma once

#include "core/EventBus.h"
#include "views/wheel/GoMoreResponseButton.h"

#include <QObject>

#include <deque>

class QRandomGenerator;

namespace tamo {

/// The responses of the step on the wheel: built anew at every showing of a step, brought in one after
/// another at its end, and turned into a request when the user answers with one.
class WheelResponses : public QObject {
    Q_OBJECT

public:
    static constexpr Milliseconds RESTART_STATUS_RESET_DELAY{300};

    WheelResponses(const ResponseContext& context, QRandomGenerator& random);

    HostList<GoMoreResponseButton>& go() { return m_goResponses; }
    HostList<GoMoreResponseButton>& more() { return m_moreResponses; }
    const HostList<GoMoreResponseButton>& go() const { return m_goResponses; }
    const HostList<GoMoreResponseButton>& more() const { return m_moreResponses; }

    /// The go responses come in from the lowest slot up, then the more responses from the top down.
    void fadeIn();
    void hide();

signals:
    /// The responses of the step that is shown now are on the wheel.
    void built();

private:
    void onStepShown();
    void build();
    void add(ResponseSpec spec, int slot);
    void empty();
    void onFormChanged(std::optional<bool> enablesGoResponses);
    void showNext();

    void answer(const ResponseSpec& response, CommonStructureElement* element);
    void restart();
    CommonStructureElement* pickMember(const ResponseSpec& response) const;

    ResponseContext m_context;
    QRandomGenerator& m_random;
    ResponseBuilder m_builder;
    FormGate m_formGate;
    HostList<GoMoreResponseButton> m_goResponses;
    HostList<GoMoreResponseButton> m_moreResponses;
    std::deque<GoMoreResponseButton*> m_responsesToFadeIn;
    Subscription m_building;
    Subscription m_fadeStep;
    Subscription m_restartReset;
    Subscriptions m_subscriptions;
};

} // namespace tamo
