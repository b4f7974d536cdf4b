#pragma once

#include <string>
#include <vector>

namespace Tessaly::Swishvale::Data {

// The cards of one premium character that an opened pack gave.
struct CharacterCardPackRewardData {
    // The premium character's id (not its card id).
    std::string CharacterId;
    int Amount = 0;
};

// What an opened character card pack gave, one entry per character in the backend's order.
struct CharacterCardPackRewardContent {
    std::vector<CharacterCardPackRewardData> CharacterCardPackRewardDataList;
};

}  // namespace Tessaly::Swishvale::Data
