#pragma once

#include "core/Subscription.h"

#include <concepts>
#include <functional>
#include <memory>
#include <string_view>
#include <type_traits>
#include <unordered_map>
#include <vector>

namespace tamo {

/// The identity of one kind of notice. The text names it in the trace.
class NoticeId {
public:
    explicit constexpr NoticeId(std::string_view text)
        : m_text(text)
    {
    }
    NoticeId(const NoticeId&) = delete;
    NoticeId& operator=(const NoticeId&) = delete;

    constexpr std::string_view text() const { return m_text; }

private:
    std::string_view m_text;
};

struct NoPayload {};

/// One kind of notice and the struct that it carries. A family of notices is a namespace of them:
///
///     namespace BreadCrumbEvent {
///     struct Slide { Milliseconds duration; };
///     inline constexpr Notice<Slide> SLIDE_OUT_STARTING{"slideOutStarting"};
///     inline constexpr Notice<> SLIDE_OUT_COMPLETE{"slideOutComplete"};
///     }
template <typename Payload = NoPayload>
class Notice : public NoticeId {
public:
    using NoticeId::NoticeId;
};

/// The application event bus.
///
/// Delivery is synchronous: every handler has run when raise() returns, the highest priority first and
/// otherwise in the order of subscription. A notice raised by a handler is delivered completely inside it.
/// A handler subscribed during a delivery misses that delivery; one ended during it is not called any more.
class EventBus {
public:
    enum class Priority { Default = 0, High = 100 };

    /// The handler takes the payload, or nothing where it has no use for it.
    template <typename Payload, typename Handler>
    Subscription subscribe(const Notice<Payload>& notice, Handler handler,
                           Priority priority = Priority::Default)
    {
        return bind(notice, priority, [handler = std::move(handler)]([[maybe_unused]] const void* payload) {
            if constexpr (std::invocable<const Handler&, const Payload&>)
                handler(*static_cast<const Payload*>(payload));
            else
                handler();
        });
    }

    /// Subscribes a member function, which likewise takes the payload or nothing.
    template <typename Payload, typename Receiver, typename Method>
    Subscription subscribe(const Notice<Payload>& notice, Receiver* receiver, Method method,
                           Priority priority = Priority::Default)
    {
        return subscribe(notice, std::bind_front(method, receiver), priority);
    }

    template <typename Payload>
    void raise(const Notice<Payload>& notice, const std::type_identity_t<Payload>& payload)
    {
        deliver(notice, &payload);
    }

    void raise(const Notice<>& notice) { raise(notice, {}); }

private:
    using Callback = std::function<void(const void* payload)>;

    struct Binding {
        Callback callback;
        Priority priority;
        bool isBound = true;
    };
    using Bindings = std::vector<std::shared_ptr<Binding>>;

    Subscription bind(const NoticeId& notice, Priority priority, Callback callback);
    void deliver(const NoticeId& notice, const void* payload);

    std::unordered_map<const NoticeId*, std::shared_ptr<Bindings>> m_bindings;
};

} // namespace tamo
