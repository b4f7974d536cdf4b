#include "app/AppScenes.h"

#include "app/AppResetController.h"
#include "app/AppSceneName.h"
#include "platform/scene/Scene.h"
#include "platform/scene/SceneManager.h"
#include "platform/scene/SceneObject.h"

namespace Tessaly::Swishvale::App {
namespace {

void BuildReset(Platform::Scene& scene) {
    auto* reset = scene.CreateObject("AppResetController")->AddBehaviour<AppResetController>();
    reset->SetFixedObjectNameList(AppScenes::RESET_OBJECT_NAMES);
}

}  // namespace

void AppScenes::Register(Platform::SceneManager& scenes) {
    scenes.Register(AppSceneName::Init, [](Platform::Scene&) {});
    scenes.Register(AppSceneName::Tutorial, [](Platform::Scene&) {});
    scenes.Register(AppSceneName::Lobby, [](Platform::Scene&) {});
    scenes.Register(AppSceneName::Game, [](Platform::Scene&) {});
    scenes.Register(AppSceneName::Training, [](Platform::Scene&) {});
    scenes.Register(AppSceneName::Reset, BuildReset);
}

}  // namespace Tessaly::Swishvale::App
