/*
 * Adds the hoop to the shared search motion and orders the reveal around it. The hoop takes the
 * centre during the search; once the opponent is found, a sequence moves it home, then the VS
 * label, then starts the rewards.
 */
#include "matchmaking/presentation/OpponentSearchBlacktopAnimationController.h"

#include "platform/scene/SceneObject.h"
#include "platform/tween/Tweens.h"

namespace Tessaly::Swishvale::Matchmaking {
void OpponentSearchBlacktopAnimationController::OnInit() {
    if (_hoopContainer == nullptr) return;
    _hoopContainer->GetTransform().SetLocalScale({10.0f, 10.0f, 10.0f});
    _hoopContainer->GetTransform().SetPosition({0.0f, 0.0f, 0.0f});
    _hoopContainer->SetActive(false);
}

void OpponentSearchBlacktopAnimationController::PlayMenuShowAnimation() {
    PlayBlocksShowAnimation();
    // The blocks need 0.4 s to slide in, so the hoop starts dropping 0.2 s after they are home.
    PlayLabelBounceAnimation(_hoopContainer, 0.6f);
    PlayOpponentSearchAnimation();
}

void OpponentSearchBlacktopAnimationController::PlayOpponentFoundAnimation() {
    PlayOpponentFoundStart();
    PlayOpponentCharacterAnimation();
    PlayOpponentStatAnimation();
    PlayNameAnimation(_references.OpponentNameContainer);

    Platform::SequencePtr sequence = Platform::Tweens::NewSequence();
    if (_hoopContainer != nullptr) {
        auto hoop = SlideHome(_hoopContainer, 1.0f);
        hoop->OnComplete([this] { PlayLabelBounceAnimation(_references.VsContainer, 0.0f); });
        sequence->Append(hoop);
    }
    if (_references.VsContainer != nullptr) {
        auto vs = SlideHome(_references.VsContainer, 1.0f);
        // The label's drop starts when the hoop arrives and lasts 0.4 s; this delay keeps the
        // slide from starting before it ends.
        vs->SetDelay(0.4f);
        sequence->Append(vs);
    }
    sequence->OnComplete([this] { PlayRewardsShowAnimation(); });
    // The callbacks capture `this`, so the sequence gets the controller as its weak target.
    sequence->SetTarget(Platform::WeakAny(this));
    CallLater(ANIMATIONS_FINISHED_DELAY, [this] { AnimationsFinished(); });
}

}  // namespace Tessaly::Swishvale::Matchmaking
