#pragma once

#include <string>
#include <vector>

#include "common/BoxConfigData.h"
#include "common/CardId.h"

// What a box roll is asked for and what it gives.
namespace Tessaly::Swishvale::Data {

// One roll: the player's level decides which cards can be won, the table the rest. The caller
// picks the table (a timed box's entry for its court, entry 0 of a store box ...); it is copied,
// so a config reload during the roll cannot pull it away.
struct BoxContentRollRequestData {
    int PlayerLevel = 1;
    BoxPrizeDropRateConfigData BoxPrizeDropRateConfig;
};

struct BoxCardRewardData {
    Common::CardId CardId = Common::CardId::CleanShot;
    int Count = 0;
};

struct BoxCurrencyRewardData {
    // "GO" or "GM".
    std::string VCType;
    int Amount = 0;
};

// The rolled contents of one box.
struct BoxRewardContent {
    // In the order the cards were chosen.
    std::vector<BoxCardRewardData> CardRewardDataList;
    // Gold, then gems; a table without one of them gives no entry for it.
    std::vector<BoxCurrencyRewardData> CurrencyRewardDataList;
};

}  // namespace Tessaly::Swishvale::Data
