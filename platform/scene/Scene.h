#pragma once

#include <memory>
#include <string>
#include <vector>

#include "platform/scene/SceneObject.h"

namespace Tessaly::Platform {

// A loaded scene: a name and the root objects it owns.
class Scene {
public:
    explicit Scene(std::string name) : _name(std::move(name)) {}
    ~Scene();
    Scene(const Scene&) = delete;
    Scene& operator=(const Scene&) = delete;

    const std::string& Name() const { return _name; }
    const std::vector<std::unique_ptr<SceneObject>>& Roots() const { return _roots; }
    std::size_t RootCount() const { return _roots.size(); }

    // Makes a root object of this scene (active, at the origin).
    SceneObject* CreateObject(std::string name);
    // Adopts a detached object as a root of this scene.
    SceneObject* AddRoot(std::unique_ptr<SceneObject> object);

private:
    friend class SceneObject;
    friend class SceneManager;

    std::string _name;
    std::vector<std::unique_ptr<SceneObject>> _roots;
    // While a scene's builder runs, its objects wait: they are enabled together afterwards,
    // so every create hook of the scene can find every other object of it.
    bool _building = false;
};

}  // namespace Tessaly::Platform
