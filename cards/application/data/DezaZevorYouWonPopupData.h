#pragma once

#include <vector>

#include "common/CardConfigData.h"
#include "ui/popups/KPopupData.h"

namespace Tessaly::Swishvale::Data {

// The data of "DezaZevorYouWonPopup": the cards a finished run has already added to the
// inventory.
struct DezaZevorYouWonPopupData : UI::KPopupData {
    // The run played every round.
    bool IsAllRoundsFinished = false;
    // One entry per won card, in the order of its first win; Count is the number of wins.
    std::vector<CardData> CardDataList;
};

}  // namespace Tessaly::Swishvale::Data
