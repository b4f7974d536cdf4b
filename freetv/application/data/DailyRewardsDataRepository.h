#pragma once

#include <string>
#include <vector>

#include "framework/data/KJsonEnumName.h"
#include "framework/data/KRepositoryFolder.h"
#include "framework/data/KRepositorySingle.h"
#include "freetv/application/data/DailyRewardsConfigData.h"
#include "platform/time/DateTime.h"

namespace Tessaly::Swishvale::Data {

// One day of the player's calendar (State by name); its config is found by Id.
struct DailyRewardsDayRewardData {
    std::string Id;
    DailyRewardsDayRewardState State = DailyRewardsDayRewardState::Locked;
    // The day's config (never written); set at every load and reset, none for a day no
    // longer configured.
    const DailyRewardsDayRewardConfigData* ConfigData = nullptr;

    template <typename S, typename V>
    static void JsonFields(S& self, V& visit) {
        visit("Id", self.Id);
        Tessaly::Data::VisitEnumByName(visit, "State", self.State);
    }
};

// The player's calendar; dates UTC, the smallest meaning never.
struct DailyRewardsData {
    std::vector<DailyRewardsDayRewardData> DayRewardDataList;
    Platform::DateTime StartDate;
    Platform::DateTime EndDate;
    Platform::DateTime LastRewardClaimedDate;
    // The calendar's config (never written); set at every load and reset.
    const Data::DailyRewardsConfigData* ConfigData = nullptr;
    TESSALY_JSON_FIELDS(DayRewardDataList, StartDate, EndDate, LastRewardClaimedDate)
};

// Player file "DailyRewards".
struct DailyRewardsDataRepositoryCollection : Tessaly::Data::KRepositoryDataCollection {
    Data::DailyRewardsData DailyRewardsData;
    TESSALY_JSON_FIELDS_WITH_BASE(Tessaly::Data::KRepositoryDataCollection, DailyRewardsData)
};

class DailyRewardsDataRepository
    : public Tessaly::Data::KRepositorySingle<DailyRewardsDataRepositoryCollection> {
public:
    using KRepositorySingle::KRepositorySingle;

    // A fresh calendar in memory (the caller saves): every configured day Locked, in the
    // stored order of the surviving days then the new ones in config order; days no longer
    // configured dropped; StartDate now, EndDate now + TotalDuration, no claim.
    void ResetDailyRewards();

protected:
    std::string OnGetPath() const override { return Tessaly::Data::KRepositoryFolder::COMMON; }
    // Starts a calendar that never started and links the days to their configs.
    void OnInjectDataCollection(DailyRewardsDataRepositoryCollection& collection) override;
};

}  // namespace Tessaly::Swishvale::Data
