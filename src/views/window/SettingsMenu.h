/*
 * Gives QML one call, open(), and one state to bind to, isOpen. The three actions stay private
 * because they are reached through the menu popup once it closes.
 */
#pragma once

#include <QObject>
#include <QQmlEngine>
#include <QUrl>

namespace tamo {

class ClickGate;
class EventBus;
class HostPage;
class PlaybackPM;
class PopupsController;

/// The settings button, its menu and the menu's three actions. Each of them pauses a playing step.
class SettingsMenu : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("The window holds it")
    Q_PROPERTY(bool isOpen READ isOpen NOTIFY isOpenChanged)

public:
    SettingsMenu(EventBus& bus, PlaybackPM& playback, PopupsController& popups, ClickGate& clickGate,
                 HostPage& hostPage, QUrl homePageAddress);

    bool isOpen() const { return m_isOpen; }
    Q_INVOKABLE void open();

signals:
    void isOpenChanged();

private:
    void setOpen(bool isOpen);
    void pauseForSystemAction();
    void askToReset();
    void reset();
    void showAboutBox();
    void openContactPage();

    // The objects held by reference are not owned and have to outlive the menu.
    EventBus& m_bus;
    PlaybackPM& m_playback;
    PopupsController& m_popups;
    ClickGate& m_clickGate;
    HostPage& m_hostPage;
    // May be empty, and then the contact action opens nothing.
    QUrl m_homePageAddress;
    // Changed through setOpen, so that isOpenChanged goes out only on a real change.
    bool m_isOpen = false;
};

} // namespace tamo
