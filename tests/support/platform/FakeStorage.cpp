/*
 * Keeps every store as a map inside the FakeStorage, so an opened store is just a view by name,
 * and what one writes another of that name can read, even after the first is gone.
 */
#include "support/platform/FakeStorage.h"

#include <utility>

namespace tamo {

namespace {

class FakeStore final : public Store {
public:
    FakeStore(FakeStorage& storage, QString name)
        : m_storage(storage)
        , m_name(std::move(name))
    {
    }

    std::optional<QByteArray> read(const QString& key) const override
    {
        const FakeStorage::Texts& texts = m_storage.stores[m_name];
        const auto found = texts.find(key);
        return found == texts.end() ? std::nullopt : std::optional(found->second);
    }

    Result<> write(const QString& key, const QByteArray& text) override
    {
        // Counted before the comparison: with failingWrite at 2 the first write is kept, the
        // second stores nothing, and the third works again.
        if (++m_storage.writeCount == m_storage.failingWrite)
            return Error{"The disk is full."};
        m_storage.stores[m_name][key] = text;
        return {};
    }

private:
    FakeStorage& m_storage;
    QString m_name;
};

} // namespace

Result<std::unique_ptr<Store>> FakeStorage::open(const QString& name)
{
    if (unavailableNames.contains(name))
        return Error{"The store is not available."};
    return {std::make_unique<FakeStore>(*this, name)};
}

} // namespace tamo
