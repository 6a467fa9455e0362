#pragma once

#include "platform/store/Store.h"

#include <QString>

namespace tamo {

/// Keeps each store in a folder and each key in a file, all readable by the user alone.
/// Any text will do as a name or a key: one that cannot name a file is replaced by its digest.
class FileStorage final : public Storage {
public:
    /// The root folder is made when the first store is opened.
    explicit FileStorage(const QString& rootPath);

    Result<std::unique_ptr<Store>> open(const QString& name) override;

private:
    QString m_rootPath;
};

} // namespace tamo
