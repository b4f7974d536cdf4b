/*
 * Adds three bounces to the shared opening, 0.2 s apart; each takes 0.45 s, so the last ends at
 * 1.35 s, before the finishing event.
 */
#include "matchmaking/presentation/gameend/normal/GameEndScreenBlacktopAnimationController.h"

namespace Tessaly::Swishvale::Matchmaking {

void GameEndScreenBlacktopAnimationController::PlayScreenShowAnimation(Common::UserType winner) {
    PlayScoreFadeAndFinish(winner);
    PlayBounceAnimation(_references.RewardsTitleContainer, 0.5f);
    PlayBounceAnimation(_references.RewardsBackground, 0.7f);
    PlayBounceAnimation(_references.RewardsXpContainer, 0.9f);
}

}  // namespace Tessaly::Swishvale::Matchmaking
