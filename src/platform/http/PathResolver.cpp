/*
 * Turns path texts into URLs by two routes: web paths are repaired and parsed as addresses, all
 * others become absolute file URLs.
 */
#include "platform/http/PathResolver.h"

#include <QDir>
#include <QRegularExpression>

#include <utility>

namespace tamo {

namespace {

constexpr QStringView SHIPPED_FOLDER = u"/tamoproj/";

QUrl webUrl(QString path)
{
    // One stray percent sign would make QUrl take all the others literally too.
    static const QRegularExpression strayPercent(QStringLiteral("%(?![0-9A-Fa-f]{2})"));
    // "100%/a#1.png" becomes "100%25/a%231.png". A bare "#" would begin a fragment, which is not
    // sent to the server.
    return QUrl(path.replace(strayPercent, QStringLiteral("%25")).replace(u'#', QStringLiteral("%23")));
}

} // namespace

bool isWebPath(QStringView path)
{
    return path.startsWith(u"http:", Qt::CaseInsensitive) || path.startsWith(u"https:", Qt::CaseInsensitive);
}

PathResolver::PathResolver(QString programDirectory)
    : m_programDirectory(std::move(programDirectory))
{
}

QUrl PathResolver::toUrl(const QString& path) const
{
    QString slashed = QString(path).replace(u'\\', u'/');
    if (isWebPath(slashed))
        return webUrl(std::move(slashed));

    if (const qsizetype query = slashed.lastIndexOf(CACHE_QUERY); query >= 0)
        slashed.truncate(query);
    // Comes after the change of slashes, so "\tamoproj\" is recognised as well.
    if (slashed.startsWith(SHIPPED_FOLDER))
        slashed.prepend(m_programDirectory);
    // An absolute path stays as it is; a relative one is taken from the working directory.
    return QUrl::fromLocalFile(QDir().absoluteFilePath(slashed));
}

} // namespace tamo
