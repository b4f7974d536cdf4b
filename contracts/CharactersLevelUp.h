#pragma once

#include <map>
#include <optional>
#include <string>

#include "contracts/CharacterRequest.h"
#include "contracts/CharacterUserData.h"
#include "platform/json/JsonCodec.h"

namespace Tessaly::Swishvale::Contracts {

// Levels up a premium character; timed.
struct CharactersLevelUp {
    static constexpr const char* NAME = "Characters_LevelUp_v3";
    using Request = CharacterRequest;
    struct Reply {
        // The characters after the level-up.
        std::optional<CharacterUserData> UserData;
        // The character levelled up.
        std::string CharacterId;
        // The level-up moved the character into its next period.
        bool IsPeriodUpgraded = false;
        // New balances ("GO" and "GM").
        std::map<std::string, int> VirtualCurrency;
        TESSALY_JSON_FIELDS(UserData, CharacterId, IsPeriodUpgraded, VirtualCurrency)
    };
};

}  // namespace Tessaly::Swishvale::Contracts
