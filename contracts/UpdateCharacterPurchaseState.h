#pragma once

#include <map>
#include <optional>
#include <string>

#include "contracts/CharacterRequest.h"
#include "contracts/CharacterUserData.h"
#include "platform/json/JsonCodec.h"

namespace Tessaly::Swishvale::Contracts {

// Marks a default character bought in the store; timed.
struct UpdateCharacterPurchaseState {
    static constexpr const char* NAME = "Characters_UpdateDefaultCharacterPurchaseState_v3";
    using Request = CharacterRequest;
    struct Reply {
        std::optional<CharacterUserData> UserData;
        // The default character bought.
        std::string CharacterId;
        // New balances ("GO" and "GM").
        std::map<std::string, int> VirtualCurrency;
        TESSALY_JSON_FIELDS(UserData, CharacterId, VirtualCurrency)
    };
};

}  // namespace Tessaly::Swishvale::Contracts
