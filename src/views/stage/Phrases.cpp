#include "views/stage/Phrases.h"

#include <algorithm>

namespace tamo {

namespace {

constexpr QChar LINE_BREAK = u'\r';
constexpr QStringView PUNCTUATION = u".,:;";

/// A line break begins a word of its own, so that a phrase can begin there.
QStringList splitAtLineBreaks(const QStringList& words)
{
    QStringList split;
    for (const QString& word : words) {
        if (const qsizetype position = word.indexOf(LINE_BREAK); position > 0)
            split << word.first(position) << word.sliced(position);
        else if (word != LINE_BREAK)
            split << word;
    }
    return split;
}

qsizetype targetLength(const QString& text)
{
    if (const qsizetype lineBreak = text.indexOf(LINE_BREAK, 1); lineBreak > 0)
        return std::min(lineBreak, Phrases::MAX_CHARACTER_COUNT);
    return text.size() / (text.size() / Phrases::MAX_CHARACTER_COUNT + 1);
}

/// How many of the words go into their first phrase: at least one, however long it is.
qsizetype wordsInFirstPhrase(const QStringList& words, const Phrases::Fits& fits)
{
    const QString text = words.join(u' ');
    const qsizetype lineBreak = text.indexOf(LINE_BREAK);
    if (lineBreak <= 0 && fits(text.sliced(lineBreak + 1)))
        return words.size();

    const qsizetype target = targetLength(text);
    qsizetype length = 0;
    for (qsizetype index = 0; index < words.size(); ++index) {
        const QString& word = words[index];
        length += word.size();
        if (length > target)
            return std::max<qsizetype>(index, 1);
        if (length >= Phrases::MIN_PHRASE_LENGTH && !word.isEmpty() && PUNCTUATION.contains(word.back()))
            return index + 1;
        ++length;
    }
    return words.size();
}

} // namespace

Phrases::Phrases(const QStringList& words, const Fits& fits)
{
    qsizetype lastWord = -1;
    for (QStringList rest = splitAtLineBreaks(words); !rest.empty();) {
        const qsizetype count = wordsInFirstPhrase(rest, fits);
        lastWord += count;
        m_phrases.push_back({rest.first(count).join(u' ').trimmed(), lastWord});
        rest.remove(0, count);
    }
}

QString Phrases::at(int wordIndex) const
{
    if (m_phrases.empty())
        return {};
    if (wordIndex <= 0)
        return m_phrases.front().text;
    // The next phrase comes up with the last word of this one, so that the eye is ahead of the ear.
    const auto found = std::ranges::upper_bound(m_phrases, wordIndex, {}, &Phrase::lastWord);
    return (found == m_phrases.end() ? m_phrases.back() : *found).text;
}

} // namespace tamo
