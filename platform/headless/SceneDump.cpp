/*
 * Builds a JSON tree of the current engine's scenes and can write it to a file. Capture walks each
 * scene from its roots down, and registered describers add to each object's entry on the way. The
 * describer list is shared by the whole process, so it outlives any one engine until cleared.
 */
#include "platform/headless/SceneDump.h"

#include <fstream>
#include <vector>

#include "platform/core/Log.h"
#include "platform/scene/Scene.h"
#include "platform/scene/SceneManager.h"
#include "platform/scene/SceneObject.h"
#include "platform/time/Engine.h"

namespace Tessaly::Platform {
namespace {

std::vector<SceneDump::Describer>& Describers() {
    static std::vector<SceneDump::Describer> describers;
    return describers;
}

nlohmann::json Describe(const SceneObject& object, bool activeOnly) {
    nlohmann::json entry;
    entry["name"] = object.Name();
    entry["path"] = object.Path();
    entry["activeSelf"] = object.ActiveSelf();
    entry["activeInHierarchy"] = object.ActiveInHierarchy();
    // Describers run in the order added, so a later one can overwrite an earlier one's keys.
    // "children" is set afterwards and replaces any value they gave it.
    for (auto& describer : Describers()) describer(object, entry);
    nlohmann::json children = nlohmann::json::array();
    for (auto& child : object.Children()) {
        // Checking the object's own flag is enough, since a skipped parent is never descended
        // into.
        if (activeOnly && !child->ActiveSelf()) continue;
        children.push_back(Describe(*child, activeOnly));
    }
    entry["children"] = std::move(children);
    return entry;
}

nlohmann::json DescribeScene(const Scene& scene, bool activeOnly) {
    nlohmann::json objects = nlohmann::json::array();
    for (auto& root : scene.Roots()) {
        if (activeOnly && !root->ActiveSelf()) continue;
        objects.push_back(Describe(*root, activeOnly));
    }
    // Pairs that each start with a string make nlohmann::json build an object here, not an array.
    return {{"name", scene.Name()}, {"objects", std::move(objects)}};
}

}  // namespace

void SceneDump::AddDescriber(Describer describer) { Describers().push_back(std::move(describer)); }

void SceneDump::ClearDescribers() { Describers().clear(); }

nlohmann::json SceneDump::Capture(bool activeOnly) {
    SceneManager& scenes = Engine::Current().Scenes();
    nlohmann::json list = nlohmann::json::array();
    for (Scene* scene : scenes.LoadedScenes()) list.push_back(DescribeScene(*scene, activeOnly));
    // The persistent scene comes last, after the loaded ones.
    list.push_back(DescribeScene(scenes.PersistentScene(), activeOnly));
    return {{"frame", Engine::Current().FrameCount()}, {"scenes", std::move(list)}};
}

bool SceneDump::WriteFile(const std::string& path, bool activeOnly) {
    std::ofstream out(path, std::ios::trunc);
    if (!out) {
        Log::Error("[SceneDump] - WriteFile: cannot write (Path: {0})", path);
        return false;
    }
    out << Capture(activeOnly).dump(2) << '\n';
    return static_cast<bool>(out);
}

}  // namespace Tessaly::Platform
