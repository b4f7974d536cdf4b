#pragma once

#include "freetv/application/data/DailyRewardsDataRepository.h"
#include "ui/popups/KPopupData.h"

namespace Tessaly::Swishvale::Data {

// The data of "DailyRewardsPopup": the player's live calendar (the repository's record).
struct DailyRewardsPopupData : UI::KPopupData {
    Data::DailyRewardsData* DailyRewardsData = nullptr;
};

}  // namespace Tessaly::Swishvale::Data
