#include "model/content/Operators.h"

#include "model/Notes.h"
#include "model/Numbers.h"

namespace tamo {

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

OperatorAttachmentVO::OperatorAttachmentVO(int id, Period period, QString note, QString file)
    : OperatorVO(id, period, std::move(note))
    , m_file(std::move(file))
{
}

} // namespace tamo
