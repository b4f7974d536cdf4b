/*
 * Works out the experience state from before a match by subtracting the match's gain from the live
 * level record, then animates a bar, its text and the level number forward to the live values.
 * Init draws the starting state, and PlayXpSliderAnimation derives the same start again and tweens
 * from it, so the two calculations must stay in step. Without a level-up one tween finishes the
 * job; with one, the first tween fills the old level and its completion starts
 * PlayLevelUpAnimations for the new level. Once _isAnimationsFinished is set, Init skips the
 * subtraction and draws the live record directly.
 */
#include "matchmaking/presentation/gameend/hud/GameEndHudXpBarUI.h"

#include <fmt/format.h>

#include <algorithm>
#include <string>

#include "framework/core/KExtensions.h"
#include "matchmaking/presentation/gameend/hud/GameEndHudLookups.h"
#include "platform/core/Lifetime.h"
#include "platform/scene/SceneObject.h"
#include "platform/tween/Tweens.h"
#include "platform/widgets/Slider.h"
#include "ui/controls/BorderedTextUIComponent.h"

namespace Tessaly::Swishvale::Matchmaking {
namespace {

namespace Lookups = GameEndHudLookups;
using Platform::Ease;
using Platform::Tweens;

constexpr const char* OWNER = "GameEndHudXpBarUI";
// The level number grows to this scale and then returns to 1.0, with LEVEL_BOUNCE_DURATION spent
// on each of the two steps.
constexpr float LEVEL_BOUNCE_SCALE = 1.4f;
constexpr float LEVEL_BOUNCE_DURATION = 0.2f;

}  // namespace

GameEndHudXpBarUI::FillPhases GameEndHudXpBarUI::ComputeFillPhases(int gained, int xp) {
    FillPhases phases;
    // Experience left in the level that is smaller than the gain means part of the gain went into
    // the previous level. The comparison is strict: with equal values the whole gain fits in the
    // current level, starting from 0. A gain of 0 with non-negative xp also returns below, before
    // the division.
    phases.LevelUp = xp < gained;
    if (!phases.LevelUp) return phases;
    // The share of the gained experience that finished the old level; gained > xp >= 0 here.
    phases.First = FILL_DURATION * static_cast<float>(gained - xp) / static_cast<float>(gained);
    // With gained 50 and xp 20, 30 of the 50 finished the old level: First is 0.8 * 30 / 50 = 0.48
    // s and Second the remaining 0.32 s. With xp 0, First takes the full 0.8 s and Second is 0.
    phases.Second = std::max(0.0f, FILL_DURATION - phases.First);
    return phases;
}

void GameEndHudXpBarUI::Init() {
    // A named local because data may refer to it until the function ends.
    const GameEndHudXpBarUIData fallback;
    const GameEndHudXpBarUIData& data = Data() ? *Data() : fallback;
    const Data::PlayerLevelData level = Lookups::PlayerLevel(OWNER, "Init", data.PlayerLevelData);
    if (_isAnimationsFinished) {
        const int target = Lookups::TargetXp(OWNER, "Init", level.Level);
        InitTexts(level.Xp, target, level.Level);
        InitSliders(level.Xp, target);
        return;
    }
    const int gained = Lookups::GainedXp(Lookups::Winner(data.GameStatsData), data.GameplayModeConfigData);
    const bool levelUp = level.Xp < gained;
    const int shownLevel = levelUp ? level.Level - 1 : level.Level;
    const int target = Lookups::TargetXp(OWNER, "Init", shownLevel);
    // More than one level's worth shows one level-up only: the old level starts empty
    // rather than below zero.
    const int before = std::max(0, level.Xp - gained + (levelUp ? target : 0));
    // For example, level 5 with 20 xp after a gain of 50, where level 4 needs 100: before is 20 -
    // 50 + 100 = 70, so the bar opens at level 4 with 70/100.
    InitTexts(before, target, shownLevel);
    InitSliders(before, target);
}

void GameEndHudXpBarUI::InitTexts(int playerXpBeforeTheMatch, int playerTargetXpBeforeTheMatch,
                                  int playerLevelBeforeTheMatch) {
    if (_references.TxtLevel != nullptr)
        _references.TxtLevel->SetText(std::to_string(playerLevelBeforeTheMatch));
    if (_references.TxtXpProgress != nullptr)
        _references.TxtXpProgress->SetText(
            fmt::format("{0}/{1}", playerXpBeforeTheMatch, playerTargetXpBeforeTheMatch));
}

void GameEndHudXpBarUI::InitSliders(int playerXpBeforeTheMatch, int playerTargetXpBeforeTheMatch) {
    if (Platform::Slider* slider = _references.XpSlider) {
        slider->SetRange(0.0f, static_cast<float>(playerTargetXpBeforeTheMatch));
        slider->SetValue(static_cast<float>(playerXpBeforeTheMatch));
    }
}

// Moves the value but not the slider's range, so the range must already match target: InitSliders
// sets it for the first phase, PlayLevelUpAnimations for the second.
void GameEndHudXpBarUI::ShowProgress(int value, int target) {
    if (_references.TxtXpProgress != nullptr)
        _references.TxtXpProgress->SetText(fmt::format("{0}/{1}", value, target));
    if (_references.XpSlider != nullptr) _references.XpSlider->SetValue(static_cast<float>(value));
}

void GameEndHudXpBarUI::PlayXpSliderAnimation() {
    const GameEndHudXpBarUIData fallback;
    const GameEndHudXpBarUIData& data = Data() ? *Data() : fallback;
    const Data::PlayerLevelData level =
        Lookups::PlayerLevel(OWNER, "PlayXpSliderAnimation", data.PlayerLevelData);
    const int gained = Lookups::GainedXp(Lookups::Winner(data.GameStatsData), data.GameplayModeConfigData);
    const FillPhases phases = ComputeFillPhases(gained, level.Xp);
    const int targetBefore =
        Lookups::TargetXp(OWNER, "PlayXpSliderAnimation", phases.LevelUp ? level.Level - 1 : level.Level);
    // Has to equal the value Init drew, or the bar would jump when the tween begins.
    const int start = std::max(0, level.Xp - gained + (phases.LevelUp ? targetBefore : 0));
    // A level-up fills the old level to its target; otherwise the count stops at the live
    // experience, for example 30 to 80 after a gain of 50.
    const int end = phases.LevelUp ? targetBefore : level.Xp;
    // The new level's numbers, taken now: a hide in between drops the record.
    const int newTarget = phases.LevelUp ? Lookups::TargetXp(OWNER, "PlayXpSliderAnimation", level.Level) : 0;

    Lookups::PlayClip(OWNER, SFX_EXPERIENCE);
    // The callbacks hold a weak reference and check it on each call, since the bar may be gone
    // before the tween ends.
    Platform::Weak<GameEndHudXpBarUI> self(this);
    Tweens::FromTo<int>(Platform::WeakAny(this), start, end, phases.First,
                        [self, targetBefore](int value) {
                            if (GameEndHudXpBarUI* bar = self.Get()) bar->ShowProgress(value, targetBefore);
                        })
        ->SetEase(Ease::OutQuart)
        .OnComplete([self, phases, level, newTarget] {
            GameEndHudXpBarUI* bar = self.Get();
            if (bar == nullptr) return;
            // Without a level-up the fill is over here, and SliderAnimationCompletedEvent is not
            // raised on this path.
            if (phases.LevelUp)
                bar->PlayLevelUpAnimations(phases.Second, level.Level, level.Xp, newTarget);
            else
                bar->_isAnimationsFinished = true;
        });
}

void GameEndHudXpBarUI::PlayLevelUpAnimations(float duration) {
    const GameEndHudXpBarUIData fallback;
    const Data::PlayerLevelData level = Lookups::PlayerLevel(
        OWNER, "PlayLevelUpAnimations", Data() ? Data()->PlayerLevelData : fallback.PlayerLevelData);
    PlayLevelUpAnimations(duration, level.Level, level.Xp, Lookups::TargetXp(OWNER, "PlayLevelUpAnimations"));
}

void GameEndHudXpBarUI::PlayLevelUpAnimations(float duration, int level, int xp, int target) {
    // The range switches to the new level's target and the value drops to 0 before the second
    // tween, which starts counting from 0.
    if (Platform::Slider* slider = _references.XpSlider) {
        slider->SetRange(0.0f, static_cast<float>(target));
        slider->SetValue(0.0f);
    }
    if (BorderedText* text = _references.TxtLevel) {
        text->SetText(std::to_string(level));
        Lookups::PlayScaleSequence(&text->Object(),
                                   {{LEVEL_BOUNCE_SCALE, LEVEL_BOUNCE_DURATION, Ease::OutExpo},
                                    {1.0f, LEVEL_BOUNCE_DURATION, Ease::InExpo}});
    }
    Platform::Weak<GameEndHudXpBarUI> self(this);
    Tweens::FromTo<int>(Platform::WeakAny(this), 0, xp, duration,
                        [self, target](int value) {
                            if (GameEndHudXpBarUI* bar = self.Get()) bar->ShowProgress(value, target);
                        })
        ->SetEase(Ease::OutQuart)
        .OnComplete([self] {
            GameEndHudXpBarUI* bar = self.Get();
            if (bar == nullptr) return;
            // Set before the event goes out, so a handler that asks IsAnimationsFinished already
            // gets true.
            bar->_isAnimationsFinished = true;
            Extensions::KExtensions::Raise(bar->SliderAnimationCompletedEvent, bar,
                                           Core::KEventArgs::Empty());
        });
}

// Independent of the fill: it neither reads nor changes the finished flag, and does nothing
// without a star reference.
void GameEndHudXpBarUI::PlayStarSpinAnimation() {
    // A full turn: a shortest-path turn to -360 degrees would be no turn at all.
    if (Platform::SceneObject* star = _references.RtLvlStar)
        Tweens::RotateLocal(star, -360.0f, STAR_SPIN_DURATION, Platform::RotateMode::Beyond360);
}

}  // namespace Tessaly::Swishvale::Matchmaking
