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

protected:
    std::string OnGetPath() const override { return Tessaly::Data::KRepositoryFolder::COMMON; }
};

}  // namespace Tessaly::Swishvale::Data
