/*
 * Exercises the bookkeeping that lets a listener drop, in one call, the event handlers it added.
 * The listener holds the subscriptions as a member and adds handlers through it to a publisher's
 * events; the tests then raise those events before and after a Clear, or after one side has been
 * destroyed or moved. What ran is read from the listener's own list, and what is still attached
 * from the event's Count.
 */
#include "platform/core/Subscriptions.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <utility>
#include <vector>

using namespace Tessaly::Platform;

namespace {

struct Publisher {
    Event<int> OnValue;
    Event<const std::string&> OnName;
};

struct BaseListener : Trackable {
    std::vector<std::string> heard;
    void OnBaseValue(int v) { heard.push_back("base" + std::to_string(v)); }
};

// The subscriptions member is destroyed before the BaseListener part, so its clean-up runs while
// the Trackable base and the heard list still exist.
struct Listener : BaseListener {
    Subscriptions subscriptions;
    void OnValue(int v) { heard.push_back("value" + std::to_string(v)); }
    void OnName(const std::string& name) { heard.push_back(name); }
};

}  // namespace

TEST(SubscriptionsTest, ClearRemovesEveryHandlerItAddedAndNoOther) {
    Publisher publisher;
    Listener listener;
    Listener other;
    listener.subscriptions.Add(publisher.OnValue, &listener, &Listener::OnValue);
    listener.subscriptions.Add(publisher.OnValue, &listener, &BaseListener::OnBaseValue);
    listener.subscriptions.Add(publisher.OnName, &listener, [&listener](const std::string& n) {
        listener.heard.push_back("lambda " + n);
    });
    // Same event and same method as the listener's first handler, differing only in owner. Hearing
    // "value2" after the Clear shows that the removal is not by method alone.
    other.subscriptions.Add(publisher.OnValue, &other, &Listener::OnValue);
    EXPECT_EQ(listener.subscriptions.Count(), 3u);

    publisher.OnValue.Raise(1);
    publisher.OnName.Raise("ann");
    listener.subscriptions.Clear();
    publisher.OnValue.Raise(2);
    publisher.OnName.Raise("bob");

    EXPECT_EQ(listener.heard, (std::vector<std::string>{"value1", "base1", "lambda ann"}));
    EXPECT_EQ(other.heard, (std::vector<std::string>{"value1", "value2"}));
    EXPECT_TRUE(listener.subscriptions.Empty());
    EXPECT_EQ(publisher.OnName.Count(), 0u);
}

TEST(SubscriptionsTest, APublisherGoneFirstIsSkippedAndAMovedEventIsFollowed) {
    Listener listener;
    auto gone = std::make_unique<Publisher>();
    listener.subscriptions.Add(gone->OnValue, &listener, &Listener::OnValue);
    gone.reset();

    Publisher first;
    listener.subscriptions.Add(first.OnValue, &listener, &Listener::OnValue);
    Publisher moved{std::move(first)};
    moved.OnValue.Raise(3);
    listener.subscriptions.Clear();  // the gone publisher is skipped, the moved one cleared
    moved.OnValue.Raise(4);

    EXPECT_EQ(listener.heard, (std::vector<std::string>{"value3"}));
    EXPECT_EQ(moved.OnValue.Count(), 0u);
}

TEST(SubscriptionsTest, TheDestructorClearsAndClearingDuringARaiseStopsLaterHandlers) {
    Publisher publisher;
    {
        Listener shortLived;
        shortLived.subscriptions.Add(publisher.OnValue, &shortLived, &Listener::OnValue);
    }
    // Count is read with no raise in between, so the handler was taken out by the listener's
    // destruction and not by a raise that found its owner dead.
    EXPECT_EQ(publisher.OnValue.Count(), 0u);

    Listener listener;
    listener.subscriptions.Add(publisher.OnValue, &listener, [&listener](int) {
        listener.heard.push_back("first");
        listener.subscriptions.Clear();
    });
    // Already attached when the raise starts, yet "value5" is not heard, because the handler
    // before it clears both.
    listener.subscriptions.Add(publisher.OnValue, &listener, &Listener::OnValue);
    publisher.OnValue.Raise(5);
    EXPECT_EQ(listener.heard, (std::vector<std::string>{"first"}));
}
