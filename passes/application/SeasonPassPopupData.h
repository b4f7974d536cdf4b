#pragma once

#include <vector>

#include "common/CardConfigData.h"
#include "common/CardRarity.h"
#include "common/KStoreProductData.h"
#include "ui/popups/KPopupData.h"

namespace Tessaly::Swishvale::Data {
struct SeasonPassConfigData;
}

// What the season pass manager shows its three popups with.
namespace Tessaly::Swishvale::Application::Managers {

// "SeasonPassPopup": the premium pass offer.
struct SeasonPassPopupData : UI::KPopupData {
    Backend::SeasonPassStoreProductData ProductData;
    const Data::SeasonPassConfigData* ConfigData = nullptr;
};

// "SeasonPassCardRewardPopup": the cards a claim drew, under the rarity of its last card reward.
struct SeasonPassCardRewardPopupData : UI::KPopupData {
    Common::CardRarity CardRarity = Common::CardRarity::Common;
    std::vector<Data::CardData> RewardedCardList;
};

// "SeasonPassReminderPopup": rewards wait to be claimed.
struct SeasonPassReminderPopupData : UI::KPopupData {
    const Data::SeasonPassConfigData* ConfigData = nullptr;
};

}  // namespace Tessaly::Swishvale::Application::Managers
