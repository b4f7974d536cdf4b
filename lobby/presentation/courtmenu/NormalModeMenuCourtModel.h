#pragma once

#include "framework/core/KModel.h"
#include "common/CourtConfigData.h"

namespace Tessaly::Swishvale::Lobby {

// One court card: the court's config record. Its saved state is read from the court
// manager at each question, never kept: a reload of the court-state file replaces the
// records, and the flag changes while the card is shown.
class NormalModeMenuCourtModel : public Tessaly::Mvc::KModel {
public:
    Data::CourtConfigInfoData CourtConfigInfoData;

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
    // The court's saved unlock flag; false for a court without a record or without the court
    // manager (with its skip line).
    bool DidCourtUnlockAnimationPlay() const;
};

}  // namespace Tessaly::Swishvale::Lobby
