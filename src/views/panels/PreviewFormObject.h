#pragma once

#include "core/Scheduler.h"
#include "playback/objects/PreviewPanelObject.h"
#include "views/panels/FormContainer.h"
#include "views/panels/FormLayout.h"

#include <QQmlEngine>

namespace tamo {

/// Carries a form over the media. The panel and its send dialog show during the period of the form action,
/// and the panel takes input from the end of the step on.
class PreviewFormObject : public tamo::PreviewPanelObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("The panel factory makes it")
    Q_PROPERTY(tamo::FormContainer* panel READ panel CONSTANT)
    Q_PROPERTY(bool enabled READ isEnabled NOTIFY enabledChanged)
    Q_PROPERTY(tamo::FormLayout layout READ layout NOTIFY layoutChanged)

public:
    static constexpr Milliseconds SHOW_DELAY{50};

    PreviewFormObject(OperatorFormVO& form, const PlaybackPM& playback, EventBus& bus,
                      const SendContext& context);

    FormContainer* panel() const { return m_panel; }
    bool isEnabled() const { return m_isEnabled; }
    FormLayout layout() const { return m_layout; }

    /// The skin reports how high the rows are together.
    Q_INVOKABLE void setRowsHeight(int height);
    /// The panel holds still while the soft keyboard is open, which may take room from the pane.
    Q_INVOKABLE void setKeyboardActivated(bool isActivated);

    void playbackEnded() override;

signals:
    void enabledChanged();
    void layoutChanged();

private:
    void showElement() override;
    void changeStageSize() override { updateLayout(); }
    void addedToStage() override;
    void removedFromStage() override;

    void updateLayout();

    Scheduler& m_scheduler;
    /// A child, so that it is still there when this object's end takes the skin away.
    FormContainer* m_panel;
    bool m_isEnabled = false;
    bool m_keyboardActivated = false;
    int m_rowsHeight = 0;
    FormLayout m_layout;
    Subscriptions m_appearance;
};

} // namespace tamo
