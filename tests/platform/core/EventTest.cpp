#include "platform/core/Event.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

using namespace Tessaly::Platform;

namespace {

struct Listener : Trackable {
    std::vector<std::string>* log;
    std::string name;
    Listener(std::vector<std::string>* l, std::string n) : log(l), name(std::move(n)) {}
    void OnValue(int v) { log->push_back(name + std::to_string(v)); }
};

}  // namespace

TEST(EventTest, HandlersRunInOrderAndDuplicatesRunTwice) {
    std::vector<std::string> log;
    Listener a(&log, "a"), b(&log, "b");
    Event<int> event;
    event.Add(&a, &Listener::OnValue);
    event.Add(&b, &Listener::OnValue);
    event.Add(&a, &Listener::OnValue);
    event.Raise(1);
    EXPECT_EQ(log, (std::vector<std::string>{"a1", "b1", "a1"}));

    // Removing takes out the last occurrence; removing an absent handler does nothing.
    log.clear();
    event.Remove(&a, &Listener::OnValue);
    event.Remove(&b, &Listener::OnValue);
    event.Remove(&b, &Listener::OnValue);
    event.Raise(2);
    EXPECT_EQ(log, (std::vector<std::string>{"a2"}));
}

TEST(EventTest, HandlerMayRemoveItselfOrAddOthersDuringRaise) {
    Event<> event;
    int first = 0, second = 0, added = 0;
    EventToken self = 0;
    self = event.Add([&] {
        ++first;
        event.Remove(self);
        event.Add([&] { ++added; });
    });
    event.Add([&] { ++second; });
    event.Raise();
    // The raise walks a snapshot: the added handler waits for the next raise.
    EXPECT_EQ(first, 1);
    EXPECT_EQ(second, 1);
    EXPECT_EQ(added, 0);
    event.Raise();
    EXPECT_EQ(first, 1);
    EXPECT_EQ(second, 2);
    EXPECT_EQ(added, 1);
}

// Every way of taking a handler out, used by the first handler of a raise on a later one:
// the later one does not run in that raise, nor afterwards.
TEST(EventTest, HandlerRemovedByAnEarlierHandlerOfTheSameRaiseDoesNotRun) {
    struct Case {
        const char* how;
        std::function<void(Event<int>&, Listener&, EventToken)> remove;
        std::size_t removerRuns;  // in two raises; Clear takes the remover out too
    };
    const std::vector<Case> cases = {
        {"by token", [](Event<int>& e, Listener&, EventToken token) { e.Remove(token); }, 2},
        {"by owner and method",
         [](Event<int>& e, Listener& l, EventToken) { e.Remove(&l, &Listener::OnValue); }, 2},
        {"by owner", [](Event<int>& e, Listener& l, EventToken) { e.RemoveOwner(&l); }, 2},
        {"by Clear", [](Event<int>& e, Listener&, EventToken) { e.Clear(); }, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.how);
        std::vector<std::string> log;
        Listener victim(&log, "victim");
        Event<int> event;
        EventToken victimToken = 0;
        event.Add([&](int) {
            log.push_back("remover");
            c.remove(event, victim, victimToken);
        });
        victimToken = event.Add(&victim, &Listener::OnValue);
        event.Raise(1);
        event.Raise(2);
        EXPECT_EQ(log, std::vector<std::string>(c.removerRuns, "remover"));
    }
}

// A handler added during a raise waits for the next one, even when the raise is nested in
// another raise of the same event.
TEST(EventTest, HandlerAddedDuringARaiseRunsFromTheNextRaise) {
    Event<int> event;
    std::vector<std::string> log;
    bool added = false;
    event.Add([&](int depth) {
        log.push_back("outer" + std::to_string(depth));
        if (added) return;
        added = true;
        event.Add([&](int d) { log.push_back("late" + std::to_string(d)); });
        event.Raise(depth + 1);
    });
    event.Add([&](int depth) { log.push_back("second" + std::to_string(depth)); });
    event.Raise(0);
    // The nested raise was taken after the add: it sees the new handler; the outer does not.
    EXPECT_EQ(log, (std::vector<std::string>{"outer0", "outer1", "second1", "late1", "second0"}));
    log.clear();
    event.Raise(5);
    EXPECT_EQ(log, (std::vector<std::string>{"outer5", "second5", "late5"}));
}

// A handler that removes itself keeps what it captured until it returns; one that destroys
// the event stops the rest of the raise. (Under the address sanitizer either would show a
// use after free.)
TEST(EventTest, HandlerMayRemoveItselfOrDestroyTheEventMidRaise) {
    auto event = std::make_unique<Event<>>();
    std::vector<std::string> log;
    EventToken self = 0;
    auto text = std::make_shared<std::string>("kept");
    self = event->Add([&, text] {
        event->Remove(self);
        log.push_back(*text);
    });
    text.reset();
    event->Raise();
    EXPECT_EQ(log, std::vector<std::string>{"kept"});
    EXPECT_EQ(event->Count(), 0u);

    log.clear();
    event->Add([&] {
        log.push_back("destroyer");
        event.reset();
    });
    event->Add([&] { log.push_back("after"); });
    event->Raise();
    EXPECT_EQ(log, std::vector<std::string>{"destroyer"});
}

// A copy's handlers are its own: removing one from the copy leaves the original's.
TEST(EventTest, CopiesHaveSlotsOfTheirOwn) {
    int calls = 0;
    Event<> original;
    const EventToken token = original.Add([&] { ++calls; });
    Event<> copy = original;
    copy.Remove(token);
    copy.Raise();
    original.Raise();
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(copy.Count(), 0u);
    EXPECT_EQ(original.Count(), 1u);
}

TEST(EventTest, HandlerWhoseOwnerWasDestroyedDuringRaiseIsSkipped) {
    std::vector<std::string> log;
    auto victim = std::make_unique<Listener>(&log, "victim");
    Event<int> event;
    event.Add([&](int) { victim.reset(); });
    event.Add(victim.get(), &Listener::OnValue);
    event.Raise(3);
    EXPECT_TRUE(log.empty());
    event.Raise(4);
    EXPECT_EQ(event.Count(), 1u) << "the dead owner's handler is dropped";
}

namespace {
struct SomeInterface {
    virtual ~SomeInterface() = default;
    virtual void Anything() {}
};
// Trackable is not the first base: the object's address and its Trackable's differ.
struct Manager : SomeInterface, Trackable {
    int calls = 0;
    void OnValue(int) { ++calls; }
};
}  // namespace

TEST(EventTest, RemovingWorksWhenTrackableIsNotTheFirstBase) {
    Manager manager;
    ASSERT_NE(static_cast<void*>(&manager), static_cast<void*>(static_cast<Trackable*>(&manager)));
    Event<int> event;
    event.Add(&manager, &Manager::OnValue);
    event.Remove(&manager, &Manager::OnValue);
    event.Raise(1);
    EXPECT_EQ(manager.calls, 0);
    event.Add(&manager, &Manager::OnValue);
    event.RemoveOwner(&manager);
    event.Raise(1);
    EXPECT_EQ(manager.calls, 0);
}
