/*
 * Keeps what an answer button says, where it leads and how it looks, and signals changes to QML.
 * The slot and the action are fixed at construction, and the slot picks the tab pictures and the
 * distances. setTarget() can later change the step, the label and the enabled state. Visibility
 * and fading in are separate flags, and fadeIn() is one-way. Pictures are looked up through the
 * EmbeddedImages reference on each call, so that object must outlive the button.
 */
#include "views/systemsteps/screen/SystemStepContainerResponseButton.h"

#include "core/Assign.h"
#include "views/controls/EmbeddedImages.h"

namespace tamo {

namespace {

using enum EmbeddedImages::Key;
using SkinState = Button::SkinState;

struct Tabs {
    EmbeddedImages::Key up, over, down, disabled;
};

constexpr Tabs MID_TABS{systemStepChoopChickMidUp, systemStepChoopChickMidOver, systemStepChoopChickMidDown,
                        systemStepChoopChickMidDisabled};
constexpr Tabs BOTTOM_TABS{systemStepChoopChickBottomUp, systemStepChoopChickBottomOver,
                           systemStepChoopChickBottomDown, systemStepChoopChickBottomDisabled};

} // namespace

SystemStepContainerResponseButton::SystemStepContainerResponseButton(const EmbeddedImages& images,
                                                                     Position position, Action action,
                                                                     QString label, int stepId,
                                                                     bool isEnabled)
    : m_images(images)
    , m_position(position)
    , m_action(action)
    , m_label(std::move(label))
    , m_stepId(stepId)
    , m_isEnabled(isEnabled)
{
}

void SystemStepContainerResponseButton::setTarget(int stepId, QString label, bool isEnabled)
{
    m_stepId = stepId;
    // Taken before the test below: inside the || a changed enabled flag would short-circuit and
    // leave the old label in place. One signal serves both properties, and a new step id alone
    // emits nothing.
    const bool changesLabel = assign(m_label, std::move(label));
    if (assign(m_isEnabled, isEnabled) || changesLabel)
        emit labelChanged();
}

void SystemStepContainerResponseButton::setVisible(bool isVisible)
{
    if (assign(m_isVisible, isVisible))
        emit visibleChanged();
}

void SystemStepContainerResponseButton::fadeIn()
{
    if (assign(m_isFadedIn, true))
        emit isFadedInChanged();
}

int SystemStepContainerResponseButton::offsetFromWheel() const
{
    return m_position == Position::POSITION_MID ? -45 : -5;
}

int SystemStepContainerResponseButton::bottomDistance() const
{
    // Equals SystemStepContainer::BOTTOM_BAR_HEIGHT, so a change there has to be repeated here.
    constexpr int BOTTOM_BAR_HEIGHT = 44;
    return m_position == Position::POSITION_MID ? 90 : BOTTOM_BAR_HEIGHT;
}

QUrl SystemStepContainerResponseButton::tab(SkinState state) const
{
    const Tabs& tabs = m_position == Position::POSITION_BOTTOM ? BOTTOM_TABS : MID_TABS;
    switch (state) {
    case SkinState::Up:
        return m_images.image(tabs.up);
    case SkinState::Over:
        return m_images.image(tabs.over);
    case SkinState::Down:
        return m_images.image(tabs.down);
    // Leaves the switch for the return below it, which also covers a value outside the
    // enumerators.
    case SkinState::Disabled:
        break;
    }
    return m_images.image(tabs.disabled);
}

QUrl SystemStepContainerResponseButton::background(SkinState state) const
{
    if (state == SkinState::Over)
        return m_images.image(systemStepBackgroundOver);
    if (state == SkinState::Down)
        return m_images.image(systemStepBackgroundSelected);
    // Up and Disabled have no background, so their URL is empty.
    return {};
}

} // namespace tamo
