/*
 * Keeps a list of bindings for each notice, sorted by priority, and calls them in turn on
 * delivery. Notices are told apart by the address of their NoticeId, so two with equal text stay
 * separate.
 */
#include "core/EventBus.h"

#include <QLoggingCategory>
#include <QVarLengthArray>

#include <algorithm>

namespace tamo {

namespace {
Q_LOGGING_CATEGORY(lcBus, "tamo.bus", QtInfoMsg)
}

Subscription EventBus::bind(const NoticeId& notice, Priority priority, Callback callback)
{
    auto& bindings = m_bindings[&notice];
    if (!bindings)
        bindings = std::make_shared<Bindings>();

    const auto binding = std::make_shared<Binding>(Binding{std::move(callback), priority});
    // Stopping at the first lower priority puts a binding behind its equals: into 100, 0 a new 100
    // goes second.
    const auto firstLower =
        std::ranges::find_if(*bindings, [priority](const auto& other) { return other->priority < priority; });
    bindings->insert(firstLower, binding);

    // The list is held weakly, as the subscription may outlive the bus.
    return Subscription([binding, weakBindings = std::weak_ptr(bindings)] {
        // The flag also reaches a delivery that is running over its own copy of the list.
        binding->isBound = false;
        if (const auto list = weakBindings.lock())
            std::erase(*list, binding);
    });
}

void EventBus::deliver(const NoticeId& notice, const void* payload)
{
    qCDebug(lcBus) << QLatin1StringView(notice.text().data(), std::ssize(notice.text()));

    const auto found = m_bindings.find(&notice);
    if (found == m_bindings.end())
        return;

    // Handlers may change the list, and the copy keeps a handler alive that ends itself while it runs.
    const QVarLengthArray<std::shared_ptr<Binding>, 8> bindings(found->second->begin(), found->second->end());
    for (const auto& binding : bindings) {
        if (binding->isBound)
            binding->callback(payload);
    }
}

} // namespace tamo
