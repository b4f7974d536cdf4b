/*
 * Adds the coin and ring parts to the shared end-screen show, and flies reward icons to a target.
 * Init hides the two extra blocks through OnInit, and PlayScreenShowAnimation brings in at most
 * one of them. The flights are started separately: coins are sent without a report, while a ring
 * flight keeps a callback that runs when a landing finds no ring active.
 */
#include "matchmaking/presentation/gameend/normal/GameEndScreenNormalModeAnimationController.h"

#include <utility>

#include "app/Config.h"
#include "app/Feedback.h"
#include "platform/scene/SceneObject.h"
#include "platform/tween/Tweens.h"
#include "platform/widgets/Image.h"

namespace Tessaly::Swishvale::Matchmaking {
namespace {

using Platform::Ease;
using Platform::Tweens;

constexpr const char* OWNER = "GameEndScreenNormalModeAnimationController";

}  // namespace

void GameEndScreenNormalModeAnimationController::OnInit() {
    HideAtScaleZero(_mode.RewardsCoinContainer);
    HideAtScaleZero(_mode.RewardsRingContainer);
}

void GameEndScreenNormalModeAnimationController::PlayScreenShowAnimation(
    Common::UserType winner, const std::string& firstLeaderboardName) {
    PlayScoreFadeAndFinish(winner);
    PlayBounceAnimation(_references.RewardsTitleContainer, 0.5f);
    PlayBounceAnimation(_references.RewardsBackground, 0.7f);
    // The leaderboard's name picks the block for the 0.9 s place. Another name leaves that place
    // empty, and the experience still comes at 1.1 s.
    if (firstLeaderboardName == App::Config::LEADERBOARD_STATISTICS_CROWN)
        PlayBounceAnimation(_mode.RewardsCoinContainer, 0.9f);
    else if (firstLeaderboardName == App::Config::LEADERBOARD_STATISTICS_RING)
        PlayBounceAnimation(_mode.RewardsRingContainer, 0.9f);
    PlayBounceAnimation(_references.RewardsXpContainer, 1.1f);
}

void GameEndScreenNormalModeAnimationController::PlaySfxCoinMove() {
    App::Feedback::PlayClip(OWNER, SFX_COIN_MOVE);
}

// The target's position is read once, at this call, so a target that moves later is not followed.
// With a null argument onCompleted is never called, so a caller that waits for it must check
// first.
void GameEndScreenNormalModeAnimationController::RTMoveAnimation(Element* moving, Platform::Transform* target,
                                                                 float delay,
                                                                 std::function<void()> onCompleted) {
    if (moving == nullptr || target == nullptr) return;
    Platform::TweenPtr move = Tweens::Move(moving, target->Position(), MOVE_DURATION);
    move->SetDelay(delay);
    move->OnStart([moving] { moving->SetActive(true); });
    move->OnComplete([moving, onCompleted = std::move(onCompleted)] {
        // The icon is switched off before the callback, because the ring check counts active
        // rings.
        moving->SetActive(false);
        if (onCompleted) onCompleted();
    });
}

void GameEndScreenNormalModeAnimationController::PlayCoinAnimation(Platform::Transform* target) {
    PlaySfxCoinMove();
    // The icon at index 3 waits three staggers. An empty entry keeps its place in the timing,
    // whereas the ring flight drops such entries first.
    for (std::size_t i = 0; i < _mode.RewardAnimatedCoinList.size(); ++i)
        RTMoveAnimation(_mode.RewardAnimatedCoinList[i], target, ICON_STAGGER * static_cast<float>(i));
}

void GameEndScreenNormalModeAnimationController::PlayRingAnimation(Platform::Transform* target,
                                                                   std::function<void()> onCompleted) {
    // Starting a new flight replaces the callback of an earlier one.
    _onRingMoveAnimationsCompleted = std::move(onCompleted);
    PlaySfxCoinMove();
    std::vector<Element*> rings;
    for (Element* ring : _mode.RewardAnimatedRingList)
        if (ring != nullptr) rings.push_back(ring);
    // Nothing would land, so nothing would report the end: the flight is over at once.
    if (rings.empty() || target == nullptr) {
        OnRingMoveAnimationCompleted();
        return;
    }
    // The target swells from 0.15 s to 0.35 s after the call, whatever the number of rings.
    Platform::TweenPtr swell = Tweens::Scale(&target->Owner(), 1.3f, 0.2f);
    swell->SetDelay(0.15f);
    swell->SetEase(Ease::OutQuart);
    const Platform::Weak<GameEndScreenNormalModeAnimationController> self(this);
    for (std::size_t i = 0; i < rings.size(); ++i) {
        const float delay = ICON_STAGGER * static_cast<float>(i);
        RTMoveAnimation(rings[i], target, delay, [self] {
            if (auto* live = self.Get()) live->OnRingMoveAnimationCompleted();
        });
        // Each ring starts to fade 0.05 s into its own flight and is transparent 0.18 s later. A
        // ring without an image still flies and reports.
        if (Platform::Image* image = rings[i]->Get<Platform::Image>()) {
            Platform::TweenPtr fade = Tweens::Alpha(
                Platform::WeakAny(image), [image] { return image->GetColor(); },
                [image](Platform::Color color) { image->SetColor(color); }, 0.0f, 0.18f);
            fade->SetDelay(delay + 0.05f);
            fade->SetEase(Ease::InCirc);
        }
    }
}

// Runs at each landing and returns while another ring is still active.
void GameEndScreenNormalModeAnimationController::OnRingMoveAnimationCompleted() {
    for (Element* ring : _mode.RewardAnimatedRingList)
        if (ring != nullptr && ring->ActiveSelf()) return;
    if (!_onRingMoveAnimationsCompleted) return;
    // The callback is moved out and the member cleared before the call, so it runs once per flight
    // and may itself start a new one without its callback being wiped.
    std::function<void()> completed = std::move(_onRingMoveAnimationsCompleted);
    _onRingMoveAnimationsCompleted = nullptr;
    completed();
}

}  // namespace Tessaly::Swishvale::Matchmaking
