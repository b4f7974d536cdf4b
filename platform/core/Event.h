#pragma once

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "platform/core/Lifetime.h"

namespace Tessaly::Platform {

// Identifies one subscription so it can be removed later.
using EventToken = std::uint64_t;

// A multicast event. Handlers run in the order they were added; the same handler may be
// added twice and then runs twice. Raising walks a snapshot of the handlers, so a handler
// may add or remove handlers, or destroy its own object, while the event is being raised.
// A handler whose owner has been destroyed is skipped and dropped.
template <typename... Args>
class Event {
public:
    using Handler = std::function<void(Args...)>;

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
        auto it = std::find_if(_slots.begin(), _slots.end(), [&](const Slot& s) { return s.token == token; });
        if (it != _slots.end()) _slots.erase(it);
    }

    // Removes the last subscription of (owner, method); absent does nothing.
    template <typename T, typename R>
    void Remove(T* owner, R (T::*method)(Args...)) {
        std::string key = MethodKey(method);
        const void* identity = Identity(owner);
        for (auto it = _slots.rbegin(); it != _slots.rend(); ++it) {
            if (it->owner.Address() == identity && it->method == key) {
                _slots.erase(std::next(it).base());
                return;
            }
        }
    }

    // Removes every subscription owned by `owner`.
    void RemoveOwner(const Trackable* owner) {
        const void* identity = Identity(owner);
        std::erase_if(_slots, [&](const Slot& s) { return s.owner.Address() == identity; });
    }

    void Clear() { _slots.clear(); }

    bool HasHandlers() const {
        return std::any_of(_slots.begin(), _slots.end(), [](const Slot& s) { return s.Live(); });
    }
    std::size_t Count() const { return _slots.size(); }

    void Raise(Args... args) {
        std::erase_if(_slots, [](const Slot& s) { return !s.Live(); });
        std::vector<Slot> snapshot = _slots;
        for (const Slot& slot : snapshot) {
            if (!slot.Live()) continue;  // destroyed by an earlier handler of this raise
            slot.handler(args...);
        }
    }

private:
    struct Slot {
        EventToken token;
        WeakAny owner;
        std::string method;
        Handler handler;
        bool Live() const { return !owner.IsSet() || owner.IsAlive(); }
    };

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
        _slots.push_back(Slot{token, std::move(owner), std::move(method), std::move(handler)});
        return token;
    }

    std::vector<Slot> _slots;
    EventToken _nextToken = 0;
};

}  // namespace Tessaly::Platform
