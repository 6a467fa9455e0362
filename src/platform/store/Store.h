#pragma once

#include "core/Result.h"

#include <QByteArray>
#include <QString>

#include <memory>
#include <optional>

namespace tamo {

/// Texts under keys, kept from one run to the next. The texts are UTF-8.
class Store {
public:
    virtual ~Store() = default;

    /// Gives nothing for a key that was never written or cannot be read.
    virtual std::optional<QByteArray> read(const QString& key) const = 0;
    /// Replaces the whole text. If that fails, or the player is killed meanwhile, the key keeps its old one.
    virtual Result<> write(const QString& key, const QByteArray& text) = 0;
};

/// The stores of the device, by name.
class Storage {
public:
    virtual ~Storage() = default;

    /// A store that does not exist yet is made.
    virtual Result<std::unique_ptr<Store>> open(const QString& name) = 0;
};

} // namespace tamo
