#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "platform/scene/Math.h"

namespace Tessaly::Platform {

class SceneObject;

// Object templates: C++ builders registered by name that make a subtree and wire its scene
// references. An instance is built detached and then attached, so every behaviour of the
// subtree is created before any of them runs its create hook.
class ObjectTemplates {
public:
    using Builder = std::function<void(SceneObject& root)>;

    static void Register(const std::string& name, Builder builder);
    static bool Has(const std::string& name);
    static void Unregister(const std::string& name);
    static void Clear();
    static std::vector<std::string> Names();

    // Builds `name` as a root of the active scene at the origin; nullptr (and a log line)
    // for an unknown name. The instance is named "<name>(Clone)".
    static SceneObject* Instantiate(const std::string& name);
    static SceneObject* Instantiate(const std::string& name, Vec3 position);
    // Builds `name` as the last child of `parent`.
    static SceneObject* Instantiate(const std::string& name, SceneObject* parent);
    // Builds a detached instance (no hooks run until it is attached).
    static std::unique_ptr<SceneObject> Build(const std::string& name);
};

}  // namespace Tessaly::Platform
