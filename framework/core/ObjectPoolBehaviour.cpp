/*
 * Fills a pool with inactive scene objects on creation, then hands out the first free one on
 * request, adding a copy when none is free and growth is allowed. The scene holds the copies and
 * the pool keeps only weak handles to them, in creation order.
 */
#include "framework/core/ObjectPoolBehaviour.h"

#include "platform/scene/ObjectTemplates.h"
#include "platform/scene/Scene.h"
#include "platform/scene/SceneManager.h"
#include "platform/scene/SceneObject.h"
#include "platform/time/Engine.h"

namespace Tessaly::Swishvale::ObjectPool {

void ObjectPoolBehaviour::OnCreate() {
    _pooledObjects.clear();
    for (std::int32_t i = 0; i < _data.amountToPool; ++i) {
        // A template that cannot be built adds no entry, so the pool may start with fewer than
        // `amountToPool` objects.
        if (Platform::SceneObject* copy = MakeCopy()) _pooledObjects.emplace_back(copy);
    }
    OnCreatePool();
}

Platform::SceneObject* ObjectPoolBehaviour::MakeCopy() {
    std::unique_ptr<Platform::SceneObject> instance = Platform::ObjectTemplates::Build(_data.objectToPool);
    if (!instance) return nullptr;
    Platform::Scene* scene = Object().GetScene();
    if (scene == nullptr) scene = Platform::Engine::Current().Scenes().ActiveScene();
    Platform::SceneObject* copy = scene->AddRoot(std::move(instance));
    copy->SetActive(false);
    return copy;
}

Platform::SceneObject* ObjectPoolBehaviour::GetObject() {
    // Dropping dead handles first is what lets the loop below use Get() without a null test.
    std::erase_if(_pooledObjects,
                  [](const Platform::Weak<Platform::SceneObject>& o) { return !o.IsAlive(); });
    for (const auto& pooled : _pooledObjects) {
        Platform::SceneObject* object = pooled.Get();
        // An object waiting to be destroyed is still alive and may be inactive, so it needs its
        // own test.
        if (object->IsPendingDestroy() || object->ActiveInHierarchy()) continue;
        OnGetObject(*object);
        return object;
    }
    if (!_data.shouldExpand) return nullptr;

    Platform::SceneObject* copy = MakeCopy();
    if (copy == nullptr) return nullptr;
    _pooledObjects.emplace_back(copy);
    // The hook runs before the event, so subscribers see the copy as OnGetObject left it.
    OnGetObject(*copy);
    PoolExpandedEvent.Raise(this, *copy);
    return copy;
}

std::vector<Platform::SceneObject*> ObjectPoolBehaviour::PooledObjects() const {
    std::vector<Platform::SceneObject*> objects;
    for (const auto& pooled : _pooledObjects)
        if (Platform::SceneObject* object = pooled.Get()) objects.push_back(object);
    return objects;
}

}  // namespace Tessaly::Swishvale::ObjectPool
