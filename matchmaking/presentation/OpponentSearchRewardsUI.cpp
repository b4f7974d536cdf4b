/*
 * Counts a win's reward up from 0 on both search screens, and in normal mode may then replace the
 * coin group with the ring group. Showing either counter resets its text to "0", the value its
 * count starts from. The ring swap hangs on the end of the count, so it cannot happen before the
 * full amount is displayed.
 */
#include "matchmaking/presentation/OpponentSearchRewardsUI.h"

#include <string>

#include "app/Config.h"
#include "matchmaking/application/helpers/MatchmakingHelper.h"
#include "matchmaking/presentation/OpponentSearchNormalModeRewardsUI.h"
#include "platform/scene/SceneObject.h"
#include "platform/tween/Tweens.h"
#include "ui/controls/BorderedTextUIComponent.h"

// Both reward counters of the search screens.
namespace Tessaly::Swishvale::Matchmaking {
namespace {

using BorderedText = Components::UI::BorderedTextUIComponent;

// `text` must not be null, since the setter uses it unchecked; both callers test it first. The
// tween is returned so that a caller can attach a completion step. With a delay of 0.5 and a
// duration of 1.0, the count ends 1.5 s after the call.
Platform::TweenPtr CountUp(BorderedText* text, int rewards, float delay, float duration) {
    auto tween = Platform::Tweens::FromTo<int>(Platform::WeakAny(text), 0, rewards, duration,
                                               [text](int value) { text->SetText(std::to_string(value)); });
    tween->SetEase(Platform::Ease::OutQuart).SetDelay(delay);
    return tween;
}

}  // namespace

void OpponentSearchRewardsUI::OnShow() {
    if (_txtRewards != nullptr) _txtRewards->SetText("0");
}

void OpponentSearchRewardsUI::PlayRewardsAnimation(int rewards, float delay) {
    if (_txtRewards != nullptr) CountUp(_txtRewards, rewards, delay, REWARDS_DURATION);
}

void OpponentSearchNormalModeRewardsUI::Init() {
    InitTexts();
    InitContainers();
}

void OpponentSearchNormalModeRewardsUI::InitTexts() {
    if (_references.TxtCoinRewards != nullptr) _references.TxtCoinRewards->SetText("0");
}

void OpponentSearchNormalModeRewardsUI::InitContainers() {
    if (_references.GoCoinRewardsContainer != nullptr) _references.GoCoinRewardsContainer->SetActive(true);
    if (_references.GoRingRewardsContainer != nullptr) _references.GoRingRewardsContainer->SetActive(false);
}

void OpponentSearchNormalModeRewardsUI::PlayRewardsAnimation(int rewards, float delay) {
    // Without the coin text there is no count, and so no ring swap either.
    if (_references.TxtCoinRewards == nullptr) return;
    // Hiding drops the data: the count keeps the court it started with.
    const std::string courtId = Data() ? Data()->CourtConfigInfoData.Id : std::string();
    // The callback runs after the delay and the count, when this object may be gone; the weak
    // reference lets it notice that and stop.
    Platform::Weak<OpponentSearchNormalModeRewardsUI> self(this);
    CountUp(_references.TxtCoinRewards, rewards, delay, REWARDS_DURATION)->OnComplete([self, courtId] {
        OpponentSearchNormalModeRewardsUI* live = self.Get();
        if (live == nullptr) return;
        if (Application::Helpers::MatchmakingHelper::GetCourtFirstLeaderboardName(courtId) ==
            App::Config::LEADERBOARD_STATISTICS_RING)
            live->ShowRingRewards();
    });
}

void OpponentSearchNormalModeRewardsUI::ShowRingRewards() {
    if (_references.GoCoinRewardsContainer != nullptr) _references.GoCoinRewardsContainer->SetActive(false);
    Platform::SceneObject* ring = _references.GoRingRewardsContainer;
    if (ring == nullptr) return;
    ring->SetActive(true);
    // The shrink starts from the growth's completion, so the two never drive the scale at once:
    // 0.3 s up to 1.1, then 0.2 s back to 1.
    Platform::Tweens::Scale(ring, RING_BOUNCE_SCALE, 0.3f)
        ->SetEase(Platform::Ease::OutCubic)
        .OnComplete([ring] { Platform::Tweens::Scale(ring, 1.0f, 0.2f)->SetEase(Platform::Ease::InQuad); });
}

}  // namespace Tessaly::Swishvale::Matchmaking
