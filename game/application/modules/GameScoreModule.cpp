/*
 * Turns each basket into points, keeps both users' totals and combos, and tells listeners about
 * the change. IncreaseScore leads: it grows the combo, swaps in the free-zone value, adds the
 * bonuses, applies the multiplier, stores the total and raises OnScoreChangedEvent last. The
 * hoop-block module fills its meters from that event. Misses come in separately through
 * ResetCombo.
 */
#include "game/application/modules/GameScoreModule.h"

#include "app/AppManagerContainer.h"
#include "app/Config.h"
#include "app/Need.h"
#include "app/ServiceContainer.h"
#include "cards/application/CardManager.h"
#include "common/CardConfigData.h"
#include "framework/audio/HapticService.h"
#include "framework/core/KExtensions.h"
#include "framework/core/KMissing.h"
#include "game/application/GameConfig.h"

namespace Tessaly::Swishvale::Game {

using App::Config;
using Common::UserType;

namespace {

constexpr const char* OWNER = "GameScoreModule";

}  // namespace

int GameScoreModule::UserCombo(UserType user) const {
    auto it = _userComboDictionary.find(user);
    return it != _userComboDictionary.end() ? it->second : 0;
}

void GameScoreModule::Init() {
    _playerScore = GameScoreData{};
    _enemyScore = GameScoreData{};
    InitCombo();
}

void GameScoreModule::InitCombo() {
    _userComboDictionary[UserType::Player] = 0;
    _userComboDictionary[UserType::Enemy] = 0;
    _totalComboScore = 0;
    _totalComboRepeatCount = 0;
}

void GameScoreModule::IncreaseScore(int points, int cleanShotPoints, UserType user) {
    IncreaseCombo(user);
    // Replaced before anything is summed, so the total and both event values rest on the card's
    // value while it runs.
    points = FreeZonePoints(points, user);
    // Reads the combo that IncreaseCombo has just raised; taken earlier, the bonus would start one
    // basket late.
    const int comboBonus = GetExtraComboScore(UserCombo(user));
    const int multiplier = GameConfig::ValueOf(GameConfig::USERS_SCORE_MULTIPLIER_DICTIONARY, user, 1);
    // The multiplier covers the bonuses too. A 2-point spot with 1 clean-shot point, no combo
    // bonus and a multiplier of 2 adds (1 + 2 + 0) * 2 = 6, while the event reports BasePoint 2
    // and Point 4.
    const int total = (cleanShotPoints + points + comboBonus) * multiplier;

    if (user == UserType::Enemy) {
        _enemyScore.Value += total;
    } else {
        // Combo totals, the repeat count and the haptic belong to the player alone; enemy baskets
        // leave them untouched.
        _totalComboScore += comboBonus;
        _playerScore.Value += total;
        RefreshComboRepeatCount();
        PlayScoreHaptic();
    }

    // Raised after the total is stored, so listeners that read the scores see this basket
    // included.
    ScoreChangedEventArgs args;
    args.BasePoint = points;
    args.Point = points * multiplier;
    args.UserType = user;
    Extensions::KExtensions::Raise(OnScoreChangedEvent, this, args);
}

void GameScoreModule::IncreaseCombo(UserType user) {
    ComboCountUpdatedEventArgs args;
    args.UserType = user;
    args.ComboCount = ++_userComboDictionary[user];
    args.IsFailed = false;
    Extensions::KExtensions::Raise(OnComboCountUpdatedEvent, this, args);
}

// Only the running combo goes back to 0. Bonus points already earned and the repeat count stay for
// the rest of the match.
void GameScoreModule::ResetCombo(UserType user) {
    _userComboDictionary[user] = 0;
    ComboCountUpdatedEventArgs args;
    args.UserType = user;
    args.ComboCount = 0;
    args.IsFailed = true;
    Extensions::KExtensions::Raise(OnComboCountUpdatedEvent, this, args);
}

// The bonus is flat: it does not grow as the run gets longer.
int GameScoreModule::GetExtraComboScore(int comboCount) {
    return comboCount < Config::EXTRA_SCORE_THRESHOLD_FOR_COMBO ? 0 : Config::EXTRA_SCORE_INCREASE_FOR_COMBO;
}

void GameScoreModule::RefreshComboRepeatCount() {
    // Equality, not at-least, counts a run once, because the combo rises by one per basket and
    // meets the threshold a single time. Call it once per increase, as a second call at the same
    // combo would count again.
    if (UserCombo(UserType::Player) == Config::EXTRA_SCORE_THRESHOLD_FOR_COMBO) ++_totalComboRepeatCount;
}

UserType GameScoreModule::GetPresentLeader() const {
    return _enemyScore.Value >= _playerScore.Value ? UserType::Enemy : UserType::Player;
}

// The card's value replaces the points rather than adding to them, so every spot is worth the same
// while it runs.
int GameScoreModule::FreeZonePoints(int points, UserType user) {
    if (!GameConfig::ValueOf(GameConfig::USERS_FREE_ZONE_ACTIVE_DICTIONARY, user, false)) return points;
    Data::FreeZoneCardConfigData fallback;
    Application::Managers::CardManager* cards = App::AppManagerContainer::Find<App::AppManagerSlot::Card>();
    // The cast gives null for a record of another type, which then takes the same fallback as a
    // missing one.
    const auto* config = cards != nullptr ? dynamic_cast<const Data::FreeZoneCardConfigData*>(
                                                cards->GetCardConfigData(Common::CardId::FreeZone))
                                          : nullptr;
    if (config == nullptr) {
        // The card runs, so the basket is worth the card's value; the record's own value
        // stands in for a configuration that is not there.
        Core::Missing(OWNER, "IncreaseScore", cards == nullptr ? "CardManager" : "FreeZoneCardConfigData");
        config = &fallback;
    }
    return static_cast<int>(config->BallScoreValue);
}

void GameScoreModule::PlayScoreHaptic() {
    auto* haptic = App::Need<App::ServiceSlot::Haptic>(OWNER, "IncreaseScore");
    // A missing haptic service costs only the vibration; the score is already stored and its event
    // still follows.
    if (haptic == nullptr) return;
    haptic->PlayHaptic(Tessaly::Services::Haptic::HapticPreset::SoftImpact);
}

}  // namespace Tessaly::Swishvale::Game
