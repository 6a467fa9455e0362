/*
 * Carries one response from its creation to its answer. A click on a plain response emits answered
 * with its own element; a group either toggles the tiles on the media pane through bus events or
 * unfolds rows that emit answered for their members. An open list or shown tiles make the response
 * look down, while the lit tab is a separate touch state that goes out when either is closed. The
 * context is held by reference, so it must outlive the button.
 */
#include "views/wheel/GoMoreResponseButton.h"

#include "core/Assign.h"
#include "model/TamoModel.h"
#include "platform/device/ClickGate.h"
#include "playback/PlaybackPM.h"
#include "views/controls/EmbeddedImages.h"
#include "views/wheel/ResponseVerification.h"

namespace tamo {

namespace {

constexpr TextPair SKIP_TO{u"Skip to:", u"דלג אל:"};
constexpr TextPair COMPLETE_THE_FORM{u"Complete the Form before continuing",
                                     u"יש להשלים את הטופס לפני שממשיכים"};

std::optional<EmbeddedImages::Key> roleKey(ResponseRole role)
{
    using enum EmbeddedImages::Key;
    switch (role) {
    case ResponseRole::Return:
        return goReturn;
    case ResponseRole::Restart:
        return goRestart;
    case ResponseRole::End:
        return goEnd;
    case ResponseRole::Start:
        return goStart;
    case ResponseRole::Continue:
        return goContinue;
    // These two have no mark, so the role image stays an empty URL. As there is no default label,
    // a compiler can warn about a role added later.
    case ResponseRole::Skip:
    case ResponseRole::None:
        break;
    }
    return std::nullopt;
}

} // namespace

GroupResponseRow::GroupResponseRow(CommonStructureElement& member, bool isVerified)
    : m_member(member)
    , m_isVerified(isVerified)
{
}

QString GroupResponseRow::label() const
{
    return m_member.label();
}

// The argument is moved into m_spec, which is declared before m_isVerified, so the check reads the
// filled member and not the emptied argument.
GoMoreResponseButton::GoMoreResponseButton(ResponseSpec spec, int slot, const ResponseContext& context)
    : m_spec(std::move(spec))
    , m_slot(slot)
    , m_context(context)
    , m_isVerified(isResponseVerified(context.playback.tamoModel(), m_spec.element, m_spec.side,
                                      m_spec.buttonType, m_spec.role))
    , m_rows(context.scheduler)
{
    // The mark keeps the language that the guide had when the response was made.
    if (const auto key = roleKey(m_spec.role))
        m_roleImage = context.images.image(*key);
}

QString GoMoreResponseButton::responsePosition() const
{
    static const QString POSITIONS[] = {QStringLiteral("Top"), QStringLiteral("Mid"),
                                        QStringLiteral("Bottom")};
    // The slot must be 0, 1 or 2, as it also indexes SLOT_INSETS and SLOT_BOTTOMS.
    return POSITIONS[m_slot];
}

QString GoMoreResponseButton::label() const
{
    if (m_spec.kind != ButtonEventType::SKIP_TO)
        return m_spec.text;
    return SKIP_TO.in(m_context.playback.tamoModel().language()) + u' ' + m_spec.text;
}

QString GoMoreResponseButton::hint() const
{
    return isEnabled() ? QString() : COMPLETE_THE_FORM.in(m_context.playback.tamoModel().language());
}

void GoMoreResponseButton::setEnabled(bool isEnabled)
{
    if (assign(m_spec.enabled, isEnabled))
        emit enabledChanged();
}

void GoMoreResponseButton::setShown(bool isShown)
{
    if (!assign(m_isShown, isShown))
        return;
    // This comes before the signal, so that isDown is already right when the response appears.
    if (isShown)
        followTilesAtEndOfStep();
    emit isShownChanged();
}

QUrl GoMoreResponseButton::verificationImage() const
{
    return m_context.images.image(EmbeddedImages::verification);
}

void GoMoreResponseButton::pressByTouch()
{
    // This only asks the gate, because the click that ends the same tap must still pass it in
    // click().
    if (m_context.clickGate.IsValidClickWithoutUpdate())
        setTabLit(true);
}

void GoMoreResponseButton::click()
{
    if (!isEnabled() || !m_context.clickGate.IsValidClick())
        return;
    if (isGroup())
        clickGroup();
    else
        emit answered(m_spec.element, m_spec.kind);
}

void GoMoreResponseButton::clickGroup()
{
    if (m_spec.showOnMediaPane) {
        if (m_areTilesShown) {
            setTilesShown(false);
            raiseTiles(ResponsePMEvent::GOON_HIDE_RESPONSES);
        } else {
            setTilesShown(true);
            // Playback is sent to its end before the show event is raised, so listeners to that
            // event run after this call.
            m_context.playback.toEnd();
            raiseTiles(ResponsePMEvent::GOON_SHOW_RESPONSES);
        }
    } else if (m_isListOpen) {
        closeList();
    } else if (!m_spec.members.empty()) {
        // A group without members opens nothing and does not look down.
        openList();
    }
}

void GoMoreResponseButton::closeListFromOutside()
{
    // A response on the media pane never opens a list, so it returns here and a press elsewhere
    // leaves its tiles alone.
    if (!m_isListOpen)
        return;
    closeList();
    raiseTiles(ResponsePMEvent::GOON_HIDE_RESPONSES);
}

void GoMoreResponseButton::followTilesAtEndOfStep()
{
    const PlaybackPM& playback = m_context.playback;
    if (m_spec.showOnMediaPane && playback.hasReachedEndOfStep()
        && playback.currentStepHasAutoLaunchMediaGroup())
        setTilesShown(true);
}

qreal GoMoreResponseButton::listHeight() const
{
    // Three rows take 147; ten are limited to 7.5 rows, which is 367.5.
    const qreal natural = std::min(MAX_VISIBLE_GROUP_ITEMS, qreal(m_rows.size())) * GROUP_BUTTON_HEIGHT;
    // Cut to the room above, unless too little would be left of it.
    const bool fitsBelowTheTop =
        m_roomAbove >= natural || m_roomAbove <= MIN_VISIBLE_GROUP_ITEMS * GROUP_BUTTON_HEIGHT;
    // For those ten rows, a room of 200 cuts the list to 200, but a room of 100 is under the 122.5
    // of 2.5 rows, so the full 367.5 is kept.
    return fitsBelowTheTop ? natural : m_roomAbove;
}

void GoMoreResponseButton::setRoomAbove(qreal room)
{
    if (assign(m_roomAbove, room))
        emit listHeightChanged();
}

/// Each opening makes the rows anew, so that they slide in again.
void GoMoreResponseButton::openList()
{
    // The list must be closed on entry, since rows are appended and a second call would double
    // them; clickGroup sees to that. Verification is checked anew at each opening.
    const TamoModel& model = m_context.playback.tamoModel();
    for (CommonStructureElement* member : m_spec.members) {
        auto& row = m_rows.append(
            std::make_unique<GroupResponseRow>(*member, isResponseVerified(model, member, m_spec.side)));
        // A member answers with the kind NONE, not with the kind of its group.
        connect(&row, &GroupResponseRow::clicked, this,
                [this, member] { emit answered(member, ButtonEventType::NONE); });
    }
    // Rows and flag are both in place before the signals, so handlers that read listHeight or
    // isDown see the open list.
    m_isListOpen = true;
    emit isListOpenChanged();
    emit listHeightChanged();
    emit isDownChanged();
}

// The skins of the rows may outlive this button's skin, so the rows leave their list as at a close.
GoMoreResponseButton::~GoMoreResponseButton()
{
    m_rows.clear();
}

void GoMoreResponseButton::closeList()
{
    // With the rows gone, listHeight comes to 0 by the time its signal is emitted.
    m_rows.clear();
    m_isListOpen = false;
    setTabLit(false);
    emit isListOpenChanged();
    emit listHeightChanged();
    emit isDownChanged();
}

void GoMoreResponseButton::setTilesShown(bool areShown)
{
    // Showing the tiles leaves the light on until the finger leaves the response.
    if (!areShown)
        setTabLit(false);
    if (assign(m_areTilesShown, areShown))
        emit isDownChanged();
}

void GoMoreResponseButton::setTabLit(bool isLit)
{
    if (assign(m_isTabLit, isLit))
        emit isTabLitChanged();
}

void GoMoreResponseButton::raiseTiles(const Notice<ResponsePMEvent::Response>& notice)
{
    m_context.bus.raise(notice, {.element = m_spec.element, .typeButton = m_spec.kind});
}

QUrl GoMoreResponseButton::picture(const QString& name) const
{
    return m_context.images.image(sideName() + name);
}

QUrl GoMoreResponseButton::tab(const QString& state) const
{
    // A go response in slot 0 asks for goChoopChickTopUp, and one on the other side in slot 2 for
    // moreChoopChickBottomUp.
    return picture(QStringLiteral("ChoopChick") + responsePosition() + state);
}

} // namespace tamo
