#pragma once

#include <map>
#include <optional>
#include <string>

#include "contracts/CharacterUserData.h"
#include "platform/json/JsonCodec.h"

namespace Tessaly::Swishvale::Contracts {

// Opens a character card pack; timed.
struct CharactersOpenCardPack {
    static constexpr const char* NAME = "Characters_OpenCardPack_v3";
    struct Request {
        std::string CharacterCardPackId;
        TESSALY_JSON_FIELDS(CharacterCardPackId)
    };
    struct Reply {
        std::optional<CharacterUserData> UserData;
        // The pack opened.
        std::string CharacterCardPackId;
        // Character card id to the number of cards.
        std::map<std::string, int> RewardedCards;
        TESSALY_JSON_FIELDS(UserData, CharacterCardPackId, RewardedCards)
    };
};

}  // namespace Tessaly::Swishvale::Contracts
