#pragma once

#include <initializer_list>

#include "common/UserType.h"
#include "common/GameStatsData.h"
#include "common/CurrencyData.h"
#include "common/LevelData.h"
#include "common/GameplayModeConfigData.h"
#include "matchmaking/application/managers/GameEndMenuManager.h"
#include "platform/tween/Ease.h"
#include "platform/tween/Tween.h"

namespace Tessaly::Platform {
class SceneObject;
}

// What the match-end bars read of their neighbours at the moment of use. Each call whose
// owner is absent logs one missing line naming the calling bar and answers from the record
// it was given (or as the absent owner would: no target, the store not initialised).
namespace Tessaly::Swishvale::Matchmaking::GameEndHudLookups {

// The running match's winner; the record's when no match runs (a screen placed alone).
Common::UserType Winner(const Data::GameStatsData& record);
// The level manager's live record, else `record`.
Data::PlayerLevelData PlayerLevel(const char* owner, const char* step, const Data::PlayerLevelData& record);
// The level manager's target of `level`, and of the player's current level; 0 without it.
int TargetXp(const char* owner, const char* step, int level);
int TargetXp(const char* owner, const char* step);
// The currency manager's balances, else `record` (coins) or 0 (gems).
int CoinBalance(const char* owner, const char* step, const Data::CurrencyCoinData& record);
int GemBalance(const char* owner, const char* step);
// The court's gold for a won normal match.
int RewardGold(const Data::GameplayModeConfigData& mode);
// Whether the end screen counts the coins up: a normal match won on a court whose first
// leaderboard is the crown board. Only then does the coin text start below the balance.
bool IsCoinCountUpDue(Common::UserType winner, const Data::GameplayModeConfigData& mode);
// The experience the match gave: the mode record's win value for a won match, else its
// lose value (a tie counts as lost).
int GainedXp(Common::UserType winner, const Data::GameplayModeConfigData& mode);
// The store service's initialised flag, as the lobby's currency bars read it.
bool IsStoreInitialized();
// "CommonButton_SfxAudioData" with the SoftImpact haptic, the bar buttons' feedback.
void PlayButtonFeedback(const char* owner);
void PlayClip(const char* owner, const char* clip);
// The match-end screen's sub-menu; Main without the match scene's menu manager.
Application::Managers::GameEndMenu CurrentMenu(const char* owner, const char* step);
void ChangeGameEndMenu(const char* owner, Application::Managers::GameEndMenu menu);
// A scale tween of `object` to `scale` (times the unit scale) with `ease`, for sequences.
Platform::TweenPtr ScaleTo(Platform::SceneObject* object, float scale, float duration, Platform::Ease ease);
// Starts, together, the bounces of `object` through the (scale, seconds, ease) steps.
struct ScaleStep {
    float Scale;
    float Duration;
    Platform::Ease Ease;
};
void PlayScaleSequence(Platform::SceneObject* object, std::initializer_list<ScaleStep> steps);

}  // namespace Tessaly::Swishvale::Matchmaking::GameEndHudLookups
