/*
 * Each override appends one line of text to a shared list, which takeCommands() hands over and
 * empties, so a test sees just the commands since it last asked.
 */
#include "support/backend/FakeBackend.h"

#include <utility>

namespace tamo {

void FakeBackend::openTamo(const QString& file)
{
    m_commands += "openTamo " + file;
}

void FakeBackend::preloadStepMedia(int id)
{
    // The command is noted before the callback runs, so whatever the callback sets off is listed
    // after its preload.
    m_commands += QStringLiteral("preloadStepMedia %1").arg(id);
    if (onPreload)
        onPreload(id);
}

void FakeBackend::setProgressStatus(int id, ProgressStatusType progressStatus)
{
    m_commands += QStringLiteral("setProgressStatus %1 %2").arg(id).arg(toText(progressStatus));
}

void FakeBackend::closeTamo(const QString& stepHistoryList, int historyIndex)
{
    m_commands += QStringLiteral("closeTamo %1 %2").arg(stepHistoryList).arg(historyIndex);
}

void FakeBackend::getPlayerSettings()
{
    m_commands += "getPlayerSettings";
}

void FakeBackend::setFieldValue(int id, const QString& value)
{
    m_commands += QStringLiteral("setFieldValue %1 %2").arg(id).arg(value);
}

QStringList FakeBackend::takeCommands()
{
    return std::exchange(m_commands, {});
}

} // namespace tamo
