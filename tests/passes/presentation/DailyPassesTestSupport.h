#pragma once

#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "app/AppManagerContainer.h"
#include "app/ConfigRepositoryContainer.h"
#include "app/RepositoryContainer.h"
#include "backend/titledata/PlayFabTitleDataStore.h"
#include "lobby/application/data/StatsDataRepository.h"
#include "passes/application/DailyPassManager.h"
#include "passes/data/DailyPassDataTestSupport.h"
#include "platform/json/Json.h"
#include "platform/time/DateTime.h"

namespace Tessaly::Swishvale::Testing {

// A pass of "DailyPassConfig_v4" whose tiers require `required` (ids 1, 2, ...), each paying
// `gems` gems and `gold` coins in turn: a tier pays gems when its index is even and `gems` > 0,
// else coins.
inline Platform::Json RewardingPass(const char* type, const std::vector<int>& required, int gems, int gold) {
    Platform::Json pass = Data::Testing::DailyPass(type, 3, 4, required);
    for (std::size_t i = 0; i < required.size(); ++i) {
        const bool gem = gems > 0 && (i % 2 == 0 || gold == 0);
        pass["TierDataList"][i]["RewardData"] = {{"Type", gem ? "GM" : "GO"}, {"Amount", gem ? gems : gold}};
    }
    return pass;
}

// The daily passes on this device: `passes` loaded as the title data's configuration, the
// player's pass files (and the stats file, if not loaded yet) fresh, the player registered a
// minute ago, so every pass is in the first day of its first window, then the manager made,
// built, begun and registered in its slot of `managers`. Every pass unlocks at level 1.
inline Application::Managers::DailyPassManager* BeginDailyPasses(App::AppManagerContainer& managers,
                                                                 const Platform::Json& passes) {
    std::map<std::string, std::string> table{
        {"DailyPassConfig_v4", Data::Testing::DailyPassTitleData(passes)}};
    Backend::PlayFabTitleDataStore::Save(&table);
    App::ConfigRepositoryContainer::Instance().Get<App::ConfigRepositorySlot::DailyPassConfig>()->Load();
    App::RepositoryContainer& players = App::RepositoryContainer::Instance();
    for (auto* info : {players.GetRepositoryInfo(players.Get<App::RepositorySlot::Stats>()),
                       players.GetRepositoryInfo(players.Get<App::RepositorySlot::DailyPass>()),
                       players.GetRepositoryInfo(players.Get<App::RepositorySlot::DailyPassAnimation>())})
        players.LoadRepository(*info);
    players.Get<App::RepositorySlot::Stats>()->DataCollection()->StatsData.CareerData.RegisterDay =
        Platform::DateTime::UtcNow().AddMinutes(-1);
    auto made = std::make_unique<Application::Managers::DailyPassManager>();
    Application::Managers::DailyPassManager* manager = made.get();
    managers.Set<App::AppManagerSlot::DailyPass>(std::move(made));
    manager->Build();
    manager->Begin();
    manager->Register();
    return manager;
}

// The tiers of the pass's record, as (value, completed) pairs position by position; claimed
// flags cleared.
inline void SetTierValues(Application::Managers::DailyPassManager& passes, Data::DailyPassType type,
                          const std::vector<int>& values) {
    Data::DailyPassUserData* record = passes.GetDailyPassUserData(type);
    ASSERT_NE(record, nullptr);
    ASSERT_EQ(record->TierUserDataList.size(), values.size());
    for (std::size_t i = 0; i < values.size(); ++i) {
        Data::DailyPassTierUserData& tier = record->TierUserDataList[i];
        const int required = record->Config->TierDataList[i].TierRequiredValue;
        tier.Value = values[i];
        tier.IsCompleted = values[i] >= required;
        tier.IsRewardClaimed = false;
    }
}

}  // namespace Tessaly::Swishvale::Testing
