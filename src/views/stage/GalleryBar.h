#pragma once

#include "playback/StepQueries.h"

#include <QObject>
#include <QQmlEngine>

namespace tamo {

class PlaybackPM;

/// The row of buttons at the end of a step, one for each instruction, with which the user goes back to any.
class GalleryBar : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("The stage makes it")
    /// For each button, whether its instruction belongs to the gallery and so was never played.
    Q_PROPERTY(QVariantList buttons READ buttons NOTIFY buttonsChanged)
    /// The separator stands before this button. -1 for none, here and below.
    Q_PROPERTY(int firstGalleryIndex READ firstGalleryIndex NOTIFY buttonsChanged)
    Q_PROPERTY(int selectedIndex READ selectedIndex NOTIFY selectedIndexChanged)

public:
    explicit GalleryBar(PlaybackPM& playback);

    QVariantList buttons() const;
    int firstGalleryIndex() const;
    int selectedIndex() const { return m_selectedIndex; }

    /// Offers the instructions of the step, unless it is the guide's first or one of its last.
    void fill(const InstructionVO* selected);
    void clear();

    Q_INVOKABLE void switchToGalleryButton(int index);
    void switchToPrevious() { switchBy(-1); }
    void switchToNext() { switchBy(1); }

signals:
    void buttonsChanged();
    void selectedIndexChanged();

private:
    void switchBy(int offset);
    void setInstructions(const Instructions& instructions);
    void select(int index);

    PlaybackPM& m_playback;
    Instructions m_instructions;
    int m_selectedIndex = -1;
};

} // namespace tamo
