/*
 * Keeps each thing received as a file of its own, with a rising number before its name. The number
 * is padded with zeros, so sorting by name gives the order of arrival.
 */
#include "local-server/Inbox.h"

#include <QFile>

#include <algorithm>

using namespace Qt::StringLiterals;

namespace tamo {

Inbox::Inbox(const QString& folder)
    : m_folder(folder)
{
    // The highest number in use counts: after "000012-mail.txt" the next is 13. A name without a
    // number reads as 0 and changes nothing.
    for (const QString& fileName : m_folder.entryList(QDir::Files))
        m_lastNumber = std::max(m_lastNumber, fileName.section(u'-', 0, 0).toInt());
}

Result<> Inbox::add(const QString& name, const QByteArray& content)
{
    m_folder.mkpath(u"."_s);
    // Another server may be writing into the same folder.
    QFile file;
    do {
        file.setFileName(m_folder.filePath(u"%1-%2"_s.arg(++m_lastNumber, 6, 10, QChar(u'0')).arg(name)));
    } while (file.exists());

    // NewOnly refuses a file that has appeared since the check above, so it is never overwritten.
    if (!file.open(QIODevice::NewOnly) || file.write(content) != content.size() || !file.flush())
        return Error{file.errorString()};
    return {};
}

QStringList Inbox::read(const QString& name) const
{
    QStringList contents;
    for (const QString& fileName : m_folder.entryList({u"*-%1*"_s.arg(name)}, QDir::Files, QDir::Name)) {
        if (QFile file(m_folder.filePath(fileName)); file.open(QIODevice::ReadOnly))
            contents += QString::fromUtf8(file.readAll());
    }
    return contents;
}

} // namespace tamo
