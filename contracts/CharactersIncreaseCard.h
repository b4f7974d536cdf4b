#pragma once

#include <map>
#include <optional>
#include <string>

#include "contracts/CharacterUserData.h"
#include "platform/json/JsonCodec.h"

namespace Tessaly::Swishvale::Contracts {

// Adds cards to a character; timed, debug options only.
struct CharactersIncreaseCard {
    static constexpr const char* NAME = "Characters_IncreaseCard_v3";
    struct Request {
        std::string CharacterId;
        // Cards to add.
        int CardCount = 0;
        TESSALY_JSON_FIELDS(CharacterId, CardCount)
    };
    struct Reply {
        std::optional<CharacterUserData> UserData;
        // Character card id to the number of cards added.
        std::map<std::string, int> RewardedCards;
        TESSALY_JSON_FIELDS(UserData, RewardedCards)
    };
};

}  // namespace Tessaly::Swishvale::Contracts
