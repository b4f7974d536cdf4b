#pragma once

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "platform/core/Lifetime.h"

namespace Tessaly::Platform {

// Identifies one subscription so it can be removed later.
using EventToken = std::uint64_t;

// A multicast event. Handlers run in the order they were added; the same handler may be
// added twice and then runs twice. A handler whose owner has been destroyed is skipped and
// dropped.
//
// While the event is being raised, handlers may add and remove handlers, destroy objects,
// raise the event again or destroy the event itself. The rules, for one raise:
//   - a handler added during the raise does not run in it; it runs from the next raise on;
//   - a handler removed during the raise (by token, by owner and method, by owner, by Clear,
//     or by the event's destruction) before its turn does not run: removing a handler means
//     it is not called again, whatever raise is under way;
//   - a handler whose owner is destroyed before its turn does not run;
//   - a handler that removes itself finishes its own run (what it captured stays alive until
//     it returns).
// Raising takes a snapshot of pointers to the slots, so no handler or name is copied.
//
// A subscriber does not call Add and Remove itself: it keeps one Subscriptions object
// (Subscriptions.h), which adds for it and removes everything it added on Clear.
template <typename... Args>
class Event {
public:
    using Handler = std::function<void(Args...)>;

    Event() = default;
    // A copy has the same handlers under the same tokens, as slots of its own: removing one
    // from the copy leaves the original alone.
    Event(const Event& other) : _nextToken(other._nextToken) { CopySlots(other); }
    Event& operator=(const Event& other) {
        if (this == &other) return *this;
        Clear();
        _nextToken = other._nextToken;
        CopySlots(other);
        return *this;
    }
    // A move takes the handlers with it, and the subscriptions that remember them follow.
    Event(Event&& other) noexcept
        : _slots(std::move(other._slots)), _nextToken(other._nextToken), _self(std::move(other._self)) {
        other._slots.clear();
        if (_self) *_self = this;
    }
    Event& operator=(Event&& other) noexcept {
        if (this == &other) return *this;
        Clear();
        _slots = std::move(other._slots);
        other._slots.clear();
        _nextToken = other._nextToken;
        _self = std::move(other._self);
        if (_self) *_self = this;
        return *this;
    }
    // Handlers still waiting in a raise under way do not run once the event is gone.
    ~Event() {
        Clear();
        if (_self) *_self = nullptr;
    }

    // A handle that reads as this event while it exists (also after a move); Subscriptions
    // keeps it to remove its handlers without keeping the event alive.
    std::weak_ptr<Event*> Handle() {
        if (!_self) _self = std::make_shared<Event*>(this);
        return _self;
    }

    // Adds a free handler; remove it with the token.
    EventToken Add(Handler handler) { return Push(WeakAny{}, {}, std::move(handler)); }

    // Adds a handler owned by `owner`; it is skipped once the owner is destroyed.
    EventToken Add(const Trackable* owner, Handler handler) {
        return Push(WeakAny{owner}, {}, std::move(handler));
    }

    // Adds a member function of `owner` as the handler. The pair (owner, method) is the
    // handler's identity, so Remove(owner, method) takes it out again.
    template <typename T, typename R>
    EventToken Add(T* owner, R (T::*method)(Args...)) {
        return Push(WeakAny{owner}, MethodKey(method), [owner, method](Args... args) {
            (owner->*method)(std::forward<Args>(args)...);
        });
    }

    // Removes the subscription with this token; an unknown token does nothing.
    void Remove(EventToken token) {
        auto it =
            std::find_if(_slots.begin(), _slots.end(), [&](const SlotPtr& s) { return s->token == token; });
        if (it != _slots.end()) Erase(it);
    }

    // Removes the last subscription of (owner, method); absent does nothing.
    template <typename T, typename R>
    void Remove(T* owner, R (T::*method)(Args...)) {
        std::string key = MethodKey(method);
        const void* identity = Identity(owner);
        for (auto it = _slots.rbegin(); it != _slots.rend(); ++it) {
            if ((*it)->owner.Address() == identity && (*it)->method == key) {
                Erase(std::next(it).base());
                return;
            }
        }
    }

    // Removes every subscription owned by `owner`.
    void RemoveOwner(const Trackable* owner) {
        const void* identity = Identity(owner);
        std::erase_if(_slots, [&](const SlotPtr& s) {
            if (s->owner.Address() != identity) return false;
            s->removed = true;
            return true;
        });
    }

    void Clear() {
        for (const SlotPtr& slot : _slots) slot->removed = true;
        _slots.clear();
    }

    bool HasHandlers() const {
        return std::any_of(_slots.begin(), _slots.end(), [](const SlotPtr& s) { return s->Live(); });
    }
    std::size_t Count() const { return _slots.size(); }

    void Raise(Args... args) {
        std::erase_if(_slots, [](const SlotPtr& s) { return !s->Live(); });
        // Shared, so a slot removed by a handler stays alive until this raise is done with it.
        const std::vector<SlotPtr> snapshot = _slots;
        for (const SlotPtr& slot : snapshot) {
            if (!slot->Live()) continue;  // removed, or its owner destroyed, by an earlier handler
            slot->handler(args...);
        }
    }

private:
    struct Slot {
        EventToken token;
        WeakAny owner;
        std::string method;
        Handler handler;
        bool removed = false;
        bool Live() const { return !removed && (!owner.IsSet() || owner.IsAlive()); }
    };
    using SlotPtr = std::shared_ptr<Slot>;

    // An owner is known by its Trackable part: with several bases, the object's own address
    // and that of its Trackable base differ, and only the latter is stored.
    static const void* Identity(const Trackable* owner) { return owner; }

    template <typename M>
    static std::string MethodKey(M method) {
        std::string key(sizeof(M), '\0');
        std::memcpy(key.data(), &method, sizeof(M));
        return key;
    }

    EventToken Push(WeakAny owner, std::string method, Handler handler) {
        EventToken token = ++_nextToken;
        _slots.push_back(
            std::make_shared<Slot>(Slot{token, std::move(owner), std::move(method), std::move(handler)}));
        return token;
    }

    void Erase(typename std::vector<SlotPtr>::iterator it) {
        (*it)->removed = true;
        _slots.erase(it);
    }

    void CopySlots(const Event& other) {
        for (const SlotPtr& slot : other._slots) _slots.push_back(std::make_shared<Slot>(*slot));
    }

    std::vector<SlotPtr> _slots;
    EventToken _nextToken = 0;
    std::shared_ptr<Event*> _self;
};

}  // namespace Tessaly::Platform
