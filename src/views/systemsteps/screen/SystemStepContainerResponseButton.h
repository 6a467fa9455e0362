#pragma once

#include "core/Language.h"
#include "views/controls/Button.h"

#include <QObject>
#include <QQmlEngine>
#include <QUrl>

namespace tamo {

class EmbeddedImages;

/// One of the two answers beside the wheel of the system step screen, in the middle slot or at the bottom.
class SystemStepContainerResponseButton : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("The system step screen makes it")
    Q_PROPERTY(QString label READ label NOTIFY labelChanged)
    Q_PROPERTY(bool enabled READ isEnabled NOTIFY labelChanged)
    Q_PROPERTY(bool visible READ isVisible NOTIFY visibleChanged)
    Q_PROPERTY(bool isFadedIn READ isFadedIn NOTIFY isFadedInChanged)
    Q_PROPERTY(int fadeDuration READ fadeDuration CONSTANT)
    Q_PROPERTY(int offsetFromWheel READ offsetFromWheel CONSTANT)
    Q_PROPERTY(int bottomDistance READ bottomDistance CONSTANT)

public:
    enum class Position { POSITION_MID, POSITION_BOTTOM };
    enum class Action { ACTION_FINISHED, ACTION_GO_BACK, ACTION_GO_TO_STEP };

    static constexpr TextPair TEXT_FINISHED{u"Ok, I'm finished for now.", u"אוקיי, סיימתי לעכשיו."};
    static constexpr TextPair TEXT_GO_BACK{u"Nevermind, let's go back.", u"לא משנה, בוא נחזור חזרה."};
    static constexpr TextPair TEXT_GO_TO_STEP{u"Take me to: ", u"קח אותי אל: "};
    static constexpr TextPair TEXT_GO_TO_STEP_DISABLED{u"[Select where you\u2019d like to go]",
                                                       u"[בחר להיכן אתה רוצה ללכת.]"};

    static constexpr int ANIMATION_DURATION = 500;

    SystemStepContainerResponseButton(const EmbeddedImages& images, Position position, Action action,
                                      QString label, int stepId, bool isEnabled = true);

    Position position() const { return m_position; }
    Action action() const { return m_action; }
    int stepId() const { return m_stepId; }
    QString label() const { return m_label; }
    bool isEnabled() const { return m_isEnabled; }
    /// Leads to the step, or offers the prompt while there is none.
    void setTarget(int stepId, QString label, bool isEnabled);

    bool isVisible() const { return m_isVisible; }
    void setVisible(bool isVisible);
    /// Comes in turn after the opening of the screen.
    bool isFadedIn() const { return m_isFadedIn; }
    void fadeIn();
    static int fadeDuration() { return ANIMATION_DURATION; }

    /// Where it stands, from the right edge of the wheel and from the bottom of the window.
    int offsetFromWheel() const;
    int bottomDistance() const;

    /// The pictures of a look of the button.
    Q_INVOKABLE QUrl tab(tamo::Button::SkinState state) const;
    Q_INVOKABLE QUrl background(tamo::Button::SkinState state) const;

    Q_INVOKABLE void click() { emit clicked(); }

signals:
    void labelChanged();
    void visibleChanged();
    void isFadedInChanged();
    void clicked();

private:
    const EmbeddedImages& m_images;
    Position m_position;
    Action m_action;
    QString m_label;
    int m_stepId;
    bool m_isEnabled;
    bool m_isVisible = true;
    bool m_isFadedIn = false;
};

} // namespace tamo
