/*
 * Computes where a pass stood before and after the match, shows the old state, then animates to
 * the new one. Showing the item subscribes it to three sources: the end of the appear animation
 * starts the bar, the claim event sets the reward flags, and the ends of the reward clips clear
 * them. A level-up chains a second bar run over the new tier's range. Hiding drops the
 * subscriptions and kills the tweens, and the tween callbacks check a weak pointer before they
 * touch the item.
 */
#include "passes/presentation/DailyPassPopupItem.h"

#include <fmt/format.h>

#include <cmath>
#include <string>

#include "app/AppManagerContainer.h"
#include "app/Feedback.h"
#include "app/Need.h"
#include "game/application/GameManagerContainer.h"
#include "game/application/managers/GameManager.h"
#include "game/application/modules/GameStatsModule.h"
#include "passes/application/DailyPassManager.h"
#include "passes/presentation/DailyPassPopupAnimView.h"
#include "platform/animation/AnimationPlayer.h"
#include "platform/scene/SceneObject.h"
#include "platform/tween/Sequence.h"
#include "platform/tween/Tweens.h"
#include "platform/widgets/Slider.h"
#include "ui/controls/BorderedTextUIComponent.h"
#include "ui/views/AnimViewController.h"

namespace Tessaly::Swishvale::Passes {
namespace {

using Platform::Ease;
using Platform::Tweens;

constexpr const char* OWNER = "DailyPassPopupItem";

std::string Plus(int amount) {
    return fmt::format("+{0}", amount);
}

}  // namespace

std::string CasinoRoyaleDailyPassPopupItem::ProgressText() const {
    // The match just played: its statistics stay until the match scene goes.
    const Game::GameStatsModule* stats = App::Need<Game::GameModuleSlot::GameStats>(OWNER, "ProgressText");
    // Without a statistics module the text is "+0".
    return Plus(stats != nullptr ? stats->GameStats().UsedCardCount : 0);
}

// --- show and hide ---

void DailyPassPopupItem::OnShow() {
    // The values come first: InitSlider reads the totals and the old tier's numbers that
    // InitValues sets.
    InitValues();
    InitTexts();
    InitSlider();
    // A second show without a hide between would otherwise handle each event twice.
    _subscriptions.Clear();
    if (auto* appear = _references.AnimViewController)
        _subscriptions.Add(appear->AnimationFinishedEvent, this,
                           &DailyPassPopupItem::OnAppearAnimationFinished);
    if (auto* reward = _references.RewardAnimView) {
        _subscriptions.Add(reward->OnRewardGemAnimationFinishedEvent, this,
                           &DailyPassPopupItem::OnRewardGemAnimationFinished);
        _subscriptions.Add(reward->OnRewardGoldAnimationFinishedEvent, this,
                           &DailyPassPopupItem::OnRewardGoldAnimationFinished);
    }
    if (auto* passes = App::Need<App::AppManagerSlot::DailyPass>(OWNER, "OnShow"))
        _subscriptions.Add(passes->OnDailyPassPopupClaimButtonClickedEvent, this,
                           &DailyPassPopupItem::OnClaimButtonClicked);
}

void DailyPassPopupItem::OnHide() {
    _subscriptions.Clear();
    // Stops the bar runs, which were started on the item. The badge pulse runs on the badge
    // object, so it needs the separate kill below.
    Tweens::Kill(static_cast<const Platform::Trackable*>(this));
    if (Platform::SceneObject* badge = _references.GoRequiredValue) {
        Tweens::Kill(badge);
        // A pulse killed midway leaves the badge somewhere between 1 and 1.4 times its size; the
        // next show must start from 1.
        badge->GetTransform().SetLocalScale({1.0f, 1.0f, 1.0f});
    }
    if (Platform::SceneObject* sparks = _references.GoLevelUpSparkAnimationContainer)
        sparks->SetActive(false);
}

// --- values ---

void DailyPassPopupItem::InitValues() {
    // Cleared before the early return below, so an item without data or manager shows zeros and
    // not the numbers of an earlier show.
    _dailyPassTierConfigData = nullptr;
    _dailyPassCachedConfigData = nullptr;
    _totalCurrentValue = _totalPreviousValue = 0;
    _totalCurrentRequiredValue = _totalPreviousRequiredValue = 0;
    _cachedTierRequiredValue = _cachedValue = _currentTierRequiredValue = _currentValue = 0.0f;
    const DailyPassPopupItemData* data = Data().get();
    const auto* passes = App::Need<App::AppManagerSlot::DailyPass>(OWNER, "InitValues");
    if (data == nullptr || passes == nullptr) return;
    const Data::DailyPassType type = data->DailyPassType;
    const Data::DailyPassTierUserData& previous = data->PreviousTierUserData;
    const Data::DailyPassTierUserData& current = data->CurrentTierUserData;
    _dailyPassTierConfigData = passes->GetTierConfigData(type, current.Id);
    // Looked up by the snapshot's tier id, so after a level-up the two pointers describe different
    // tiers. Either may be null, which counts as a required value of 0.
    _dailyPassCachedConfigData = passes->GetTierCachedConfigData(type, previous.Id);
    _totalCurrentValue = passes->CalculateTotalCurrentValue(type);
    _totalCurrentRequiredValue = passes->CalculateTotalRequiredValue(type, current.Id);
    _totalPreviousRequiredValue = passes->CalculateTotalRequiredValue(type, previous.Id);
    // The old tier's own requirement, which is taken off the cumulative one to leave the tiers
    // below it. With a cumulative 15, an own 10 and a cached total of 3, the progress before the
    // match is 3 + 15 - 10 = 8.
    const int cachedRequired =
        _dailyPassCachedConfigData != nullptr ? _dailyPassCachedConfigData->TierRequiredValue : 0;
    // The cumulative progress before the match: the tiers below the snapshot's tier were full.
    _totalPreviousValue =
        passes->CalculateTotalCachedValue(type) + _totalPreviousRequiredValue - cachedRequired;
    // From here on the numbers are those of a single tier and drive the slider, while the totals
    // above go to the texts: the bar can stand at 3 of 10 while the texts read 8 and 15.
    _cachedTierRequiredValue = static_cast<float>(cachedRequired);
    _cachedValue = static_cast<float>(previous.Value);
    _currentTierRequiredValue = static_cast<float>(
        _dailyPassTierConfigData != nullptr ? _dailyPassTierConfigData->TierRequiredValue : 0);
    _currentValue = static_cast<float>(current.Value);
}

void DailyPassPopupItem::InitTexts() {
    // The amounts also decide which reward flags a claim sets, so a kind that reads "+0" does not
    // pulse.
    _totalGemAmount = _totalGoldAmount = 0;
    if (_references.TxtProgressAmount != nullptr) _references.TxtProgressAmount->SetText(ProgressText());
    const DailyPassPopupItemData* data = Data().get();
    // Read now: once the claim was made they are 0.
    if (const auto* passes = App::Need<App::AppManagerSlot::DailyPass>(OWNER, "InitTexts");
        passes != nullptr && data != nullptr) {
        _totalGemAmount = passes->CalculateTotalClaimableGemReward(data->DailyPassType);
        _totalGoldAmount = passes->CalculateTotalClaimableGoldReward(data->DailyPassType);
    }
    if (_references.TxtGemAmount != nullptr) _references.TxtGemAmount->SetText(Plus(_totalGemAmount));
    if (_references.TxtCoinAmount != nullptr) _references.TxtCoinAmount->SetText(Plus(_totalGoldAmount));
}

void DailyPassPopupItem::InitSlider() {
    // The old totals stay on show until the bar has run, or until the second run of a level-up
    // begins.
    ShowValues(_totalPreviousValue, _totalPreviousRequiredValue);
    if (Platform::Slider* slider = _references.Slider) {
        slider->SetRange(0.0f, _cachedTierRequiredValue);
        slider->SetValue(_cachedValue);
    }
}

void DailyPassPopupItem::ShowValues(int current, int required) {
    if (_references.TxtCurrentValue != nullptr) _references.TxtCurrentValue->SetText(std::to_string(current));
    if (_references.TxtRequiredValue != nullptr)
        _references.TxtRequiredValue->SetText(std::to_string(required));
}

void DailyPassPopupItem::SetSlider(float value) {
    if (Platform::Slider* slider = _references.Slider) slider->SetValue(value);
}

// --- the bar ---

void DailyPassPopupItem::OnAppearAnimationFinished(Core::KEventSender, const Core::KEventArgs&) {
    PlayProgressAnimation();
}

void DailyPassPopupItem::PlayProgressAnimation() {
    const DailyPassPopupItemData* data = Data().get();
    if (data == nullptr) return;
    // Relies on tier ids that grow from one tier to the next. A match that completes several tiers
    // still gives two runs: the old tier fills, then the bar goes straight to the current tier and
    // skips those between.
    const bool levelUp = data->PreviousTierUserData.Id < data->CurrentTierUserData.Id;
    App::Feedback::PlayClip(OWNER, SFX_EXPERIENCE);
    const Platform::Weak<DailyPassPopupItem> self(this);
    // From 3 of 10, a level-up runs the bar to 10 in 1.5 s; without one, a new value of 5 is
    // reached in 0.8 s.
    Tweens::FromTo<float>(Platform::WeakAny(this), _cachedValue,
                          levelUp ? _cachedTierRequiredValue : _currentValue,
                          levelUp ? LEVEL_UP_FILL_DURATION : FILL_DURATION,
                          [self](float value) {
                              if (DailyPassPopupItem* item = self.Get()) item->SetSlider(value);
                          })
        ->SetEase(Ease::OutQuart)
        .OnComplete([self, levelUp] {
            DailyPassPopupItem* item = self.Get();
            if (item == nullptr) return;
            if (levelUp)
                item->PlayLevelUpAnimation(LEVEL_UP_DURATION);
            else
                item->ShowValues(item->_totalCurrentValue, item->_totalCurrentRequiredValue);
        });
}

void DailyPassPopupItem::PlayLevelUpAnimation(float duration) {
    if (Platform::Slider* slider = _references.Slider) {
        // Emptied before the range changes, so the full bar of the old tier is not measured
        // against the new tier's requirement.
        slider->SetValue(0.0f);
        slider->SetRange(0.0f, _currentTierRequiredValue);
    }
    if (Platform::SceneObject* badge = _references.GoRequiredValue) {
        // Up to 1.4 and back, 0.2 s each way. Nothing waits for the pulse, so the bar run below
        // starts alongside it.
        Platform::TweenPtr grow = Tweens::Scale(badge, BADGE_SCALE, BADGE_SCALE_DURATION);
        grow->SetEase(Ease::OutExpo);
        Platform::TweenPtr shrink = Tweens::Scale(badge, 1.0f, BADGE_SCALE_DURATION);
        shrink->SetEase(Ease::InExpo);
        Platform::SequencePtr pulse = Tweens::NewSequence();
        pulse->Append(grow).Append(shrink);
    }
    const Platform::Weak<DailyPassPopupItem> self(this);
    Tweens::FromTo<float>(Platform::WeakAny(this), 0.0f, _currentValue, duration,
                          [self](float value) {
                              DailyPassPopupItem* item = self.Get();
                              if (item == nullptr) return;
                              item->SetSlider(value);
                              // The same totals are written at every step: the texts jump to the
                              // new values when the run begins and do not count up with the bar.
                              item->ShowValues(item->_totalCurrentValue, item->_totalCurrentRequiredValue);
                          })
        ->SetEase(Ease::OutQuart)
        .OnComplete([self] {
            DailyPassPopupItem* item = self.Get();
            if (item == nullptr) return;
            // The sparks wait for the end of the second run and then stay on until OnHide switches
            // them off.
            if (Platform::SceneObject* sparks = item->_references.GoLevelUpSparkAnimationContainer)
                sparks->SetActive(true);
        });
}

// --- the reward animation ---

void DailyPassPopupItem::OnClaimButtonClicked(Core::KEventSender, const Core::KEventArgs&) {
    PlayRewardAnimation();
}

void DailyPassPopupItem::PlayRewardAnimation() {
    // Both flags can be set at once; the animator's transitions put the gems before the coins.
    if (_totalGemAmount > 0) SetRewardFlag(GEM_REWARD_FLAG, true);
    if (_totalGoldAmount > 0) SetRewardFlag(GOLD_REWARD_FLAG, true);
}

void DailyPassPopupItem::SetRewardFlag(const char* flag, bool value) {
    if (Platform::AnimationPlayer* animator = _references.RewardAnimator) animator->SetBool(flag, value);
}

void DailyPassPopupItem::OnRewardGemAnimationFinished(Core::KEventSender, const Core::KEventArgs&) {
    // Left set, the flag would send the animator from idle into the gem clip again.
    SetRewardFlag(GEM_REWARD_FLAG, false);
}

void DailyPassPopupItem::OnRewardGoldAnimationFinished(Core::KEventSender, const Core::KEventArgs&) {
    // Cleared for the same reason: from idle, a set coin flag starts the coin clip anew.
    SetRewardFlag(GOLD_REWARD_FLAG, false);
}

}  // namespace Tessaly::Swishvale::Passes
