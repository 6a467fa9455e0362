/*
 * Keeps a step's instructions and the selected button in step with playback. The list is replaced
 * before the selection, so the index is always looked up in the new list. Choosing a button moves
 * the selection first and then makes playback skip.
 */
#include "views/stage/GalleryBar.h"

#include "core/Assign.h"
#include "model/structure/InstructionVO.h"
#include "playback/PlaybackPM.h"

#include <algorithm>

namespace tamo {

GalleryBar::GalleryBar(PlaybackPM& playback)
    : m_playback(playback)
{
    connect(&playback, &PlaybackPM::lastStepChanged, this, &GalleryBar::clear);
}

QVariantList GalleryBar::buttons() const
{
    QVariantList buttons;
    for (const InstructionVO* instruction : m_instructions)
        buttons.append(instruction->isGallery());
    return buttons;
}

int GalleryBar::firstGalleryIndex() const
{
    // Flags of false, false, true give 2. With no gallery instruction, indexOf gives -1.
    return static_cast<int>(buttons().indexOf(QVariant(true)));
}

void GalleryBar::fill(const InstructionVO* selected)
{
    setInstructions(m_playback.isOnFirstOrLastStep() ? Instructions() : m_playback.instructions());
    const auto found = std::ranges::find(m_instructions, selected);
    select(found == m_instructions.end() ? -1 : static_cast<int>(found - m_instructions.begin()));
}

void GalleryBar::clear()
{
    setInstructions({});
    select(-1);
}

void GalleryBar::switchToGalleryButton(int index)
{
    // Steps from switchBy may run past either end. At button 0, going back asks for -1 and is
    // ignored, so the row does not wrap.
    if (index == m_selectedIndex || index < 0 || index >= std::ssize(m_instructions))
        return;
    select(index);
    m_playback.skipToInstruction(*m_instructions[index]);
}

void GalleryBar::switchBy(int offset)
{
    // Without this test, -1 + 1 would select button 0 when nothing is selected.
    if (m_selectedIndex >= 0)
        switchToGalleryButton(m_selectedIndex + offset);
}

void GalleryBar::setInstructions(const Instructions& instructions)
{
    if (assign(m_instructions, instructions))
        emit buttonsChanged();
}

void GalleryBar::select(int index)
{
    if (assign(m_selectedIndex, index))
        emit selectedIndexChanged();
}

} // namespace tamo
