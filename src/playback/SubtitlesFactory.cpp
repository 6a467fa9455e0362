/*
 * Splits an instruction's label into words and turns a time into a word index by proportion.
 * getWordIndex finds the running instruction and remembers the result with it, so that a pause
 * effect can hold the last word.
 */
#include "playback/SubtitlesFactory.h"

#include "model/content/Effects.h"
#include "model/structure/InstructionVO.h"

#include <algorithm>
#include <optional>

namespace tamo {

namespace {

constexpr QChar WORD_SEPARATOR = u' ';

/// Gives nothing while a pause effect is running.
std::optional<int> spokenWordAt(const InstructionVO& instruction, int time)
{
    qint64 spoken = qint64{time} - instruction.startTime();
    qint64 toSpeak = instruction.duration();
    for (const EffectVO* effect : instruction.effects()) {
        if (!dynamic_cast<const EffectPauseVO*>(effect))
            continue;
        if (effect->startTime() < time && time <= effect->endTime())
            return std::nullopt;
        // Every pause effect shortens the time to speak, but only one that is over is taken off
        // the time already spoken.
        toSpeak -= effect->duration();
        if (effect->endTime() <= time)
            spoken -= effect->duration();
    }
    // Guards the division below when pause effects fill the whole instruction.
    if (toSpeak <= 0)
        return 0;
    const qint64 wordCount = instruction.label().count(WORD_SEPARATOR) + 1;
    // With 10 words, 5000 to speak and 2000 spoken, the index is 2000 * 10 / 5000 = 4.
    return static_cast<int>(std::clamp<qint64>(spoken, 0, toSpeak) * wordCount / toSpeak);
}

} // namespace

QStringList SubtitlesFactory::getWordsFromInstruction(const InstructionVO& instruction)
{
    return instruction.label().isEmpty() ? QStringList() : instruction.label().split(WORD_SEPARATOR);
}

int SubtitlesFactory::getWordIndex(const Instructions& instructions, int time)
{
    const auto running = std::ranges::find_if(instructions, [time](const InstructionVO* instruction) {
        // Both ends are excluded, so exactly on a boundary nothing is running and the word is
        // dropped.
        return instruction->startTime() < time && time < instruction->endTime();
    });
    const bool isRunning = running != instructions.end();
    if (const std::optional<int> word = isRunning ? spokenWordAt(**running, time) : std::nullopt) {
        m_lastInstruction = *running;
        // Kept only for the same instruction: a pause effect in a different one resets it, so no
        // index carries over.
        m_lastWordIndex = *word;
    } else if (!isRunning || *running != m_lastInstruction) {
        reset();
    }
    return m_lastWordIndex;
}

} // namespace tamo
