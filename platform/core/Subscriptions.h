#pragma once

#include <concepts>
#include <cstddef>
#include <functional>
#include <memory>
#include <utility>
#include <vector>

#include "platform/core/Event.h"
#include "platform/core/Lifetime.h"

namespace Tessaly::Platform {

// Every listener one subscriber has added, each remembering its event weakly. The rule for
// the whole game: a subscriber keeps one Subscriptions member, adds through it, and calls
// Clear where it stops listening (de-init, hide, unregister); the destructor clears too.
// There is no hand-written Remove: a publisher gone first is simply skipped by Clear.
//
//     _subscriptions.Add(box->OnBoxOpenedEvent, this, &BoxView::OnBoxOpened);   // OnRegister
//     _subscriptions.Clear();                                                  // OnUnRegister
//
// Handlers are owned by `owner` as with Event::Add, so a handler of a destroyed owner never
// runs even before Clear. Clearing during a raise follows the event's rules: a cleared
// handler whose turn has not come does not run. Main thread only.
class Subscriptions {
public:
    Subscriptions() = default;
    ~Subscriptions() { Clear(); }
    Subscriptions(const Subscriptions&) = delete;
    Subscriptions& operator=(const Subscriptions&) = delete;

    // A member function of `owner` (or of one of its bases) as the handler.
    template <typename... Args, typename TOwner, typename T, typename R>
    requires std::derived_from<TOwner, T>
    void Add(Event<Args...>& event, TOwner* owner, R (T::*method)(Args...)) {
        Remember(event, event.Add(static_cast<T*>(owner), method));
    }

    // A callable as the handler, skipped once `owner` is destroyed.
    template <typename... Args, typename F>
    requires std::invocable<F&, Args...>
    void Add(Event<Args...>& event, const Trackable* owner, F&& handler) {
        Remember(event, event.Add(owner, typename Event<Args...>::Handler(std::forward<F>(handler))));
    }

    // Removes every handler added through this object from the events that still exist.
    void Clear() {
        // Taken out first: a removal may run code that adds again through this object.
        std::vector<std::function<void()>> removes = std::move(_removes);
        _removes.clear();
        for (const auto& remove : removes) remove();
    }

    bool Empty() const { return _removes.empty(); }
    std::size_t Count() const { return _removes.size(); }

private:
    template <typename... Args>
    void Remember(Event<Args...>& event, EventToken token) {
        _removes.push_back([handle = event.Handle(), token] {
            if (auto self = handle.lock(); self && *self) (*self)->Remove(token);
        });
    }

    std::vector<std::function<void()>> _removes;
};

}  // namespace Tessaly::Platform
