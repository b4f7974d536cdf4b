#pragma once

#include <utility>

#include "lobby/application/data/RewardData.h"
#include "ui/popups/KPopupData.h"

// The records the purchase manager opens its three result popups with.
namespace Tessaly::Swishvale::Data {

struct PurchaseProcessingPopupData : UI::KPopupData {};

// The bought gold or gem pack: {product id, "Currency", "Gold" or "Gem", amount}.
struct PurchaseSuccessPopupData : UI::KPopupData {
    PurchaseSuccessPopupData() = default;
    explicit PurchaseSuccessPopupData(Data::RewardData reward) : RewardData(std::move(reward)) {}
    Data::RewardData RewardData;
};

struct PurchaseFailPopupData : UI::KPopupData {};

}  // namespace Tessaly::Swishvale::Data
