#include "game/presentation/animations/GameAnimationController.h"

#include "framework/core/KSceneSingleton.h"
#include "platform/scene/SceneObject.h"

namespace Tessaly::Swishvale::Game {
namespace {

void BuildGameAnimationController(Platform::SceneObject& root) {
    root.AddBehaviour<GameAnimationController>();
}

}  // namespace

const Tessaly::Mvc::KViewTemplate GameAnimationController::TEMPLATE{"GameAnimationController",
                                                                   &BuildGameAnimationController};

void GameAnimationController::OnCreate() {
    Core::ClaimSceneSingleton(_instance, this, Core::SingletonScope::ItsScene);
}

void GameAnimationController::OnDestroy() {}

void GameAnimationController::SetSceneReferences(const SceneReferences& references) {
    _references = references;
}

void GameAnimationController::Init() {
    _isInitialized = true;
}

void GameAnimationController::DeInit() {
    _isInitialized = false;
}

void GameAnimationController::PlayCountdownAnimation() {}
void GameAnimationController::PlayGameResultAnimation() {}
void GameAnimationController::PlayYouWin() {}
void GameAnimationController::PlayYouLose() {}
void GameAnimationController::PlayBuzzerBeaterGraffitiAnimation() {}
void GameAnimationController::PlayExtraTimeAnimation() {}

}  // namespace Tessaly::Swishvale::Game
