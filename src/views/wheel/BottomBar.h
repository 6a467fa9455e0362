#pragma once

#include "playback/SystemStepEvent.h"

#include <QObject>
#include <QQmlEngine>
#include <QUrl>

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
    BottomBar(EventBus& bus, PlaybackPM& playback, ClickGate& clickGate, HostPage& hostPage,
              QUrl homePageAddress);

    bool canGoBackward() const;
    bool canGoForward() const;
    Q_INVOKABLE void clickBackward();
    Q_INVOKABLE void clickForward();
    Q_INVOKABLE void clickLogo();

    bool isOnFirstOrLastStep() const;
    QString leftCaption() const;
    QString rightCaption() const;
    Q_INVOKABLE void clickLeft();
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
    PlaybackPM& m_playback;
    const TamoModel& m_model;
    ClickGate& m_clickGate;
    HostPage& m_hostPage;
    QUrl m_homePageAddress;
    bool m_isListOpen = false;
};

} // namespace tamo
