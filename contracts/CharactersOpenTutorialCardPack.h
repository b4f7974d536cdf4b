/*
 * Describes the call that opens the tutorial pack: the request names no pack, and the reply
 * carries the character state without a list of the cards gained.
 */
#pragma once

#include <optional>

#include "contracts/CharacterUserData.h"
#include "contracts/NoParameters.h"
#include "platform/json/JsonCodec.h"

namespace Tessaly::Swishvale::Contracts {

// Opens the tutorial's character card pack; timed.
struct CharactersOpenTutorialCardPack {
    static constexpr const char* NAME = "Characters_OpenTutorialCardPack_v3";
    using Request = NoParameters;
    struct Reply {
        std::optional<CharacterUserData> UserData;
        TESSALY_JSON_FIELDS(UserData)
    };
};

}  // namespace Tessaly::Swishvale::Contracts
