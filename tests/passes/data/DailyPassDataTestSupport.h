/*
 * Builds daily-pass title data as JSON and provides the fixture that feeds it through the
 * title-data store into the repositories. Launch does a full start of both containers, while
 * ReloadWith repeats just the steps a title-data change needs. The accessors look the repositories
 * up in the global containers on each call, so they work once Launch has run.
 */
#pragma once

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "app/ConfigRepositoryContainer.h"
#include "app/ContainerTestSupport.h"
#include "app/RepositoryContainer.h"
#include "backend/titledata/PlayFabTitleDataStore.h"
#include "passes/application/data/DailyPassAnimationDataRepository.h"
#include "passes/application/data/DailyPassConfigDataRepository.h"
#include "passes/application/data/DailyPassDataRepository.h"
#include "platform/core/Log.h"
#include "platform/json/Json.h"

namespace Tessaly::Swishvale::Data::Testing {

// A pass of "DailyPassConfig_v4": its tiers require `required` (ids 1, 2, ...), each paying
// `gold` coins.
inline Platform::Json DailyPass(const char* type, int active, int inactive, const std::vector<int>& required,
                                int unlockLevel = 1, int gold = 10) {
    Platform::Json tiers = Platform::Json::array();
    for (std::size_t i = 0; i < required.size(); ++i)
        tiers.push_back({{"Id", static_cast<int>(i) + 1},
                         {"TierRequiredValue", required[i]},
                         {"RewardData", {{"Type", "GO"}, {"Amount", gold}}}});
    return {{"DailyPassType", type},
            {"UnlockLevel", unlockLevel},
            {"ActiveDayCount", active},
            {"InactiveDayCount", inactive},
            {"TierDataList", tiers}};
}

inline std::string DailyPassTitleData(const Platform::Json& passes, int extraClaimTime = 3600) {
    return Platform::Json{{"DailyPassExtraClaimTime", extraClaimTime}, {"DailyPassConfigDataList", passes}}
        .dump();
}

// The shipped defaults in a fresh data folder; the daily passes' title data in the title-data
// store; the containers loaded as the launch loads them (configs first).
class DailyPassDataTest : public ::testing::Test {
protected:
    // The extra entries are taken by value, so adding the pass configuration leaves the caller's
    // map alone; an entry under the same key is overwritten. The store has to be filled before the
    // containers launch, because the configurations are read from it.
    void Launch(const std::string& dailyPassConfig, std::map<std::string, std::string> more = {}) {
        more["DailyPassConfig_v4"] = dailyPassConfig;
        Backend::PlayFabTitleDataStore::Save(&more);
        App::ConfigRepositoryContainer::Instance().Init();
        App::ConfigRepositoryContainer::Instance().Launch();
        App::RepositoryContainer::Instance().Init();
        App::RepositoryContainer::Instance().Launch();
    }

    // Saves the records, takes the new title data and loads the config and both player files again.
    void ReloadWith(const std::string& dailyPassConfig) {
        // Saving first keeps the changes a test made in memory, which the loads below would
        // otherwise discard. The configuration is loaded before the records because they are
        // merged against its tiers and linked to it.
        Passes().Save();
        Animations().Save();
        std::map<std::string, std::string> table{{"DailyPassConfig_v4", dailyPassConfig}};
        Backend::PlayFabTitleDataStore::Save(&table);
        Config().Load();
        Passes().Load();
        Animations().Load();
    }

    DailyPassDataRepository& Passes() {
        return *App::RepositoryContainer::Instance().Get<App::RepositorySlot::DailyPass>();
    }
    DailyPassAnimationDataRepository& Animations() {
        return *App::RepositoryContainer::Instance().Get<App::RepositorySlot::DailyPassAnimation>();
    }
    DailyPassConfigDataRepository& Config() {
        return *App::ConfigRepositoryContainer::Instance().Get<App::ConfigRepositorySlot::DailyPassConfig>();
    }
    std::vector<DailyPassUserData>& Records() {
        return Passes().DataCollection()->DailyPassData.UserDataList;
    }
    // Points into the record list, so the pointer is good until the next load or reset. It is null
    // for a kind without a record.
    DailyPassUserData* Record(DailyPassType type) {
        for (DailyPassUserData& record : Records())
            if (record.DailyPassType == type) return &record;
        return nullptr;
    }
    std::vector<DailyPassType> Order() {
        std::vector<DailyPassType> order;
        for (const DailyPassUserData& record : Records()) order.push_back(record.DailyPassType);
        return order;
    }

    Tessaly::Testing::ContainerTestFolders folders;
    Platform::LogCapture log;
};

}  // namespace Tessaly::Swishvale::Data::Testing
