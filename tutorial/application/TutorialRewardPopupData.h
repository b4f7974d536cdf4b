#pragma once

#include "ui/popups/KPopupData.h"

namespace Tessaly::Swishvale::Data {

// The data of "TutorialRewardPopup": the configured coins and gems of the scene part's reward
// (what the scene collected is added by the grant, not shown).
struct TutorialRewardPopupData : UI::KPopupData {
    int GoldAmount = 0;
    int GemAmount = 0;
};

}  // namespace Tessaly::Swishvale::Data
