#pragma once

#include <concepts>
#include <memory>

namespace Tessaly::Platform {

// Anything that delayed work may refer to derives from Trackable. It hands out weak
// references that turn empty the moment the object is destroyed, so a delayed call,
// tween, routine or event handler that outlives its target is skipped, never run on
// freed memory. Copies get a fresh identity: a copy is a different object.
class Trackable {
public:
    Trackable() : _alive(std::make_shared<char>(0)) {}
    Trackable(const Trackable&) : Trackable() {}
    Trackable& operator=(const Trackable&) { return *this; }
    virtual ~Trackable() = default;

    // The control block shared by every weak reference to this object.
    std::weak_ptr<const void> LifeToken() const { return _alive; }

private:
    std::shared_ptr<char> _alive;
};

// A weak reference to a Trackable of type T, or to an interface T of a Trackable object (made
// from the object's own type, so the object's life is known). Get() answers nullptr once the
// target is gone.
template <typename T>
class Weak {
public:
    Weak() = default;
    // T must be Trackable here (checked where the constructor is compiled, so headers may
    // use it with types they only declare); an interface reference is made from the object.
    Weak(T* target) : _target(target) {
        if (target) _token = static_cast<const Trackable*>(target)->LifeToken();
    }
    template <typename U>
    requires(!std::same_as<U, T> && std::derived_from<U, T> && std::derived_from<U, Trackable>)
    Weak(U* target) : _target(target) {
        if (target) _token = static_cast<const Trackable*>(target)->LifeToken();
    }

    T* Get() const { return _token.expired() ? nullptr : _target; }
    bool IsAlive() const { return _target != nullptr && !_token.expired(); }
    explicit operator bool() const { return IsAlive(); }
    T* operator->() const { return Get(); }
    // The address the reference was made from, alive or not; for identity only.
    const void* Address() const { return _target; }
    // The target's life, shared with every other reference to it.
    const std::weak_ptr<const void>& Token() const { return _token; }

private:
    T* _target = nullptr;
    std::weak_ptr<const void> _token;
};

// An untyped weak reference: only tells whether the target still lives.
class WeakAny {
public:
    WeakAny() = default;
    WeakAny(const Trackable* target) : _address(target) {
        if (target) _token = target->LifeToken();
    }
    template <typename T>
    WeakAny(const Weak<T>& weak) : _address(weak.Address()), _token(weak.Token()) {}

    bool IsAlive() const { return _address != nullptr && !_token.expired(); }
    bool IsSet() const { return _address != nullptr; }
    const void* Address() const { return _address; }

private:
    const void* _address = nullptr;
    std::weak_ptr<const void> _token;
};

}  // namespace Tessaly::Platform
