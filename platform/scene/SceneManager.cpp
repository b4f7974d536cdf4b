/*
 * Holds the loaded scenes and one persistent scene, and swaps the loaded ones on request. Load and
 * LoadAsync only queue; EndOfFrame carries the requests out through ReplaceLoadedScenes, which
 * destroys the old scenes, builds the new one, enables its roots and then raises SceneLoaded. The
 * persistent scene takes no part in that swap and is emptied only by UnloadEverything.
 */
#include "platform/scene/SceneManager.h"

#include <algorithm>

#include "platform/core/Log.h"
#include "platform/scene/Scene.h"
#include "platform/scene/SceneObject.h"

namespace Tessaly::Platform {

namespace {
constexpr float ASYNC_HOLD_PROGRESS = 0.9f;
}

SceneManager::SceneManager() : _persistent(std::make_unique<Scene>("KeepAcrossLoads")) {
    // The engine starts with one empty scene, so objects can be made before any load.
    _loaded.push_back(std::make_unique<Scene>("Untitled"));
}

SceneManager::~SceneManager() = default;

void SceneManager::Register(const std::string& name, Builder builder) { _builders[name] = std::move(builder); }

bool SceneManager::IsRegistered(const std::string& name) const { return _builders.count(name) > 0; }

// The name is checked at request time, and since builders are replaced but not removed, the later
// lookup with at() finds it.
void SceneManager::Load(const std::string& name) {
    if (!IsRegistered(name)) {
        Log::Error("[SceneManager] - Load: unknown scene (Scene: {0})", name);
        return;
    }
    _pendingLoads.push_back(name);
}

void SceneManager::LoadImmediately(const std::string& name) {
    if (!IsRegistered(name)) {
        Log::Error("[SceneManager] - Load: unknown scene (Scene: {0})", name);
        return;
    }
    ReplaceLoadedScenes(name);
}

std::shared_ptr<SceneLoadOperation> SceneManager::LoadAsync(const std::string& name) {
    auto operation = std::make_shared<SceneLoadOperation>(name);
    if (!IsRegistered(name)) {
        Log::Error("[SceneManager] - LoadAsync: unknown scene (Scene: {0})", name);
        return nullptr;
    }
    // The queue shares ownership, so the load goes on even if the caller drops its pointer.
    _asyncLoads.push_back(operation);
    return operation;
}

// Also null while ReplaceLoadedScenes destroys the outgoing scenes, because _loaded has been
// emptied by then.
Scene* SceneManager::ActiveScene() const { return _loaded.empty() ? nullptr : _loaded.back().get(); }

std::vector<Scene*> SceneManager::LoadedScenes() const {
    std::vector<Scene*> scenes;
    for (auto& s : _loaded) scenes.push_back(s.get());
    return scenes;
}

// Only the owning pointer changes lists, so raw pointers to the object stay valid and no hooks
// run. A detached object, or one already in the persistent scene, is left alone.
void SceneManager::KeepAcrossLoads(SceneObject* object) {
    if (!object) return;
    SceneObject* root = object->Root();
    Scene* from = root->GetScene();
    if (!from || from == _persistent.get()) return;
    auto& roots = from->_roots;
    auto it = std::find_if(roots.begin(), roots.end(), [root](auto& p) { return p.get() == root; });
    if (it == roots.end()) return;
    std::unique_ptr<SceneObject> owned = std::move(*it);
    roots.erase(it);
    _persistent->_roots.push_back(std::move(owned));
    root->SetSceneRecursive(_persistent.get());
}

std::vector<SceneObject*> SceneManager::PersistentObjects() const {
    std::vector<SceneObject*> objects;
    for (auto& r : _persistent->_roots) objects.push_back(r.get());
    return objects;
}

std::vector<SceneObject*> SceneManager::AllRootObjects() const {
    std::vector<SceneObject*> objects;
    for (auto& s : _loaded)
        for (auto& r : s->_roots) objects.push_back(r.get());
    for (auto& r : _persistent->_roots) objects.push_back(r.get());
    return objects;
}

void SceneManager::DestroyScene(std::unique_ptr<Scene> scene) {
    // Copied because the scene is freed before the event that reports its name.
    std::string name = scene->Name();
    // Roots are walked by index: a destroy hook may still make objects in this scene.
    for (std::size_t i = 0; i < scene->_roots.size(); ++i) scene->_roots[i]->RunDestroyHooks();
    // Objects are freed only after the hooks of the whole scene have run, so a destroy hook can
    // still reach its neighbours.
    scene.reset();
    SceneUnloaded.Raise(name);
}

void SceneManager::ReplaceLoadedScenes(const std::string& name) {
    std::vector<std::unique_ptr<Scene>> outgoing = std::move(_loaded);
    _loaded.clear();
    for (auto& scene : outgoing) DestroyScene(std::move(scene));

    auto scene = std::make_unique<Scene>(name);
    Scene* raw = scene.get();
    // Listed before the builder runs, so objects the builder makes through ActiveScene land in
    // this scene.
    _loaded.push_back(std::move(scene));
    raw->_building = true;
    _builders.at(name)(*raw);
    raw->_building = false;
    // A root may leave the list while it is enabled (a singleton keeping itself across
    // loads), so walk a snapshot.
    std::vector<Weak<SceneObject>> roots;
    for (auto& root : raw->_roots) roots.emplace_back(root.get());
    for (auto& root : roots)
        if (SceneObject* r = root.Get()) r->RefreshActive();
    // Raised last, when the roots have been enabled, so a listener finds the scene's create hooks
    // already run.
    SceneLoaded.Raise(*raw);
}

void SceneManager::EndOfFrame() {
    // Synchronous loads requested during the frame; the last request wins.
    if (!_pendingLoads.empty()) {
        std::string name = _pendingLoads.back();
        // Emptied before the load, so a Load made by a hook of the new scene stays queued for the
        // end of the next frame.
        _pendingLoads.clear();
        ReplaceLoadedScenes(name);
    }
    // One asynchronous load advances at a time, in the order they were started.
    if (_asyncLoads.empty()) return;
    auto operation = _asyncLoads.front();
    if (operation->_progress < ASYNC_HOLD_PROGRESS) {
        // With 3 frames the progress goes 0.3, 0.6, 0.9. The call that reaches 0.9 returns as
        // well, so activation comes in the fourth call at the earliest.
        operation->_progress = std::min(ASYNC_HOLD_PROGRESS, operation->_progress + ASYNC_HOLD_PROGRESS / _asyncFrames);
        // Removes rounding error, so that the test above fails on the next call and the load can
        // move on.
        if (ASYNC_HOLD_PROGRESS - operation->_progress < 1e-6f) operation->_progress = ASYNC_HOLD_PROGRESS;
        return;
    }
    // A load held here also holds back those queued behind it.
    if (!operation->_allowActivation) return;
    _asyncLoads.erase(_asyncLoads.begin());
    ReplaceLoadedScenes(operation->_scene);
    // Set after the swap, so SceneLoaded listeners still see this operation at 0.9 and not done.
    operation->_progress = 1.0f;
    operation->_done = true;
}

void SceneManager::UnloadEverything() {
    // Shutting down: nobody is told, listeners may already be gone.
    SceneLoaded.Clear();
    // DestroyScene raises this event below, so it has to be emptied first.
    SceneUnloaded.Clear();
    _pendingLoads.clear();
    _asyncLoads.clear();
    std::vector<std::unique_ptr<Scene>> outgoing = std::move(_loaded);
    _loaded.clear();
    for (auto& scene : outgoing) DestroyScene(std::move(scene));
    auto persistent = std::move(_persistent);
    // A fresh scene is in place before the old one is destroyed, so a destroy hook that uses the
    // persistent scene does not meet a null pointer.
    _persistent = std::make_unique<Scene>("KeepAcrossLoads");
    DestroyScene(std::move(persistent));
    _loaded.push_back(std::make_unique<Scene>("Untitled"));
}

}  // namespace Tessaly::Platform
