#pragma once

#include <QString>
#include <QUrl>

namespace tamo {

/// Stands between a path and the version token that keeps caches from serving an older file.
inline constexpr QLatin1StringView CACHE_QUERY{"?cache="};

/// Whether the path is an http or https address.
bool isWebPath(QStringView path);

/// Turns the paths of a project, which are plain texts joined to its folder, into addresses.
class PathResolver {
public:
    /// The folder "/tamoproj/" lies in the given directory.
    explicit PathResolver(QString programDirectory);

    /// Backslashes are separators, and "#" is part of a name. In a web path an escape such as "%20" stands;
    /// in a local path every character is itself, and a cache query is dropped.
    QUrl toUrl(const QString& path) const;

private:
    QString m_programDirectory;
};

} // namespace tamo
