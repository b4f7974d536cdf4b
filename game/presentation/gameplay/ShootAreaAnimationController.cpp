/*
 * Keeps the shoot area that a marking belongs to in a weak handle, so the getter can return null
 * before injection.
 */
#include "game/presentation/gameplay/ShootAreaAnimationController.h"

#include "game/presentation/gameplay/ShootAreaController.h"

namespace Tessaly::Swishvale::Game {

void ShootAreaAnimationController::InjectController(ShootAreaController* controller) {
    _shootAreaController = controller;
}

ShootAreaController* ShootAreaAnimationController::GetShootAreaController() const {
    return _shootAreaController.Get();
}

}  // namespace Tessaly::Swishvale::Game
