#pragma once

#include "playback/StepQueries.h"

#include <QStringList>

namespace tamo {

/// Splits an instruction's text into words and estimates which one the voice has reached: the words are taken
/// as spread evenly over the instruction's time without its pause effects.
class SubtitlesFactory {
public:
    static constexpr int NO_WORD = -1;

    /// Only single spaces separate words, so two in a row have an empty word between them.
    static QStringList getWordsFromInstruction(const InstructionVO& instruction);

    /// Counts within the instruction that is running. During a pause effect it stays what it was before.
    int getWordIndex(const Instructions& instructions, int time);
    /// Drops the remembered word, for a step that begins.
    void reset() { *this = {}; }

private:
    const InstructionVO* m_lastInstruction = nullptr;
    int m_lastWordIndex = NO_WORD;
};

} // namespace tamo
