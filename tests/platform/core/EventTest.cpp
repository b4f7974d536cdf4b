#include "platform/core/Event.h"

#include <gtest/gtest.h>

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
