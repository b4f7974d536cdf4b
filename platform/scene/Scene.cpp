/*
 * Puts root objects into a scene; ownership and scene pointers are settled before RefreshActive,
 * so hooks that run there find the object already in place.
 */
#include "platform/scene/Scene.h"

#include "platform/scene/SceneObject.h"

namespace Tessaly::Platform {

Scene::~Scene() = default;

SceneObject* Scene::CreateObject(std::string name) {
    return AddRoot(std::make_unique<SceneObject>(std::move(name)));
}

SceneObject* Scene::AddRoot(std::unique_ptr<SceneObject> object) {
    SceneObject* raw = object.get();
    raw->_parent = nullptr;
    _roots.push_back(std::move(object));
    raw->SetSceneRecursive(this);
    raw->RefreshActive();
    return raw;
}

}  // namespace Tessaly::Platform
