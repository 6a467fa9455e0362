/*
 * Pins down the delivery rules of EventBus: the order of handlers, nested raising, changes to the
 * subscriptions during a delivery, and lifetimes. Handlers append marks to one shared string, so a
 * single comparison shows both which of them ran and in what order.
 */
#include "core/EventBus.h"

#include <gmock/gmock.h>

#include <string>

namespace tamo {
namespace {

struct Word {
    std::string text;
};
constexpr Notice<Word> SAID{"said"};
constexpr Notice<> NODDED{"nodded"};

class EventBusTest : public testing::Test {
protected:
    auto writes(const char* mark)
    {
        return [this, mark] { trace += mark; };
    }

    EventBus bus;
    std::string trace;
    // Declared last and therefore destroyed first, while the bus and the trace that the handlers
    // write to still exist.
    Subscriptions subscriptions;
};

TEST_F(EventBusTest, RunsHandlersByPriorityThenInTheOrderOfSubscription)
{
    // Subscribed in the order c, a, d, b. The two of high priority come first in their own order,
    // then the other two, which gives "abcd".
    subscriptions += bus.subscribe(SAID, writes("c"));
    subscriptions += bus.subscribe(SAID, writes("a"), EventBus::Priority::High);
    subscriptions += bus.subscribe(SAID, [this](const Word& word) { trace += word.text; });
    subscriptions += bus.subscribe(SAID, writes("b"), EventBus::Priority::High);

    // Nobody listens to this notice, so it must leave no mark in the trace.
    bus.raise(NODDED);
    bus.raise(SAID, {.text = "d"});

    EXPECT_EQ(trace, "abcd");
}

TEST_F(EventBusTest, DeliversANestedNoticeCompletelyInsideItsRaiser)
{
    subscriptions += bus.subscribe(SAID, [this](const Word& word) {
        trace += "(" + word.text;
        if (word.text == "outer")
            bus.raise(SAID, {.text = "inner"});
        trace += ")";
    });
    subscriptions += bus.subscribe(SAID, [this](const Word& word) { trace += "+" + word.text; });

    bus.raise(SAID, {.text = "outer"});

    // The inner notice reaches both handlers before the first one writes its closing bracket. Only
    // then does the second handler hear "outer".
    EXPECT_EQ(trace, "(outer(inner)+inner)+outer");
}

TEST_F(EventBusTest, AHandlerSubscribedDuringADeliveryTakesItsPlaceFromTheNext)
{
    Subscription first = bus.subscribe(NODDED, [&] {
        trace += "1";
        subscriptions += bus.subscribe(NODDED, writes("H"), EventBus::Priority::High);
        subscriptions += bus.subscribe(NODDED, writes("3"));
        // The handler cancels its own subscription while it runs, and must still be able to finish
        // and write "!".
        first.cancel();
        trace += "!";
    });
    subscriptions += bus.subscribe(NODDED, writes("2"));

    bus.raise(NODDED);
    // Neither new handler joins the delivery under way, not even the one of high priority. In the
    // next, H comes first, 3 comes after 2, and the cancelled 1 is gone.
    EXPECT_EQ(std::exchange(trace, {}), "1!2");
    bus.raise(NODDED);
    EXPECT_EQ(trace, "H23");
}

TEST_F(EventBusTest, ASubscriberDestroyedDuringADeliveryIsNotCalled)
{
    struct Subscriber {
        void hear() { *trace += "dead"; }
        std::string* trace;
        Subscription subscription;
    };
    auto subscriber = std::make_unique<Subscriber>(Subscriber{&trace});
    subscriptions += bus.subscribe(NODDED, [&] { subscriber.reset(); });
    // The subscription lives in the subscriber, so it ends with it. The handler before this one
    // destroys both, and a call after that would use a dead object.
    subscriber->subscription = bus.subscribe(NODDED, subscriber.get(), &Subscriber::hear);
    subscriptions += bus.subscribe(NODDED, writes("last"));

    bus.raise(NODDED);

    EXPECT_EQ(trace, "last");
}

TEST_F(EventBusTest, ASubscriptionMayOutliveItsBus)
{
    auto shortLived = std::make_unique<EventBus>();
    Subscription subscription = shortLived->subscribe(NODDED, writes("once"));
    shortLived->raise(NODDED);

    shortLived.reset();
    // Cancelling must cope with a bus that no longer exists.
    subscription.cancel();

    EXPECT_EQ(trace, "once");
}

} // namespace
} // namespace tamo
