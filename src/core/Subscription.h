#pragma once

#include <functional>
#include <utility>
#include <vector>

namespace tamo {

/// Keeps a bus handler bound or a scheduled call pending, and ends it when it goes away itself.
/// It may outlive its source, and may be dropped from inside the call that it stands for.
class [[nodiscard]] Subscription {
public:
    Subscription() = default;
    explicit Subscription(std::function<void()> end)
        : m_end(std::move(end))
    {
    }
    Subscription(Subscription&& other) noexcept
        : m_end(std::exchange(other.m_end, nullptr))
    {
    }
    Subscription& operator=(Subscription&& other) noexcept
    {
        if (this != &other) {
            cancel();
            m_end = std::exchange(other.m_end, nullptr);
        }
        return *this;
    }
    ~Subscription() { cancel(); }

    void cancel()
    {
        if (const auto end = std::exchange(m_end, nullptr))
            end();
    }

private:
    std::function<void()> m_end;
};

/// All the subscriptions of one holder. Declare it as the last member, so that it ends first.
class Subscriptions {
public:
    void operator+=(Subscription subscription) { m_subscriptions.push_back(std::move(subscription)); }
    void clear() { m_subscriptions.clear(); }

private:
    std::vector<Subscription> m_subscriptions;
};

} // namespace tamo
