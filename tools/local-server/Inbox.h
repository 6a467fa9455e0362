#pragma once

#include "core/Result.h"

#include <QDir>
#include <QStringList>

namespace tamo {

/// A folder with one numbered file for each thing received. It goes on after the files of earlier runs.
class Inbox {
public:
    explicit Inbox(const QString& folder);

    /// Writes a file such as "000012-mail.txt" for the name "mail.txt".
    Result<> add(const QString& name, const QByteArray& content);
    /// The contents of the files whose name begins so after its number, the oldest first.
    QStringList read(const QString& name) const;

private:
    QDir m_folder;
    int m_lastNumber = 0;
};

} // namespace tamo
