/*
 * Takes authors' notes apart into trimmed pieces and falls back where a note is blank.
 */
#include "model/Notes.h"

namespace tamo {

QString noteOr(const QString& note, QStringView fallback)
{
    return QStringView(note).trimmed().isEmpty() ? fallback.toString() : note;
}

TitledNote::TitledNote(QStringView note)
    : options(notePieces(note))
{
    for (QStringView& piece : options)
        piece = piece.trimmed();
    // Splitting yields at least one piece, even for an empty note, so there is a first to take.
    title = options.takeFirst().toString();
}

std::optional<QString> optionValue(QStringView option, QStringView name)
{
    if (!option.startsWith(name) || !option.contains(u'#'))
        return std::nullopt;
    return option.split(u'#')[1].trimmed().toString();
}

} // namespace tamo
