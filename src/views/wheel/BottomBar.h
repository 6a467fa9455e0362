#pragma once

#include "core/Scheduler.h"
#include "playback/SystemStepEvent.h"
#include "views/controls/TouchPressButton.h"

#include <QObject>
#include <QPointer>
#include <QQmlEngine>
#include <QUrl>

#include <optional>

namespace tamo {

class ClickGate;
class HostPage;
class PlaybackPM;
class TamoModel;

/// The strip along the bottom edge: back and forward through the history, the logo, and a button on each
/// side. On the start and end screens those two ask for the outline and the rating. On any other step the
/// left one repeats it and the right one unfolds a list.
class BottomBar : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("The application makes it")
    Q_PROPERTY(bool canGoBackward READ canGoBackward NOTIFY historyChanged)
    Q_PROPERTY(bool canGoForward READ canGoForward NOTIFY historyChanged)
    Q_PROPERTY(bool isOnFirstOrLastStep READ isOnFirstOrLastStep NOTIFY captionsChanged)
    Q_PROPERTY(QString leftCaption READ leftCaption NOTIFY captionsChanged)
    Q_PROPERTY(QString rightCaption READ rightCaption NOTIFY captionsChanged)
    Q_PROPERTY(QString feedbackCaption READ feedbackCaption NOTIFY captionsChanged)
    Q_PROPERTY(QString outlineCaption READ outlineCaption NOTIFY captionsChanged)
    Q_PROPERTY(bool isListOpen READ isListOpen NOTIFY isListOpenChanged)

public:
    /// A finger on the left button lights it only after a pause, so that quick taps do not flicker it.
    static constexpr Milliseconds MIN_TOUCH_DOWN_INTERVAL{1000};

    BottomBar(EventBus& bus, const Scheduler& scheduler, PlaybackPM& playback, ClickGate& clickGate,
              HostPage& hostPage, QUrl homePageAddress);

    bool canGoBackward() const;
    bool canGoForward() const;
    Q_INVOKABLE void clickBackward();
    Q_INVOKABLE void clickForward();
    Q_INVOKABLE void clickLogo();

    bool isOnFirstOrLastStep() const;
    QString leftCaption() const;
    QString rightCaption() const;
    Q_INVOKABLE void touchLeft(tamo::TouchPressButton* button);
    Q_INVOKABLE void clickLeft(tamo::TouchPressButton* button);
    /// The list answers the press already, while the rating waits for the whole click.
    Q_INVOKABLE void pressRight();
    Q_INVOKABLE void clickRight();

    bool isListOpen() const { return m_isListOpen; }
    QString feedbackCaption() const;
    QString outlineCaption() const;
    Q_INVOKABLE void requestFeedback();
    Q_INVOKABLE void requestOutline();
    Q_INVOKABLE void closeList() { setListOpen(false); }

signals:
    void historyChanged();
    void captionsChanged();
    void isListOpenChanged();

private:
    bool acceptSideButton();
    void setListOpen(bool isOpen);
    void requestScreen(int systemStepId, SystemStepEvent::Kind kind);

    EventBus& m_bus;
    const Scheduler& m_scheduler;
    PlaybackPM& m_playback;
    const TamoModel& m_model;
    ClickGate& m_clickGate;
    HostPage& m_hostPage;
    QUrl m_homePageAddress;
    bool m_isListOpen = false;
    /// Every touch-down renews it, also one that comes too soon to count.
    std::optional<Milliseconds> m_lastTouchDownTime;
    QPointer<TouchPressButton> m_touchedLeftButton;
};

} // namespace tamo
