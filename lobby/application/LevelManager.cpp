/*
 * Keeps the player's level and XP by editing the record of the Level repository in place.
 * IncreaseXp is the way in during play: it compares the gain with the current target, lets LevelUp
 * raise the level, grant gems and tell listeners, then adds the carry, saves and sends the
 * profile. Init does a quieter one-step repair at start-up. Each method asks for the repository
 * again and gives up or returns a neutral value when it is not loaded, so a pointer to its data
 * should not be kept across calls that run handlers.
 */
#include "lobby/application/LevelManager.h"

#include <algorithm>
#include <cstdint>
#include <limits>

#include "app/AppManagerContainer.h"
#include "app/ConfigRepositorySlot.h"
#include "app/Need.h"
#include "app/RepositorySlot.h"
#include "app/ServiceContainer.h"
#include "framework/core/KMissing.h"
#include "lobby/application/data/CourtConfigDataRepository.h"
#include "lobby/application/CurrencyManager.h"
#include "lobby/application/PlayerProfileManager.h"
#include "lobby/application/RewardManager.h"
#include "lobby/application/StatsManager.h"
#include "lobby/application/data/LevelDataRepository.h"
#include "lobby/application/data/LevelTable.h"
#include "lobby/application/data/LevelUpConfigDataRepository.h"
#include "platform/numeric/Saturating.h"
#include "services/analytics/AnalyticService.h"
#include "services/analytics/FirebaseAnalyticEventData.h"
#include "services/analytics/FirebaseAnalyticEventName.h"
#include "services/analytics/FirebaseAnalyticModule.h"

namespace Tessaly::Swishvale::Application::Managers {
namespace {

namespace Analytics = Infrastructure::Services::Analytics;

constexpr const char* OWNER = "LevelManager";

}  // namespace

// --- the record ---

void LevelManager::Save(const char* step) {
    // The caller's step name is passed on so that a log line about an unloaded repository names
    // the method that wanted to save.
    if (Data::LevelDataRepository* repository = App::Need<App::RepositorySlot::Level>(OWNER, step))
        repository->Save();
}

int LevelManager::Level() const {
    const Data::LevelDataRepositoryCollection* collection =
        App::NeedData<App::RepositorySlot::Level>(OWNER, "Level");
    // ResetLevel starts players at level 1, so a 0 here stands apart from a fresh player.
    return collection ? collection->PlayerLevelData.Level : 0;
}

int LevelManager::Xp() const {
    const Data::LevelDataRepositoryCollection* collection =
        App::NeedData<App::RepositorySlot::Level>(OWNER, "Xp");
    return collection ? collection->PlayerLevelData.Xp : 0;
}

const Data::PlayerLevelData& LevelManager::PlayerLevelData() const {
    // Static because the method returns a reference, which must stay valid after the call; it is
    // const, so callers can share it.
    static const Data::PlayerLevelData none;
    const Data::LevelDataRepositoryCollection* collection =
        App::NeedData<App::RepositorySlot::Level>(OWNER, "PlayerLevelData");
    return collection ? collection->PlayerLevelData : none;
}

// --- targets ---

int LevelManager::GetTargetXp() const {
    return GetTargetXp(Level());
}

int LevelManager::GetTargetXp(int level) const {
    const Data::LevelDataRepositoryCollection* collection =
        App::NeedData<App::RepositorySlot::Level>(OWNER, "GetTargetXp");
    // The largest int keeps an unloaded repository from looking like a target already reached; a 0
    // would make any XP seem enough for a level.
    if (collection == nullptr) return std::numeric_limits<int>::max();
    return Data::LevelTable::TargetXp(collection->LevelInfoDataList, collection->LevelInfoConfigData, level);
}

int LevelManager::GetXpLeftToLevelUp() const {
    // Goes negative when a carry has passed the next target: a target of 100 with 130 XP gives
    // -30. With the repository unloaded it is the largest int, as XP then reads 0.
    return Platform::Saturating::Subtract(GetTargetXp(), Xp());
}

std::optional<Data::LevelUpGemRewardConfigData> LevelManager::GetLevelUpGemRewardConfigData(int level) const {
    const Data::LevelUpConfigDataRepositoryCollection* collection =
        App::NeedData<App::ConfigRepositorySlot::LevelUpConfig>(OWNER, "GetLevelUpGemRewardConfigData");
    if (collection == nullptr) return std::nullopt;
    // Should two rows share a level, the earlier one wins. An unloaded config and a level without
    // a row give the caller the same empty answer.
    for (const Data::LevelUpGemRewardConfigData& row : collection->GemRewardList)
        if (row.Level == level) return row;
    return std::nullopt;
}

// --- changes ---

void LevelManager::Init() {
    // Repairs a record whose XP already meets its target, by one level at most: level 3 with 250
    // XP and a target of 100 becomes level 4 with 150 XP. It grants no gems, raises no event and
    // does not save.
    Data::LevelDataRepositoryCollection* collection =
        App::NeedData<App::RepositorySlot::Level>(OWNER, "Init");
    if (collection == nullptr) return;
    Data::PlayerLevelData& player = collection->PlayerLevelData;
    const auto& rows = collection->LevelInfoDataList;
    const auto row = std::find_if(rows.begin(), rows.end(),
                                  [&](const Data::LevelInfoData& r) { return r.Level == player.Level; });
    // A row below 1 would level up for nothing; the load already kept a sound table.
    if (row == rows.end() || row->TargetXp < 1 || player.Xp < row->TargetXp) return;
    // The row was found with the old level, so raising the level first does not change which
    // target is taken off the XP below.
    Platform::Saturating::Increase(player.Level);
    player.Xp -= row->TargetXp;
}

void LevelManager::IncreaseXp(int value, bool allowAnalytic) {
    Data::LevelDataRepositoryCollection* collection =
        App::NeedData<App::RepositorySlot::Level>(OWNER, "IncreaseXp");
    if (collection == nullptr) return;
    // Held in 64 bits so that a gain near the top of int plus the XP already there cannot overflow
    // in the comparison below.
    std::int64_t added = value;
    // Read before LevelUp, because afterwards GetTargetXp would answer for the next level and the
    // carry would come out wrong.
    const std::int64_t target = GetTargetXp();
    if (added + collection->PlayerLevelData.Xp >= target) {
        // LevelUp sets the XP to 0, so the old value is kept for the carry. With 80 XP, a target
        // of 100 and a gain of 50, LevelUp runs and 50 + 80 - 100 leaves 30 to add to the new
        // level.
        const std::int64_t before = collection->PlayerLevelData.Xp;
        LevelUp(allowAnalytic);
        added = added + before - target;
    }
    // LevelUp's handlers may have reloaded the repository: ask again.
    collection = App::NeedData<App::RepositorySlot::Level>(OWNER, "IncreaseXp");
    // If the repository is gone by now, the rest of the gain is dropped and nothing is saved or
    // sent.
    if (collection == nullptr) return;
    // Sums that a huge XP value could carry past an int stay at its ends.
    collection->PlayerLevelData.Xp = Platform::Saturating::Narrow(collection->PlayerLevelData.Xp + added);
    // LevelUp does not save, so this one save stores both the new level and the carry.
    Save("IncreaseXp");
    // The backend keeps its own copy of level and XP in the player's profile.
    if (PlayerProfileManager* profile = App::Need<App::AppManagerSlot::PlayerProfile>(OWNER, "IncreaseXp"))
        profile->UpdatePlayerProfileDataRequest();
    // The event carries the stored XP, after the carry and the clamp, not the amount gained.
    if (OnXpValueChangedEvent.HasHandlers())
        OnXpValueChangedEvent.Raise(this, XpValueChangedEventArgs(collection->PlayerLevelData.Xp));
}

void LevelManager::LevelUp(bool allowAnalytic) {
    // Does only the level's part of the work; the carry, the save and the profile request are left
    // to IncreaseXp. Called alone, it would lose the XP gathered so far.
    Data::LevelDataRepositoryCollection* collection =
        App::NeedData<App::RepositorySlot::Level>(OWNER, "LevelUp");
    if (collection == nullptr) return;
    Platform::Saturating::Increase(collection->PlayerLevelData.Level);
    collection->PlayerLevelData.Xp = 0;
    // Copied now so that the event reports this level whatever the reward request or the handlers
    // do to the repository.
    const int level = collection->PlayerLevelData.Level;
    // Has to follow the increase, since the reward is looked up by the current level: going from 4
    // to 5 grants the row of level 5.
    GiveLevelUpRewards();
    // Listeners run before IncreaseXp adds the carry and saves, so a handler that reads Xp() here
    // gets 0.
    if (OnLevelIncreasedEvent.HasHandlers())
        OnLevelIncreasedEvent.Raise(this, LevelIncreasedEventArgs(level));
    if (allowAnalytic) SendCourtUnlocked();
}

void LevelManager::GiveLevelUpRewards() {
    const std::optional<Data::LevelUpGemRewardConfigData> row = GetLevelUpGemRewardConfigData(Level());
    // A level without a gem row is a normal case and passes without a reward.
    if (!row) return;
    RewardManager* reward = App::Need<App::AppManagerSlot::Reward>(OWNER, "GiveLevelUpRewards");
    if (reward == nullptr) return;
    reward->RequestCommand_GrantVirtualCurrency(
        {{CurrencyManager::VIRTUAL_CURRENCY_GEM, row->GemRewardAmount}});
}

void LevelManager::SendCourtUnlocked() {
    // The lookups in this method pass "LevelUp" as their step, so a log line about a missing piece
    // names that step.
    const Data::CourtConfigDataRepositoryCollection* collection =
        App::NeedData<App::ConfigRepositorySlot::CourtConfig>(OWNER, "LevelUp");
    if (collection == nullptr) return;
    const int level = Level();
    const auto& list = collection->CourtConfigInfoDataList;
    const auto court = std::find_if(list.begin(), list.end(), [level](const Data::CourtConfigInfoData& c) {
        // Equality, not "at least", so that a court is reported only on reaching its own level and
        // not again at each later one. If several courts share the level, only the first in the
        // list is reported.
        return c.CourtEntryRequirementsConfig.RequiredLevel == level;
    });
    if (court == list.end()) return;

    Analytics::FirebaseAnalyticEventData_CourtUnlock data;
    data.EventName = Analytics::FirebaseAnalyticEventName::CourtUnlock;
    data.TotalXp = Xp();
    data.Court_Id = court->Id;
    // A missing stats or currency manager does not hold the event back; its fields simply keep
    // their defaults.
    if (StatsManager* stats = App::Need<App::AppManagerSlot::Stats>(OWNER, "LevelUp")) {
        const Data::StatsData& record = stats->Stats();
        data.MatchCount = record.CareerData.TotalMatchCount;
        data.WinCount = record.CareerData.WinCount;
        data.LoseCount = record.CareerData.LostCount;
        data.WinStreak = record.RecentData.WinStreak;
        data.TotalUniqueWinStreakCount = record.CareerData.TotalUniqueWinStreakCount;
        data.BestScore = record.CareerData.MaxScored;
        data.RegistrationDay = StatsCareerDataHelper::GetRegisterDayCount();
    }
    if (CurrencyManager* currency = App::Need<App::AppManagerSlot::Currency>(OWNER, "LevelUp"))
        data.SoftCurrency = currency->Coin().Value;

    // The two analytics modules are looked up apart, so one being absent does not stop the other's
    // event.
    if (Analytics::FirebaseAnalyticModule* module = Analytics::AnalyticService::Firebase(OWNER, "LevelUp"))
        module->CourtUnlocked(data);
    // The attribution's court-unlock event: its own token per court, none for the others.
    if (Analytics::AdjustAnalyticModule* adjust = Analytics::AnalyticService::Adjust(OWNER, "LevelUp"))
        adjust->CourtUnlock(court->Id);
}

void LevelManager::ResetLevel() {
    Data::LevelDataRepositoryCollection* collection =
        App::NeedData<App::RepositorySlot::Level>(OWNER, "ResetLevel");
    if (collection == nullptr) return;
    collection->PlayerLevelData.Level = 1;
    collection->PlayerLevelData.Xp = 0;
    // Listeners learn of the reset only through this event; no XP event follows, although the XP
    // has dropped to 0. They run before the save.
    if (OnLevelIncreasedEvent.HasHandlers()) OnLevelIncreasedEvent.Raise(this, LevelIncreasedEventArgs(1));
    Save("ResetLevel");
}

}  // namespace Tessaly::Swishvale::Application::Managers
