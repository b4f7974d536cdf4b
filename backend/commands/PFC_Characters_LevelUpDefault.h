#pragma once

#include <map>
#include <optional>
#include <string>

#include "backend/commands/PFCloudFunctionCommand.h"
#include "backend/commands/PFCommandParameters.h"
#include "backend/commands/PFCommandResponse.h"
#include "characters/application/data/CharacterData.h"

namespace Tessaly::Swishvale::Infrastructure::Backend {

struct PFC_Characters_LevelUpDefaultResponseData : PFCommandResponseData {
    // The characters after the level-up.
    std::optional<Data::CharacterUserData> UserData;
    // The character levelled up.
    std::string CharacterId;
    // The level-up moved the character into its next period.
    bool IsPeriodUpgraded = false;
    // New balances ("GO" and "GM").
    std::map<std::string, int> VirtualCurrency;

    TESSALY_JSON_FIELDS(UserData, CharacterId, IsPeriodUpgraded, VirtualCurrency)
};

// Levels up a default character; timed.
class PFC_Characters_LevelUpDefault final
    : public PFCloudFunctionCommand<PFC_Characters_LevelUpDefaultResponseData, CharacterRequestData> {
public:
    PFC_Characters_LevelUpDefault() : PFCloudFunctionCommand("PFC_Characters_LevelUpDefault") {}
};

}  // namespace Tessaly::Swishvale::Infrastructure::Backend
