/*
 * Gathers the questions and small effects that the match-end bars share, so that they agree on
 * balances, rewards and store state. Most lookups ask a manager for the live value and fall back
 * to the caller's record, or to a plain default where no record is passed in. Nothing is cached
 * here, so two calls can give different answers if a manager's value changes between them. The
 * owner and step arguments are handed on to App::Need to name the caller.
 */
#include "matchmaking/presentation/gameend/hud/GameEndHudLookups.h"

#include "app/AppManagerContainer.h"
#include "app/Config.h"
#include "app/Feedback.h"
#include "app/Need.h"
#include "app/ServiceContainer.h"
#include "framework/audio/HapticPreset.h"
#include "framework/audio/HapticService.h"
#include "framework/core/KMissing.h"
#include "game/application/GameManagerContainer.h"
#include "game/application/modules/GameStatsModule.h"
#include "game/presentation/gameplay/GameplayLookups.h"
#include "lobby/application/CurrencyManager.h"
#include "lobby/application/LevelManager.h"
#include "matchmaking/application/helpers/MatchResultCalculator.h"
#include "matchmaking/application/helpers/MatchmakingHelper.h"
#include "platform/scene/SceneObject.h"
#include "platform/tween/Tweens.h"

namespace Tessaly::Swishvale::Matchmaking::GameEndHudLookups {
namespace {

using Slot = App::AppManagerSlot;
using Application::Managers::GameEndMenu;
using Application::Managers::GameEndMenuManager;

constexpr const char* SFX_BUTTON = "CommonButton_SfxAudioData";

}  // namespace

Common::UserType Winner(const Data::GameStatsData& record) {
    // The record was copied when the scene started; the match writes its winner at the end.
    if (Game::GameStatsModule* stats = Game::GameManagerContainer::FindModule<Game::GameModuleSlot::GameStats>()) return stats->GameStats().Winner;
    return record.Winner;
}

Data::PlayerLevelData PlayerLevel(const char* owner, const char* step, const Data::PlayerLevelData& record) {
    if (auto* level = App::Need<App::AppManagerSlot::Level>(owner, step)) return level->PlayerLevelData();
    return record;
}

// Gives 0 when there is no level manager, so a caller that divides by the target must deal with
// zero first.
int TargetXp(const char* owner, const char* step, int level) {
    if (auto* manager = App::Need<App::AppManagerSlot::Level>(owner, step))
        return manager->GetTargetXp(level);
    return 0;
}

int TargetXp(const char* owner, const char* step) {
    if (auto* manager = App::Need<App::AppManagerSlot::Level>(owner, step)) return manager->GetTargetXp();
    return 0;
}

int CoinBalance(const char* owner, const char* step, const Data::CurrencyCoinData& record) {
    if (auto* currency = App::Need<App::AppManagerSlot::Currency>(owner, step)) return currency->Coin().Value;
    return record.Value;
}

int GemBalance(const char* owner, const char* step) {
    if (auto* currency = App::Need<App::AppManagerSlot::Currency>(owner, step)) return currency->Gem().Value;
    return 0;
}

// Depends on the court alone and checks neither the match type nor the winner; IsCoinCountUpDue is
// the test for whether the amount is to be counted up.
int RewardGold(const Data::GameplayModeConfigData& mode) {
    return Application::Helpers::MatchResultCalculator::CalculateNormalModeMatchRewardGold(mode.CourtId);
}

// All three conditions must hold: a normal match, won by the player, on a court whose first
// leaderboard is the crown one. A lost match on a crown court or a Blacktop win gives false, and
// the coin bar then shows the full balance from the start.
bool IsCoinCountUpDue(Common::UserType winner, const Data::GameplayModeConfigData& mode) {
    return mode.MatchType == Common::MatchType::NormalMode && winner == Common::UserType::Player &&
           Application::Helpers::MatchmakingHelper::GetCourtFirstLeaderboardName(mode.CourtId) ==
               App::Config::LEADERBOARD_STATISTICS_CROWN;
}

// Any winner other than the player counts as a loss and gives the lose value, so with 50 for a win
// and 20 for a loss a beaten player gains 20.
int GainedXp(Common::UserType winner, const Data::GameplayModeConfigData& mode) {
    return winner == Common::UserType::Player ? mode.XpWinValue : mode.XpLoseValue;
}

bool IsStoreInitialized() {
    return App::ServiceContainer::IsStoreInitialized();
}

void PlayClip(const char* owner, const char* clip) {
    App::Feedback::PlayClip(owner, clip);
}

void PlayButtonFeedback(const char* owner) {
    PlayClip(owner, SFX_BUTTON);
    App::Feedback::PlayHaptic(owner, "PlayHaptic");
}

Platform::TweenPtr ScaleTo(Platform::SceneObject* object, float scale, float duration, Platform::Ease ease) {
    Platform::TweenPtr tween = Platform::Tweens::Scale(object, scale, duration);
    tween->SetEase(ease);
    return tween;
}

// Plays the steps one after another in list order, so the total time is the sum of their
// durations. Each step names the scale to reach, not a factor on the one before: 1.4 followed by
// 1.0 returns to normal size. The last step decides the size the object keeps.
void PlayScaleSequence(Platform::SceneObject* object, std::initializer_list<ScaleStep> steps) {
    if (object == nullptr) return;
    Platform::SequencePtr sequence = Platform::Tweens::NewSequence();
    for (const ScaleStep& step : steps)
        sequence->Append(ScaleTo(object, step.Scale, step.Duration, step.Ease));
}

GameEndMenu CurrentMenu(const char* owner, const char* step) {
    GameEndMenuManager* menu = App::Need<Game::MatchManagerSlot::GameEndMenu>(owner, step);
    // Main is the answer when there is no menu manager, so a caller cannot tell that case from a
    // main menu that is really open.
    return menu != nullptr ? menu->CurrentMenu() : GameEndMenu::Main;
}

void ChangeGameEndMenu(const char* owner, GameEndMenu menu) {
    // Without a menu manager the request is dropped and the caller is not told, so code after the
    // call runs either way.
    if (GameEndMenuManager* manager =
            App::Need<Game::MatchManagerSlot::GameEndMenu>(owner, "ChangeGameEndMenu"))
        manager->ChangeGameEndMenu(menu, false);
}

}  // namespace Tessaly::Swishvale::Matchmaking::GameEndHudLookups
