#pragma once

#include <string>

#include "platform/json/JsonCodec.h"

namespace Tessaly::Swishvale::Contracts {

// The request of the character functions that act on one character.
struct CharacterRequest {
    std::string CharacterId;
    TESSALY_JSON_FIELDS(CharacterId)
};

}  // namespace Tessaly::Swishvale::Contracts
