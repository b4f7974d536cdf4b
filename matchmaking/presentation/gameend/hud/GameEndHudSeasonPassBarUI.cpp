/*
 * Shows the player's season-pass tier and, after a won match, fills the slider from the tier
 * before the match to the current one. Init picks which of the two tiers to draw, and
 * AllowPlayAnimations is the gate that Init and both animation entry points share. A fill runs as
 * one tween within a tier, or as two when the tier changed, the second started by the completion
 * of the first. _isAnimationFinished ties this together: once it is set the gate stays closed, and
 * Init draws the current tier whenever the season-pass manager can give one.
 */
#include "matchmaking/presentation/gameend/hud/GameEndHudSeasonPassBarUI.h"

#include <fmt/format.h>

#include <algorithm>
#include <string>

#include "app/AppManagerContainer.h"
#include "app/AppStateManager.h"
#include "app/Need.h"
#include "framework/core/KMissing.h"
#include "matchmaking/presentation/gameend/hud/GameEndHudLookups.h"
#include "passes/application/SeasonPassManager.h"
#include "passes/application/data/SeasonPassDataRepository.h"
#include "platform/animation/AnimationPlayer.h"
#include "platform/core/Lifetime.h"
#include "platform/scene/SceneObject.h"
#include "platform/tween/Tweens.h"
#include "platform/widgets/Button.h"
#include "platform/widgets/Slider.h"
#include "ui/controls/BorderedTextUIComponent.h"
#include "ui/controls/KButton.h"

namespace Tessaly::Swishvale::Matchmaking {
namespace {

namespace Lookups = GameEndHudLookups;
using Platform::Ease;
using Platform::Tweens;

constexpr const char* OWNER = "GameEndHudSeasonPassBarUI";
constexpr float TIER_BOUNCE_SCALE = 1.4f;
constexpr float TIER_BOUNCE_DURATION = 0.2f;

}  // namespace

// Splits FILL_DURATION by the share of the win experience that closing the old tier takes. With
// 200 required, 150 held and a win value of 100 the share is 50/100, so both phases last 0.4 s.
// With only 50 held the share is 1.5, First is clamped from 1.2 to 0.8 s and Second is 0.
GameEndHudSeasonPassBarUI::FillPhases GameEndHudSeasonPassBarUI::ComputeFillPhases(bool tierUp,
                                                                                   int oldTierRequiredXp,
                                                                                   int oldTierXp,
                                                                                   int xpWinValue) {
    FillPhases phases;
    if (!tierUp) return phases;
    // Guards the division: with a win value of zero or less, First keeps its default of the whole
    // duration.
    if (xpWinValue > 0) {
        const float share =
            static_cast<float>(oldTierRequiredXp - oldTierXp) / static_cast<float>(xpWinValue);
        phases.First = std::clamp(FILL_DURATION * share, 0.0f, FILL_DURATION);
    }
    phases.Second = std::max(0.0f, FILL_DURATION - phases.First);
    return phases;
}

// Returns a copy, so a tween can keep the tier without holding the manager's record. A tier
// without configuration still counts, with a requirement of 0.
std::optional<GameEndHudSeasonPassBarUI::Tier> GameEndHudSeasonPassBarUI::CurrentTierNow(
    const char* step) const {
    const auto* season = App::Need<App::AppManagerSlot::SeasonPass>(OWNER, step);
    const Data::SeasonPassTierUserData* tier = season != nullptr ? season->GetCurrentTierUserData() : nullptr;
    if (tier == nullptr) return std::nullopt;
    return Tier{tier->Id, tier->Xp, tier->ConfigData != nullptr ? tier->ConfigData->TierRequiredXp : 0};
}

std::optional<GameEndHudSeasonPassBarUI::Tier> GameEndHudSeasonPassBarUI::TierBeforeTheMatch() const {
    if (!Data() || !Data()->CurrentTierUserDataBeforeTheMatch) return std::nullopt;
    const Contracts::SeasonPassTierUserData& tier = *Data()->CurrentTierUserDataBeforeTheMatch;
    return Tier{tier.Id, tier.Xp, Data()->CurrentTierRequiredXpBeforeTheMatch};
}

// The local checks come before the app-state lookup, so a lost match or a finished animation never
// asks for that manager. A missing manager counts as a request that did not succeed.
bool GameEndHudSeasonPassBarUI::AllowPlayAnimations() const {
    if (!Data() || _isAnimationFinished || Data()->IsSeasonPassCompletedBeforeTheMatch) return false;
    if (Lookups::Winner(Data()->GameStatsData) != Common::UserType::Player) return false;
    App::AppStateManager* appState = App::Need<App::AppManagerSlot::AppState>(OWNER, "AllowPlayAnimations");
    if (appState == nullptr) return false;
    return appState->IsMatchEndRequestSucceeded();
}

void GameEndHudSeasonPassBarUI::Init() {
    const std::optional<Tier> current = CurrentTierNow("Init");
    // A pass completed before the match has nothing to fill, so IsAnimationFinished reports true
    // without a tween having run.
    if (Data() && Data()->IsSeasonPassCompletedBeforeTheMatch) _isAnimationFinished = true;
    // Without the current tier the copy from before the match is all there is to show.
    const std::optional<Tier> shown = AllowPlayAnimations() || !current ? TierBeforeTheMatch() : current;
    // With neither tier known the bar shows tier 0 and "0/0".
    const Tier tier = shown.value_or(Tier{});
    InitTexts(tier.Xp, tier.TierRequiredXp, tier.Id);
    InitSliders(tier.Xp, tier.TierRequiredXp);
    InitContainers();
}

void GameEndHudSeasonPassBarUI::InitTexts(int seasonPassXp, int seasonPassTargetXp, int seasonPassTierId) {
    if (_references.TxtCurrentTier != nullptr)
        _references.TxtCurrentTier->SetText(std::to_string(seasonPassTierId));
    if (_references.TxtCurrentTierProgress != nullptr)
        _references.TxtCurrentTierProgress->SetText(fmt::format("{0}/{1}", seasonPassXp, seasonPassTargetXp));
}

void GameEndHudSeasonPassBarUI::InitSliders(int seasonPassXp, int seasonPassTargetXp) {
    if (Platform::Slider* slider = _references.CurrentTierProgressSlider) {
        slider->SetRange(0.0f, static_cast<float>(seasonPassTargetXp));
        slider->SetValue(static_cast<float>(seasonPassXp));
    }
}

void GameEndHudSeasonPassBarUI::InitContainers() {
    const auto* season = App::Need<App::AppManagerSlot::SeasonPass>(OWNER, "InitContainers");
    // Without the manager the indicator is hidden, just as when there is nothing to claim.
    if (_references.GoClaimIndicator != nullptr)
        _references.GoClaimIndicator->SetActive(season != nullptr && season->SeasonPassHasClaimableReward());
}

// Leaves the slider's range alone, so the range for `target` must be set before a fill starts: by
// InitSliders for the first phase, by PlayTierUpFill for the second.
void GameEndHudSeasonPassBarUI::ShowProgress(int value, int target) {
    if (_references.TxtCurrentTierProgress != nullptr)
        _references.TxtCurrentTierProgress->SetText(fmt::format("{0}/{1}", value, target));
    if (_references.CurrentTierProgressSlider != nullptr)
        _references.CurrentTierProgressSlider->SetValue(static_cast<float>(value));
}

void GameEndHudSeasonPassBarUI::PlayProgressSliderAnimation() {
    if (!AllowPlayAnimations()) {
        Init();
        return;
    }
    const std::optional<Tier> old = TierBeforeTheMatch();
    const std::optional<Tier> current = CurrentTierNow("PlayProgressSliderAnimation");
    // A fill needs both of its ends; lacking one, Init draws what is known and no clip plays.
    if (!old || !current) {
        Init();
        return;
    }
    const bool tierUp = current->Id > old->Id;
    const FillPhases phases =
        ComputeFillPhases(tierUp, old->TierRequiredXp, old->Xp, Data()->GameplayModeConfigData.XpWinValue);
    // Going from 150/200 to the next tier at 50, this phase runs from 150 to 200 and the following
    // one from 0 to 50. Within one tier it runs straight to the current experience.
    const int end = tierUp ? old->TierRequiredXp : current->Xp;
    Lookups::PlayClip(OWNER, SFX_EXPERIENCE);
    Platform::Weak<GameEndHudSeasonPassBarUI> self(this);
    const int target = old->TierRequiredXp;
    // The fill carries no target of its own: a refresh leaves it running to its end.
    Tweens::FromTo<int>(Platform::WeakAny(this), old->Xp, end, phases.First,
                        [self, target](int value) {
                            if (GameEndHudSeasonPassBarUI* bar = self.Get()) bar->ShowProgress(value, target);
                        })
        ->SetEase(Ease::OutQuart)
        .OnComplete([self, tierUp, phases, tier = *current] {
            GameEndHudSeasonPassBarUI* bar = self.Get();
            if (bar == nullptr) return;
            // RefreshContent(true) may have set the flag while this phase ran; the tier-up phase
            // must then not start over the refreshed content. The tier handed on is the one
            // captured when the fill began.
            if (tierUp && !bar->_isAnimationFinished)
                bar->PlayTierUpFill(phases.Second, tier);
            else
                bar->_isAnimationFinished = true;
        });
}

void GameEndHudSeasonPassBarUI::PlayLevelUpAnimations(float duration) {
    if (!AllowPlayAnimations()) {
        Init();
        return;
    }
    if (const std::optional<Tier> current = CurrentTierNow("PlayLevelUpAnimations"))
        PlayTierUpFill(duration, *current);
    else
        Init();
}

// Has no gate of its own: callers have already passed AllowPlayAnimations or checked the flag. It
// goes straight to the current tier, so several tiers gained at once show as a single change.
void GameEndHudSeasonPassBarUI::PlayTierUpFill(float duration, Tier current) {
    if (_references.TxtCurrentTier != nullptr) {
        _references.TxtCurrentTier->SetText(std::to_string(current.Id));
        Lookups::PlayScaleSequence(&_references.TxtCurrentTier->Object(),
                                   {{TIER_BOUNCE_SCALE, TIER_BOUNCE_DURATION, Ease::OutExpo},
                                    {1.0f, TIER_BOUNCE_DURATION, Ease::InExpo}});
    }
    if (Platform::Slider* slider = _references.CurrentTierProgressSlider) {
        // ShowProgress moves only the value, so the new tier's requirement has to become the range
        // before the second fill starts.
        slider->SetRange(0.0f, static_cast<float>(current.TierRequiredXp));
        slider->SetValue(0.0f);
    }
    Platform::Weak<GameEndHudSeasonPassBarUI> self(this);
    Tweens::FromTo<int>(Platform::WeakAny(this), 0, current.Xp, duration,
                        [self, target = current.TierRequiredXp](int value) {
                            if (GameEndHudSeasonPassBarUI* bar = self.Get()) bar->ShowProgress(value, target);
                        })
        ->SetEase(Ease::OutQuart)
        .OnComplete([self] {
            if (GameEndHudSeasonPassBarUI* bar = self.Get()) bar->_isAnimationFinished = true;
        });
}

void GameEndHudSeasonPassBarUI::RefreshContent(bool isAnimationsStarted) {
    if (isAnimationsStarted) {
        Tweens::Kill(&Object());
        // Must be set before Init, which would otherwise still find the gate open after a won
        // match and draw the tier from before it.
        _isAnimationFinished = true;
    }
    Init();
}

void GameEndHudSeasonPassBarUI::AddEvents() {
    if (_references.BtnSeasonPass == nullptr) return;
    // The listener holds the bar weakly, so a click arriving after the bar is gone does nothing.
    Platform::Weak<GameEndHudSeasonPassBarUI> self(this);
    _references.BtnSeasonPass->AddOnClickListener([self] {
        if (GameEndHudSeasonPassBarUI* bar = self.Get()) bar->OnBtnSeasonPassClicked();
    });
}

void GameEndHudSeasonPassBarUI::RemoveEvents() {
    if (_references.BtnSeasonPass != nullptr) _references.BtnSeasonPass->RemoveOnClickListener();
}

void GameEndHudSeasonPassBarUI::OnBtnSeasonPassClicked() {
    Lookups::PlayButtonFeedback(OWNER);
    Lookups::ChangeGameEndMenu(OWNER, Application::Managers::GameEndMenu::SeasonPass);
}

}  // namespace Tessaly::Swishvale::Matchmaking
