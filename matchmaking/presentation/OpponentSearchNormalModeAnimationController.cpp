/*
 * Plays the normal-mode search in two stages: the menu show while searching, then the
 * opponent-found effects with the entry-fee badges. OnInit has to come before the found stage,
 * because it sets the zero height from which the badges grow. The end of the part is signalled by
 * a timer of its own, so changing a tween's length does not move it.
 */
#include "matchmaking/presentation/OpponentSearchNormalModeAnimationController.h"

#include "platform/scene/SceneObject.h"
#include "platform/tween/Tweens.h"

namespace Tessaly::Swishvale::Matchmaking {

void OpponentSearchNormalModeAnimationController::OnInit() {
    for (Element* fee : {_playerEntryFeeContainer, _opponentEntryFeeContainer}) {
        if (fee == nullptr) continue;
        fee->GetTransform().SetLocalScale({1.5f, 0.0f, 1.0f});
        fee->SetActive(true);
    }
}

void OpponentSearchNormalModeAnimationController::PlayMenuShowAnimation() {
    PlayBlocksShowAnimation();
    PlayLabelBounceAnimation(_references.VsContainer, 0.6f);
    PlayOpponentSearchAnimation();
}

void OpponentSearchNormalModeAnimationController::PlayOpponentFoundAnimation() {
    PlayOpponentFoundStart();
    PlayOpponentCharacterAnimation();
    PlayOpponentStatAnimation();
    PlayEntryFeeAnimation();
    PlayNameAnimation(_references.OpponentNameContainer);
    // The rewards wait until the VS label has finished its slide; when SlideHome returns no tween,
    // this path does not show them.
    if (Platform::TweenPtr slide = SlideHome(_references.VsContainer, 1.0f))
        slide->OnComplete([this] { PlayRewardsShowAnimation(); });
    CallLater(ANIMATIONS_FINISHED_DELAY, [this] { AnimationsFinished(); });
}

// Both pops are inserted at time 0, so the badges grow together, from (1.5, 0, 1) to full size.
// They take 0.5 s, which ends 0.3 s before the coin sound at 0.8 s.
void OpponentSearchNormalModeAnimationController::PlayEntryFeeAnimation() {
    CallLater(COIN_MOVE_SFX_DELAY, [this] { PlaySfxCoinMove(); });
    Platform::SequencePtr sequence = Platform::Tweens::NewSequence();
    for (Element* fee : {_playerEntryFeeContainer, _opponentEntryFeeContainer}) {
        if (fee == nullptr) continue;
        auto pop = Platform::Tweens::Scale(fee, 1.0f, 0.5f);
        pop->SetEase(Platform::Ease::OutElastic).OnStart([fee] { fee->SetActive(true); });
        sequence->Insert(0.0f, pop);
    }
}

void OpponentSearchNormalModeAnimationController::PlaySfxCoinMove() {
    PlaySfx(SFX_COIN_MOVE);
}

}  // namespace Tessaly::Swishvale::Matchmaking
