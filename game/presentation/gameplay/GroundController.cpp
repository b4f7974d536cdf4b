#include "game/presentation/gameplay/GroundController.h"

#include "framework/core/KCollisionEnter2DEventDispatcher.h"
#include "framework/core/KMissing.h"
#include "platform/scene/SceneObject.h"

namespace Tessaly::Swishvale::Game {

void GroundController::SetSceneReferences(Dispatcher* floor, std::vector<Dispatcher*> environment) {
    _floorColliderEventDispatcher = floor;
    _environmentColliderEventDispatcherList.assign(environment.begin(), environment.end());
}

float GroundController::GetFloorTopPosition() const {
    const Dispatcher* floor = _floorColliderEventDispatcher.Get();
    if (floor == nullptr) return 0.0f;
    const Platform::Transform& transform = floor->Object().GetTransform();
    return transform.LocalPosition().y + transform.LocalScale().y * 0.5f;
}

std::vector<GroundController::Dispatcher*> GroundController::EnvironmentColliderEventDispatchers() const {
    std::vector<Dispatcher*> dispatchers;
    for (const auto& d : _environmentColliderEventDispatcherList)
        if (Dispatcher* dispatcher = d.Get()) dispatchers.push_back(dispatcher);
    return dispatchers;
}

void GroundController::OnShow() {
    // Counting a ball's ground touches needs the ball's own record.
    Core::Missing("GroundController", "AddEvents", "BallController");
}

}  // namespace Tessaly::Swishvale::Game
