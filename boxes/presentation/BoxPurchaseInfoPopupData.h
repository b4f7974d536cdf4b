#pragma once

#include <string>

#include "ui/popups/KPopupData.h"

namespace Tessaly::Swishvale::Data {

// The data of "BoxPurchaseInfoPopup": the store box (its id is also its store product's id)
// and whether the popup may buy it or only describes it.
struct BoxPurchaseInfoPopupData : UI::KPopupData {
    std::string BoxId;
    bool AllowPurchase = false;
};

}  // namespace Tessaly::Swishvale::Data
