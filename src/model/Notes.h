#pragma once

#include <QList>
#include <QString>
#include <QStringView>

#include <optional>

namespace tamo {

/// The pieces between the semicolons of an author's note, untrimmed and with the empty ones.
inline QList<QStringView> notePieces(QStringView note)
{
    return note.split(u';');
}

/// The note, or the fallback where it is only white space.
QString noteOr(const QString& note, QStringView fallback);

/// A note of the form "title;option;option", with every piece trimmed.
struct TitledNote {
    explicit TitledNote(QStringView note);

    QString title;
    /// They point into the note.
    QList<QStringView> options;
};

/// The value of an option "name#value", if the option begins with the name and has one.
std::optional<QString> optionValue(QStringView option, QStringView name);

} // namespace tamo
