#pragma once

#include "core/EventBus.h"

#include <string>
#include <utility>
#include <vector>

namespace tamo {

/// Writes down the texts of the watched notices in the order in which they are raised.
class NoticeLog {
public:
    template <typename... Payloads>
    explicit NoticeLog(EventBus& bus, const Notice<Payloads>&... notices)
    {
        ((m_subscriptions +=
          bus.subscribe(notices, [this, text = notices.text()] { m_texts.emplace_back(text); })),
         ...);
    }

    /// What has been raised since the last call.
    std::vector<std::string> take() { return std::exchange(m_texts, {}); }

private:
    std::vector<std::string> m_texts;
    Subscriptions m_subscriptions;
};

} // namespace tamo
