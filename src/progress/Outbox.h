#pragma once

#include "core/Subscription.h"

#include <functional>
#include <list>
#include <memory>
#include <utility>

namespace tamo {

/// Holds the sends under way and brings each outcome to the caller of its own send. A send goes on when its
/// caller stops listening, because what the user has submitted should arrive even if the dialog is closed.
template <typename Outcome>
class Outbox {
public:
    using Callback = std::function<void(Outcome)>;
    /// Starts a send, which calls `finish` once and later, unless the subscription ends it.
    using Start = std::function<Subscription(Callback finish)>;

    /// Ending the subscription drops the outcome, not the send.
    Subscription add(const Start& start, Callback onOutcome)
    {
        const auto entry = m_entries.insert(m_entries.end(), std::make_shared<Entry>());
        (*entry)->onOutcome = std::move(onOutcome);
        (*entry)->send = start([this, entry](Outcome outcome) {
            const std::shared_ptr<Entry> finished = *entry;
            m_entries.erase(entry);
            if (const Callback callback = std::exchange(finished->onOutcome, nullptr))
                callback(outcome);
        });
        return Subscription([weakEntry = std::weak_ptr(*entry)] {
            if (const auto pending = weakEntry.lock())
                pending->onOutcome = nullptr;
        });
    }

private:
    struct Entry {
        Callback onOutcome;
        Subscription send;
    };

    std::list<std::shared_ptr<Entry>> m_entries;
};

} // namespace tamo
