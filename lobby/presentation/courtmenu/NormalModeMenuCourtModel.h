#pragma once

#include "framework/core/KModel.h"
#include "game/application/data/CourtConfigData.h"

namespace Tessaly::Swishvale::Data {
struct CourtStateInfoData;
}

namespace Tessaly::Swishvale::Lobby {

// One court card: the court's config record and its saved state. StateInfoData points into
// the court-state repository (nullptr for a court without a record, which then counts as
// never animated).
class NormalModeMenuCourtModel : public Tessaly::Mvc::KModel {
public:
    Data::CourtConfigInfoData CourtConfigInfoData;
    Data::CourtStateInfoData* StateInfoData = nullptr;

    // The match figures of a normal-mode match on this court, computed on each read.
    int GoldRewardValue() const;
    int XpWinValue() const;
    int XpLoseValue() const;
    int CrownRewardValue() const;

    const std::string& Id() const { return CourtConfigInfoData.Id; }
    int RequiredLevel() const { return CourtConfigInfoData.CourtEntryRequirementsConfig.RequiredLevel; }
    // The entry fee, always paid in coins.
    int Fee() const {
        return CourtConfigInfoData.CourtEntryRequirementsConfig.CurrencyRequirementsConfig.Value;
    }
    bool DidCourtUnlockAnimationPlay() const;
};

}  // namespace Tessaly::Swishvale::Lobby
