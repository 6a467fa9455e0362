#pragma once

#include "model/structure/CommonStructureElement.h"
#include "views/controls/HostList.h"
#include "views/wheel/ResponseBuilder.h"

#include <QObject>
#include <QQmlEngine>
#include <QUrl>

namespace tamo {

class ClickGate;
class EmbeddedImages;
class PlaybackPM;

/// What every response on the wheel works with.
struct ResponseContext {
    EventBus& bus;
    Scheduler& scheduler;
    ClickGate& clickGate;
    PlaybackPM& playback;
    const EmbeddedImages& images;
};

/// A row of the list that a group response unfolds: one of the group's members.
class GroupResponseRow : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("A group response makes its rows")
    Q_PROPERTY(QString label READ label CONSTANT)
    Q_PROPERTY(bool isVerified READ isVerified CONSTANT)

public:
    GroupResponseRow(CommonStructureElement& member, bool isVerified);

    CommonStructureElement& member() const { return m_member; }
    QString label() const;
    bool isVerified() const { return m_isVerified; }

    Q_INVOKABLE void click() { emit clicked(); }

signals:
    void clicked();

private:
    CommonStructureElement& m_member;
    bool m_isVerified;
};

/// One response on the wheel. A group response unfolds the list of its members above itself, or, where its
/// zone is shown on the media pane, opens and closes the tiles there.
class GoMoreResponseButton : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("The wheel makes them")
    Q_PROPERTY(bool isGo READ isGo CONSTANT)
    Q_PROPERTY(int slot READ slot CONSTANT)
    Q_PROPERTY(QString responsePosition READ responsePosition CONSTANT)
    Q_PROPERTY(int slotInset READ slotInset CONSTANT)
    Q_PROPERTY(int slotBottom READ slotBottom CONSTANT)
    Q_PROPERTY(QString label READ label CONSTANT)
    Q_PROPERTY(QString hint READ hint NOTIFY enabledChanged)
    Q_PROPERTY(bool enabled READ isEnabled NOTIFY enabledChanged)
    Q_PROPERTY(bool isShown READ isShown NOTIFY isShownChanged)
    Q_PROPERTY(int fadeDuration READ fadeDuration CONSTANT)
    Q_PROPERTY(bool isVerified READ isVerified CONSTANT)
    Q_PROPERTY(bool isGroup READ isGroup CONSTANT)
    Q_PROPERTY(bool isDown READ isDown NOTIFY isDownChanged)
    Q_PROPERTY(bool isTabLit READ isTabLit NOTIFY isTabLitChanged)
    Q_PROPERTY(QUrl roleImage READ roleImage CONSTANT)
    Q_PROPERTY(QUrl verificationImage READ verificationImage CONSTANT)
    Q_PROPERTY(QUrl groupIconUp READ groupIconUp CONSTANT)
    Q_PROPERTY(QUrl groupIconDown READ groupIconDown CONSTANT)
    Q_PROPERTY(QUrl backgroundOver READ backgroundOver CONSTANT)
    Q_PROPERTY(QUrl backgroundDown READ backgroundDown CONSTANT)
    Q_PROPERTY(QUrl rowBackgroundUp READ rowBackgroundUp CONSTANT)
    Q_PROPERTY(QUrl rowBackgroundOver READ rowBackgroundOver CONSTANT)
    Q_PROPERTY(QUrl tabUp READ tabUp CONSTANT)
    Q_PROPERTY(QUrl tabOver READ tabOver CONSTANT)
    Q_PROPERTY(QUrl tabDown READ tabDown CONSTANT)
    Q_PROPERTY(QUrl tabDisabled READ tabDisabled CONSTANT)
    Q_PROPERTY(bool isListOpen READ isListOpen NOTIFY isListOpenChanged)
    Q_PROPERTY(tamo::HostListModel* rows READ rows CONSTANT)
    Q_PROPERTY(qreal listHeight READ listHeight NOTIFY listHeightChanged)
    Q_PROPERTY(bool hasScrollBar READ hasScrollBar NOTIFY listHeightChanged)
    Q_PROPERTY(int rowHeight READ rowHeight CONSTANT)
    Q_PROPERTY(int rowSlideDuration READ rowSlideDuration CONSTANT)
    Q_PROPERTY(int slidingRowCount READ slidingRowCount CONSTANT)
    Q_PROPERTY(qreal roomAbove MEMBER m_roomAbove WRITE setRoomAbove NOTIFY listHeightChanged)

public:
    static constexpr int SCROLLER_WIDTH = 14;
    static constexpr int GROUP_BUTTON_HEIGHT = 49;
    static constexpr qreal MAX_VISIBLE_GROUP_ITEMS = 7.5;
    static constexpr qreal MIN_VISIBLE_GROUP_ITEMS = 2.5;
    static constexpr int GROUP_ELEMENT_MOVE_IN_DURATION = 125;
    /// The rows that come in one after the other from below; those above them stand in place at once.
    static constexpr int SLIDING_ROWS = 8;
    static constexpr int END_OF_STEP_RESPONSES_SHOW_DURATION = 250;
    /// By slot, from the top one down.
    static constexpr int SLOT_INSETS[] = {130, 60, 0};
    static constexpr int SLOT_BOTTOMS[] = {122, 72, 23};

    GoMoreResponseButton(ResponseSpec spec, int slot, const ResponseContext& context);
    ~GoMoreResponseButton() override;

    const ResponseSpec& spec() const { return m_spec; }
    bool isGo() const { return m_spec.side == ResponseSide::Go; }
    int slot() const { return m_slot; }
    QString responsePosition() const;
    /// How far the response reaches in over the wheel's edge on its side.
    int slotInset() const { return SLOT_INSETS[m_slot]; }
    /// How high above the bottom edge the tab that joins it to the wheel ends.
    int slotBottom() const { return SLOT_BOTTOMS[m_slot]; }
    QString label() const;
    QString hint() const;

    bool isEnabled() const { return m_spec.enabled; }
    void setEnabled(bool isEnabled);
    bool isShown() const { return m_isShown; }
    /// It comes in at the end of the step, or where the step goes straight to its end.
    void setShown(bool isShown);
    static int fadeDuration() { return END_OF_STEP_RESPONSES_SHOW_DURATION; }
    bool isVerified() const { return m_isVerified; }
    bool isGroup() const { return m_spec.buttonType == ResponseButtonType::Group; }
    bool isDown() const { return m_isListOpen || m_areTilesShown; }

    QUrl roleImage() const { return m_roleImage; }
    QUrl verificationImage() const;
    QUrl groupIconUp() const { return picture("GroupIconUp"); }
    QUrl groupIconDown() const { return picture("GroupIconDown"); }
    QUrl backgroundOver() const { return picture("RectangleOver"); }
    QUrl backgroundDown() const { return picture("RectangleDown"); }
    QUrl rowBackgroundUp() const { return picture("GroupRectangleUp"); }
    QUrl rowBackgroundOver() const { return picture("GroupRectangleOver"); }
    QUrl tabUp() const { return tab("Up"); }
    QUrl tabOver() const { return tab("Over"); }
    QUrl tabDown() const { return tab("Down"); }
    QUrl tabDisabled() const { return tab("Disabled"); }

    /// On a touch screen the tab takes its over look from a press whose tap the click gate would take now,
    /// until the finger leaves the response.
    bool isTabLit() const { return m_isTabLit; }
    Q_INVOKABLE void pressByTouch();
    Q_INVOKABLE void fingerLeft() { setTabLit(false); }

    /// A normal or random response answers; a group response opens or closes its list or its tiles.
    Q_INVOKABLE void click();
    /// A press elsewhere in the window, or a new size of it, closes the list.
    Q_INVOKABLE void closeListFromOutside();

    bool isListOpen() const { return m_isListOpen; }
    HostListModel* rows() { return &m_rows; }
    qreal listHeight() const;
    /// A list that shows fewer rows than it holds, being long or cut to fit the screen, has a bar beside it,
    /// so that it shows that it scrolls.
    bool hasScrollBar() const { return listHeight() < qreal(m_rows.size()) * GROUP_BUTTON_HEIGHT; }
    static int rowHeight() { return GROUP_BUTTON_HEIGHT; }
    static int rowSlideDuration() { return GROUP_ELEMENT_MOVE_IN_DURATION; }
    int slidingRowCount() const { return std::min(int(std::ssize(m_spec.members)), SLIDING_ROWS); }
    void setRoomAbove(qreal room);

signals:
    /// The user has chosen this response, or a member of its list. The response is still on the wheel.
    void answered(tamo::CommonStructureElement* element, tamo::ButtonEventType kind);
    void enabledChanged();
    void isShownChanged();
    void isDownChanged();
    void isTabLitChanged();
    void isListOpenChanged();
    void listHeightChanged();

private:
    /// At the end of a step whose tiles open by themselves, a response on the media pane shows them as open.
    void followTilesAtEndOfStep();
    void clickGroup();
    void openList();
    /// A closing list, like hiding tiles, takes the light of the finger that opened it.
    void closeList();
    void setTilesShown(bool areShown);
    void setTabLit(bool isLit);
    void raiseTiles(const Notice<ResponsePMEvent::Response>& notice);
    QString sideName() const { return isGo() ? QStringLiteral("go") : QStringLiteral("more"); }
    QUrl picture(const QString& name) const;
    QUrl tab(const QString& state) const;

    ResponseSpec m_spec;
    int m_slot;
    const ResponseContext& m_context;
    bool m_isVerified;
    QUrl m_roleImage;
    bool m_isShown = false;
    bool m_isListOpen = false;
    bool m_areTilesShown = false;
    bool m_isTabLit = false;
    qreal m_roomAbove = 0;
    HostList<GroupResponseRow> m_rows;
};

} // namespace tamo
