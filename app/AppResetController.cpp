#include "app/AppResetController.h"

#include <algorithm>

#include "app/AppSceneName.h"
#include "app/IAppController.h"
#include "app/IAppManagerContainer.h"
#include "framework/core/KMissing.h"
#include "platform/scene/SceneManager.h"
#include "platform/scene/SceneObject.h"
#include "platform/time/Engine.h"

namespace Tessaly::Swishvale::App {
namespace {

// Every object active in the hierarchy, parents before their children.
void CollectActive(Platform::SceneObject& object, std::vector<Platform::SceneObject*>& found) {
    if (!object.ActiveInHierarchy() || object.IsPendingDestroy()) return;
    found.push_back(&object);
    for (const auto& child : object.Children()) CollectActive(*child, found);
}

}  // namespace

void AppResetController::StartResetGameProcess() {
    // The managers are unregistered and ended here and once more by the application
    // layer's tear-down: every manager's end hooks run twice.
    if (IAppManagerContainer* managers = IAppManagerContainer::Instance())
        managers->DeInit();
    else
        Core::Missing("AppResetController", "StartResetGameProcess", "AppManagerContainer");

    if (IAppController* controller = IAppController::Instance())
        controller->DeInitLayers();
    else
        Core::Missing("AppResetController", "StartResetGameProcess", "AppController");

    DestroyAllObjects();
    // Destruction runs at the end of this frame, before the load.
    Platform::Engine::Current().Scenes().Load(AppSceneName::Init);
}

void AppResetController::DestroyAllObjects() {
    std::vector<Platform::SceneObject*> active;
    for (Platform::SceneObject* root : Platform::Engine::Current().Scenes().AllRootObjects())
        CollectActive(*root, active);
    for (Platform::SceneObject* object : active) {
        const bool listed = std::find(_fixedObjectNameList.begin(), _fixedObjectNameList.end(),
                                      object->Name()) != _fixedObjectNameList.end();
        if (listed) Platform::SceneObject::Destroy(object);
    }
}

}  // namespace Tessaly::Swishvale::App
