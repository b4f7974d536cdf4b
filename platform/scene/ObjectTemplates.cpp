/*
 * Keeps named builder functions in one shared map and makes objects from them. Build runs the
 * builder on a detached root, and the Instantiate forms then hand the result to the active scene
 * or to a parent, which is when hooks can run. An unknown name gives null from each of them.
 */
#include "platform/scene/ObjectTemplates.h"

#include "platform/core/Log.h"
#include "platform/scene/Scene.h"
#include "platform/scene/SceneManager.h"
#include "platform/scene/SceneObject.h"
#include "platform/time/Engine.h"

namespace Tessaly::Platform {
namespace {

std::map<std::string, ObjectTemplates::Builder>& Registry() {
    // Constructed on first use, so a Register call from another file's static initialiser finds it
    // ready.
    static std::map<std::string, ObjectTemplates::Builder> registry;
    return registry;
}

}  // namespace

void ObjectTemplates::Register(const std::string& name, Builder builder) { Registry()[name] = std::move(builder); }

bool ObjectTemplates::Has(const std::string& name) { return Registry().count(name) > 0; }

void ObjectTemplates::Unregister(const std::string& name) { Registry().erase(name); }

void ObjectTemplates::Clear() { Registry().clear(); }

// The map keeps its keys sorted, so the names come out in that order, not in order of
// registration.
std::vector<std::string> ObjectTemplates::Names() {
    std::vector<std::string> names;
    for (auto& [name, builder] : Registry()) names.push_back(name);
    return names;
}

std::unique_ptr<SceneObject> ObjectTemplates::Build(const std::string& name) {
    auto it = Registry().find(name);
    if (it == Registry().end()) {
        Log::Error("[ObjectTemplates] - Instantiate: unknown template (Name: {0})", name);
        return nullptr;
    }
    auto root = std::make_unique<SceneObject>(name + "(Clone)");
    // The root has no scene yet, so RefreshActive keeps it inactive and the behaviours attached
    // here wait.
    it->second(*root);
    return root;
}

SceneObject* ObjectTemplates::Instantiate(const std::string& name) {
    auto instance = Build(name);
    if (!instance) return nullptr;
    return Engine::Current().Scenes().ActiveScene()->AddRoot(std::move(instance));
}

SceneObject* ObjectTemplates::Instantiate(const std::string& name, Vec3 position) {
    auto instance = Build(name);
    if (!instance) return nullptr;
    // Set before attaching, so create hooks already see the position.
    instance->GetTransform().SetLocalPosition(position);
    return Engine::Current().Scenes().ActiveScene()->AddRoot(std::move(instance));
}

SceneObject* ObjectTemplates::Instantiate(const std::string& name, SceneObject* parent) {
    if (!parent) return Instantiate(name);
    auto instance = Build(name);
    if (!instance) return nullptr;
    return parent->AddChild(std::move(instance));
}

}  // namespace Tessaly::Platform
