#pragma once

#include <optional>
#include <vector>

#include "framework/data/KRepositoryFolder.h"
#include "framework/data/KRepositorySingle.h"
#include "passes/application/data/SeasonPassConfigData.h"

namespace Tessaly::Swishvale::Data {

// One track of one tier. Its rewards are found in the season's config by the tier's Id.
struct SeasonPassTierRewardUserData {
    SeasonPassTierRewardState State = SeasonPassTierRewardState::Locked;
    // Kept across server merges.
    bool IsUnlockAnimationPlayed = false;
    TESSALY_JSON_FIELDS(State, IsUnlockAnimationPlayed)
};

// The player's progress in one tier; season XP gathered inside it, from zero.
struct SeasonPassTierUserData {
    int Id = 0;
    int Xp = 0;
    SeasonPassTierRewardUserData FreeRewardUserData;
    SeasonPassTierRewardUserData PremiumRewardUserData;
    TESSALY_JSON_FIELDS(Id, Xp, FreeRewardUserData, PremiumRewardUserData)
};

// The player's record of one season; its config is found by Id.
struct SeasonPassUserData {
    int Id = 0;
    bool IsPremium = false;
    std::vector<SeasonPassTierUserData> TierUserDataList;
    // Recomputed at load, at every server merge and by the manager's timer.
    SeasonPassState State = SeasonPassState::Inactive;
    TESSALY_JSON_FIELDS(Id, IsPremium, TierUserDataList, State)
};

// Player file "SeasonPass".
struct SeasonPassDataRepositoryCollection : Tessaly::Data::KRepositoryDataCollection {
    // None until first created.
    std::optional<Data::SeasonPassUserData> SeasonPassUserData;
    TESSALY_JSON_FIELDS_WITH_BASE(Tessaly::Data::KRepositoryDataCollection, SeasonPassUserData)
};

class SeasonPassDataRepository : public Tessaly::Data::KRepositorySingle<SeasonPassDataRepositoryCollection> {
public:
    using KRepositorySingle::KRepositorySingle;

protected:
    std::string OnGetPath() const override { return Tessaly::Data::KRepositoryFolder::COMMON; }
};

}  // namespace Tessaly::Swishvale::Data
