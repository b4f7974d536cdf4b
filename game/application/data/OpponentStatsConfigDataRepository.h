#pragma once

#include <vector>

#include "framework/data/KRepositoryFolder.h"
#include "framework/data/KRepositorySingle.h"

namespace Tessaly::Swishvale::Data {

// The range of a shown shot percentage.
struct OpponentStatsShotPointConfigData {
    float MinRatio = 0.0f;
    float MaxRatio = 0.0f;
    TESSALY_JSON_FIELDS(MinRatio, MaxRatio)
};

struct OpponentStatsShotRatioConfigData {
    int Level = 0;
    OpponentStatsShotPointConfigData Pts1;
    OpponentStatsShotPointConfigData Pts2;
    OpponentStatsShotPointConfigData Pts3;
    TESSALY_JSON_FIELDS(Level, Pts1, Pts2, Pts3)
};

struct OpponentStatsWinStreakConfigData {
    int Level = 0;
    int MinValue = 0;
    int MaxValue = 0;
    TESSALY_JSON_FIELDS(Level, MinValue, MaxValue)
};

// The statistics shown for a generated opponent (config "ConfigOpponentStats"); keeps its
// shipped default (no title data).
struct OpponentStatsConfigDataCollection : Tessaly::Data::KRepositoryDataCollection {
    // By opponent level; the last entry also serves every level at or above its own.
    std::vector<OpponentStatsShotRatioConfigData> ShotRatioConfigDataList;
    // How far the shown win streak may exceed the player's own.
    int WinStreakPlayerLimitValue = 0;
    std::vector<OpponentStatsWinStreakConfigData> WinStreakConfigDataList;
    TESSALY_JSON_FIELDS_WITH_BASE(Tessaly::Data::KRepositoryDataCollection, ShotRatioConfigDataList,
                                  WinStreakPlayerLimitValue, WinStreakConfigDataList)
};

class OpponentStatsConfigDataRepository
    : public Tessaly::Data::KRepositorySingle<OpponentStatsConfigDataCollection> {
public:
    using KRepositorySingle::KRepositorySingle;

protected:
    std::string OnGetPath() const override { return Tessaly::Data::KRepositoryFolder::CONFIG; }
};

}  // namespace Tessaly::Swishvale::Data
