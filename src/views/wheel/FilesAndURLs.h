#pragma once

#include "core/EventBus.h"
#include "platform/http/PathResolver.h"
#include "views/controls/HostList.h"

#include <QObject>
#include <QQmlEngine>
#include <QUrl>

namespace tamo {

class HostPage;
class OperatorVO;
class PlaybackPM;
class StepVO;

/// A button of the links panel: one address of a link action, or the file of an attachment action.
class FileButton : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("The links panel makes them")
    Q_PROPERTY(QString fileLabel READ fileLabel CONSTANT)
    Q_PROPERTY(bool isLink READ isLink CONSTANT)
    Q_PROPERTY(QUrl icon READ icon CONSTANT)

public:
    static constexpr int LINK_MAXIMUM_WIDTH = 180;
    static constexpr int FILE_MAXIMUM_WIDTH = 172;

    FileButton(QString label, QUrl address, QUrl icon, bool isLink);

    QString fileLabel() const { return m_label; }
    bool isLink() const { return m_isLink; }
    QUrl icon() const { return m_icon; }
    const QUrl& address() const { return m_address; }

    Q_INVOKABLE void click() { emit clicked(); }

    /// The picture for a file of that name, chosen by its extension; none for a name without one.
    static QUrl iconFor(const QString& fileName);

signals:
    void clicked();

private:
    QString m_label;
    QUrl m_address;
    QUrl m_icon;
    bool m_isLink;
};

/// The panel beside the stage that lists the links and attachments of the current step while they are
/// active, and all of them once the step has been played to its end.
class FilesAndURLs : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("The application makes it")
    Q_PROPERTY(tamo::HostListModel* buttons READ buttons CONSTANT)

public:
    FilesAndURLs(EventBus& bus, Scheduler& scheduler, PlaybackPM& playback, HostPage& hostPage,
                 PathResolver paths);

    HostListModel* buttons() { return &m_buttons; }
    const HostList<FileButton>& fileButtons() const { return m_buttons; }

    /// Forgets what is listed, so that the next refresh lists the step anew.
    void setStep(const StepVO* step);

private:
    void refresh();
    std::vector<const OperatorVO*> activeActions() const;
    void list(const std::vector<const OperatorVO*>& actions);
    void addLinkButtons(const OperatorVO& action);
    void addFileButton(const OperatorVO& action);
    void openLink(const FileButton& button, int linkId, const QString& url);

    EventBus& m_bus;
    PlaybackPM& m_playback;
    HostPage& m_hostPage;
    PathResolver m_paths;
    const StepVO* m_currentStep = nullptr;
    std::vector<const OperatorVO*> m_currentlyDisplayedItems;
    HostList<FileButton> m_buttons;
    Subscriptions m_subscriptions;
};

} // namespace tamo
