#pragma once

#include <string>
#include <vector>

#include "common/CardId.h"
#include "platform/json/EnumNames.h"
#include "ui/popups/KPopupData.h"

// The opened contents of one or more boxes as the box reward popup shows them. Built per
// opening; the popup data owns them until the popup closes.
namespace Tessaly::Swishvale::Data {

enum class BoxRewardType : int { Coin = 0, Gem = 1, Card = 2 };
TESSALY_ENUM_NAMES(BoxRewardType, Coin, Gem, Card)

// One shown reward.
struct BoxRewardData {
    // A card's CardId name ("CleanShot"); for currency the BoxRewardType name, "Coin" or "Gem".
    std::string CardId;
    // The card of a card reward; nothing reads it for currency, where it keeps its default.
    Common::CardId CardIdType = Common::CardId::CleanShot;
    BoxRewardType RewardType = BoxRewardType::Coin;
    // The card count or the currency amount.
    int RewardAmount = 0;

    // A record of its own: the tutorial changes its copies' amounts while the popup keeps
    // showing the originals.
    BoxRewardData Copy() const { return *this; }
};

// One box in the popup.
struct BoxRewardPopupDataContent {
    // The box's configuration id; the popup takes the box pictures from it.
    std::string BoxId;
    // Currency first (gold, then gems), then the cards in the order they were rolled.
    std::vector<BoxRewardData> BoxRewardDataList;
};

// What "BoxRewardPopup" shows: one entry per box, shown in list order.
struct BoxRewardPopupData : UI::KPopupData {
    std::vector<Data::BoxRewardPopupDataContent> BoxRewardPopupDataContent;
};

}  // namespace Tessaly::Swishvale::Data
