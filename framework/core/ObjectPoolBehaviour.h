#pragma once

#include <vector>

#include "framework/core/KEventHandler.h"
#include "framework/core/ObjectPoolData.h"
#include "platform/core/Event.h"
#include "platform/core/Lifetime.h"
#include "platform/scene/Behaviour.h"

namespace Tessaly::Platform {
class SceneObject;
}

namespace Tessaly::Swishvale::ObjectPool {

// Raised with the pool as sender and the copy it has just made.
using PoolExpandedEventHandler = Platform::Event<Core::KEventSender, Platform::SceneObject&>;

// Base of the game's object pools. When created it makes `amountToPool` inactive copies of
// its template at the root of its own scene, so they live and die with the pool's scene.
// An object is free while it is inactive in the hierarchy (its own flag or a parent's is
// off) and in use while active: giving one back means deactivating it. The pool never
// destroys its objects and never shrinks.
class ObjectPoolBehaviour : public Platform::Behaviour {
public:
    explicit ObjectPoolBehaviour(ObjectPoolData data) : _data(std::move(data)) {}

    PoolExpandedEventHandler PoolExpandedEvent;

    // The first free object in creation order, else (when growth is allowed) a new copy,
    // else nullptr: callers must handle a missing object. The object comes back inactive;
    // the caller or OnGetObject places and activates it. Two calls with no activation in
    // between give the same object.
    Platform::SceneObject* GetObject();

    // Every object of the pool, free or in use, in creation order (objects that someone
    // else destroyed are left out).
    std::vector<Platform::SceneObject*> PooledObjects() const;

    const ObjectPoolData& Data() const { return _data; }

protected:
    // Fills the pool, then calls OnCreatePool.
    void OnCreate() final;

    // After the initial copies are made.
    virtual void OnCreatePool() = 0;
    // With every object about to be handed out, before GetObject returns it.
    virtual void OnGetObject(Platform::SceneObject& pooledObject) = 0;

private:
    // A copy of the template at the root of the pool's scene, deactivated; nullptr (with
    // the templates' own log line) for an unknown template.
    Platform::SceneObject* MakeCopy();

    ObjectPoolData _data;
    std::vector<Platform::Weak<Platform::SceneObject>> _pooledObjects;
};

}  // namespace Tessaly::Swishvale::ObjectPool
