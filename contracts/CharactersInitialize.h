/*
 * Pairs the server function's name with a request that has no parameters and a reply holding the
 * player's whole character state, which may be absent.
 */
#pragma once

#include <optional>

#include "contracts/CharacterUserData.h"
#include "contracts/NoParameters.h"
#include "platform/json/JsonCodec.h"

namespace Tessaly::Swishvale::Contracts {

// Reads or starts the player's characters; timed.
struct CharactersInitialize {
    static constexpr const char* NAME = "Characters_Initialize_v2";
    using Request = NoParameters;
    struct Reply {
        std::optional<CharacterUserData> UserData;
        TESSALY_JSON_FIELDS(UserData)
    };
};

}  // namespace Tessaly::Swishvale::Contracts
