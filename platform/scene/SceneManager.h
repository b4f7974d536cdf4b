#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "platform/core/Event.h"

namespace Tessaly::Platform {

class Scene;
class SceneObject;

// An asynchronous scene load. Progress climbs over a few frames and holds at 0.9 while
// activation is not allowed; once allowed, the scene replaces the loaded ones at the end
// of a frame, progress becomes 1 and IsDone turns true.
class SceneLoadOperation {
public:
    explicit SceneLoadOperation(std::string scene) : _scene(std::move(scene)) {}

    const std::string& SceneName() const { return _scene; }
    float Progress() const { return _progress; }
    bool IsDone() const { return _done; }
    bool AllowSceneActivation() const { return _allowActivation; }
    void SetAllowSceneActivation(bool allow) { _allowActivation = allow; }

private:
    friend class SceneManager;
    std::string _scene;
    float _progress = 0.0f;
    bool _done = false;
    bool _allowActivation = true;
};

// The registry of scenes by name and the loading of them. A scene's builder fills a new
// scene with its objects. Loading a scene replaces every loaded scene; objects kept across
// loads live in a scene of their own that is never unloaded.
class SceneManager {
public:
    using Builder = std::function<void(Scene&)>;

    SceneManager();
    ~SceneManager();

    // Registers (or replaces) the builder of a scene.
    void Register(const std::string& name, Builder builder);
    bool IsRegistered(const std::string& name) const;

    // Loads `name` at the end of the current frame (a load never destroys the caller in
    // the middle of its own hook). An unregistered name is logged and ignored.
    void Load(const std::string& name);
    // Loads `name` now. Only for start-up and tests, outside any hook.
    void LoadImmediately(const std::string& name);
    // Starts an asynchronous load.
    std::shared_ptr<SceneLoadOperation> LoadAsync(const std::string& name);

    // Frames an asynchronous load needs to reach 0.9 (at least 1).
    void SetAsyncLoadFrames(int frames) { _asyncFrames = frames < 1 ? 1 : frames; }

    // The most recently loaded scene (where new root objects go); nullptr before any load.
    Scene* ActiveScene() const;
    // Loaded scenes, oldest first, without the scene of objects kept across loads.
    std::vector<Scene*> LoadedScenes() const;
    // The scene that holds the objects kept across loads.
    Scene& PersistentScene() { return *_persistent; }

    // Moves a root object (or the root of the given object) into the persistent scene.
    void KeepAcrossLoads(SceneObject* object);
    // Root objects kept across loads.
    std::vector<SceneObject*> PersistentObjects() const;
    // Root objects of every loaded scene, the persistent ones included.
    std::vector<SceneObject*> AllRootObjects() const;

    // Raised after a scene's objects were created and enabled (before their start hooks).
    Event<Scene&> SceneLoaded;
    // Raised after a scene's objects were destroyed.
    Event<const std::string&> SceneUnloaded;

    // Called by the engine at the end of each frame.
    void EndOfFrame();
    // Destroys every scene and object without raising the scene events; the engine calls
    // it when it shuts down.
    void UnloadEverything();

private:
    void ReplaceLoadedScenes(const std::string& name);
    void DestroyScene(std::unique_ptr<Scene> scene);

    std::map<std::string, Builder> _builders;
    std::vector<std::unique_ptr<Scene>> _loaded;
    std::unique_ptr<Scene> _persistent;
    std::vector<std::string> _pendingLoads;
    std::vector<std::shared_ptr<SceneLoadOperation>> _asyncLoads;
    int _asyncFrames = 3;
};

}  // namespace Tessaly::Platform
