/*
 * Checks the order and bookkeeping of Tovi::Multicast: handlers run in the order they subscribed,
 * and Subscribe returns the handle that Unsubscribe needs to remove one. A second test subscribes
 * from several threads at once and counts what is left.
 */
#include "Tovi/core/Multicast.h"

#include <gtest/gtest.h>

#include <atomic>
#include <string>
#include <thread>
#include <vector>

namespace tovitest {
namespace {

TEST(Multicast, CallsInSubscriptionOrderAndForgetsUnsubscribed) {
    Tovi::Multicast<bool> event;
    std::vector<std::string> calls;
    event.Subscribe([&](bool v) { calls.push_back(std::string("a") + (v ? "1" : "0")); });
    const auto b = event.Subscribe([&](bool) { calls.push_back("b"); });
    event.Subscribe([&](bool) { calls.push_back("c"); });
    event.Invoke(true);
    event.Unsubscribe(b);
    event.Invoke(false);
    EXPECT_EQ(calls, (std::vector<std::string>{"a1", "b", "c", "a0", "c"}));
}

TEST(Multicast, SubscriptionsFromManyThreadsAllArrive) {
    Tovi::Multicast<> event;
    std::atomic<int> calls = 0;
    std::vector<std::thread> threads;
    for (int t = 0; t < 8; ++t)
        threads.emplace_back([&] {
            for (int i = 0; i < 100; ++i) {
                event.Subscribe([&] { ++calls; });
                // The inner Subscribe gives the handle that is removed at once, so this pair adds
                // nothing to the count and 8 threads × 100 rounds leave 800 handlers.
                event.Unsubscribe(event.Subscribe([] {}));
            }
        });
    for (auto& thread : threads) thread.join();
    EXPECT_EQ(event.count(), 800);
    event.Invoke();
    EXPECT_EQ(calls, 800);
}

}  // namespace
}  // namespace tovitest
