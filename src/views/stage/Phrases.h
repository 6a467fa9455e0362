#pragma once

#include <QStringList>

#include <functional>
#include <vector>

namespace tamo {

/// An instruction's text, cut into pieces that the speech bubble can show one at a time.
class Phrases {
public:
    /// The length aimed at, and the longest that fits where the text cannot be measured.
    static constexpr qsizetype MAX_CHARACTER_COUNT = 92;
    /// No shorter phrase ends at a punctuation mark.
    static constexpr qsizetype MIN_PHRASE_LENGTH = 4;

    using Fits = std::function<bool(const QString& phrase)>;

    Phrases() = default;
    /// The words are the text split at its blanks.
    Phrases(const QStringList& words, const Fits& fits);

    /// The phrase to show while the word with that index is spoken. Empty for a text without words.
    QString at(int wordIndex) const;

private:
    struct Phrase {
        QString text;
        qsizetype lastWord;
    };

    std::vector<Phrase> m_phrases;
};

} // namespace tamo
