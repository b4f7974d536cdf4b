/*
 * Sends the id of the character to equip and answers with the character state plus the equipped
 * id.
 */
#pragma once

#include <optional>
#include <string>

#include "contracts/CharacterUserData.h"
#include "platform/json/JsonCodec.h"

namespace Tessaly::Swishvale::Contracts {

// Equips a character; timed.
struct CharactersUpdateEquippedCharacter {
    static constexpr const char* NAME = "Characters_UpdateEquippedCharacter_v3";
    struct Request {
        std::string EquippedCharacterId;
        TESSALY_JSON_FIELDS(EquippedCharacterId)
    };
    struct Reply {
        // May be empty; when present it has an EquippedCharacterId of its own beside the one
        // below.
        std::optional<CharacterUserData> UserData;
        // The character now equipped.
        std::string EquippedCharacterId;
        TESSALY_JSON_FIELDS(UserData, EquippedCharacterId)
    };
};

}  // namespace Tessaly::Swishvale::Contracts
