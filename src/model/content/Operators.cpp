/*
 * Builds the action objects from what the project file gives and works out the texts and targets
 * that need more than a plain copy. The base class fixes period and note once, and the derived
 * classes settle blank notes before they pass them down.
 */
#include "model/content/Operators.h"

#include "model/Notes.h"
#include "model/Numbers.h"

namespace tamo {

// The sum is made in 64 bits, so the largest int duration does not overflow before clampedTime()
// takes it.
OperatorVO::OperatorVO(int id, Period period, QString note)
    : ProjectObject(id)
    , IMediaElement({period.startTime, clampedTime(std::int64_t{period.duration} + 1)})
    , m_note(std::move(note))
{
}

OperatorZoneVO::OperatorZoneVO(int id, Period period, Target target, const QString& note)
    : OperatorVO(id, period, noteOr(note, DEFAULT_NOTE))
    , m_target(target)
{
}

// With a target of 0, a note of "Go on;42" gives the label "Go on" and the target 42. A target
// other than 0 wins over the second piece.
OperatorSkipVO::OperatorSkipVO(int id, Period period, int targetId, const QString& note)
    : OperatorVO(id, period, noteOr(note.section(u';', 0, 0), DEFAULT_NOTE))
    , m_targetId(targetId != 0 ? targetId : integerFromText(note.section(u';', 1, 1).toStdString()))
{
}

OperatorLinkVO::OperatorLinkVO(int id, Period period, QString note, QStringList urls)
    : OperatorVO(id, period, std::move(note))
    , m_urls(std::move(urls))
{
}

QString OperatorLinkVO::labelOf(qsizetype index) const
{
    // A blank piece would make a button without a label.
    const QString piece = notePieces(note()).value(index).trimmed().toString();
    // An index past the pieces reads as an empty piece, so it falls back to the address too.
    return piece.isEmpty() ? m_urls.value(index) : piece;
}

OperatorAttachmentVO::OperatorAttachmentVO(int id, Period period, QString note, QString file)
    : OperatorVO(id, period, std::move(note))
    , m_file(std::move(file))
{
}

QString OperatorAttachmentVO::label() const
{
    if (!note().isEmpty())
        return note();
    // A backslash anywhere decides the separator: "docs/a\b.pdf" gives "b.pdf".
    const QChar separator = m_file.contains(u'\\') ? u'\\' : u'/';
    return m_file.section(separator, -1);
}

} // namespace tamo
