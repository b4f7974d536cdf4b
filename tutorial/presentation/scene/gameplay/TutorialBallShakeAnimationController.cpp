/*
 * Shows and hides a second picture of the ball as a hint, through the hooks of its base class.
 * Setup takes over the ball's sprite and hides the content; each play first moves the content to
 * the ball's spawn position and then makes it visible.
 */
#include "tutorial/presentation/scene/gameplay/TutorialBallShakeAnimationController.h"

#include "platform/animation/SpriteRenderer.h"
#include "platform/scene/SceneObject.h"
#include "tutorial/application/scene/TutorialManagerContainer.h"
#include "tutorial/application/scene/TutorialStateManager.h"
#include "tutorial/presentation/scene/gameplay/TutorialBall.h"
#include "tutorial/presentation/scene/gameplay/TutorialFieldLookups.h"

namespace Tessaly::Swishvale::Tutorial {

void TutorialBallShakeAnimationController::Init() {
    if (_srBall != nullptr && _tutorialBall != nullptr && _tutorialBall->ImgBall() != nullptr) {
        _srBall->SetSprite(_tutorialBall->ImgBall()->Sprite());
        // Read once here: a hoop side changed later shows only after Init runs again.
        _srBall->SetFlipX(TutorialFieldLookups::PlayerHoopSide() == Common::HoopSide::Left);
    }
    if (_goContent != nullptr) _goContent->SetActive(false);
}

void TutorialBallShakeAnimationController::OnPlay() {
    if (_goContent == nullptr || _tutorialBall == nullptr) return;
    _goContent->GetTransform().SetPosition(_tutorialBall->BallSpawnPosition);
    _goContent->SetActive(true);
}

// Both must hold: the ball is in its Shooting state and the current step takes its input from the
// user. With no state manager or no current step the answer is no.
bool TutorialBallShakeAnimationController::OnAllowPlay() const {
    if (_tutorialBall == nullptr || _tutorialBall->State != Game::BallState::Shooting) return false;
    TutorialStateManager* state = TutorialManagerContainer::Find<TutorialManagerSlot::State>();
    const Data::TutorialScenePartData* step = state != nullptr ? state->GetCurrentStepConfig() : nullptr;
    return step != nullptr && step->ScenePartInputData.InputType == Data::TutorialScenePartInputType::User;
}

void TutorialBallShakeAnimationController::OnStop() {
    if (_goContent != nullptr) _goContent->SetActive(false);
}

}  // namespace Tessaly::Swishvale::Tutorial
