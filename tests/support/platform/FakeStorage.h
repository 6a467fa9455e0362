#pragma once

#include "platform/store/Store.h"

#include <map>
#include <set>

namespace tamo {

/// Stores in memory. Hand the same one to a second player to start that player on the same device.
class FakeStorage final : public Storage {
public:
    using Texts = std::map<QString, QByteArray>;

    Result<std::unique_ptr<Store>> open(const QString& name) override;

    /// The texts by store name and key.
    std::map<QString, Texts> stores;
    /// The stores that cannot be opened.
    std::set<QString> unavailableNames;
    /// The writes asked for so far in all stores, a failed one included.
    int writeCount = 0;
    /// The write that fails, counted from 1; 0 for none.
    int failingWrite = 0;
};

} // namespace tamo
