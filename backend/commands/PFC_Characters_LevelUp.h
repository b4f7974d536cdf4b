#pragma once

#include <map>
#include <optional>
#include <string>

#include "backend/commands/PFCloudFunctionCommand.h"
#include "backend/commands/PFCommandParameters.h"
#include "backend/commands/PFCommandResponse.h"
#include "characters/application/data/CharacterData.h"

namespace Tessaly::Swishvale::Infrastructure::Backend {

struct PFC_Characters_LevelUpResponseData : PFCommandResponseData {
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

// Levels up a premium character; timed.
class PFC_Characters_LevelUp final
    : public PFCloudFunctionCommand<PFC_Characters_LevelUpResponseData, CharacterRequestData> {
public:
    PFC_Characters_LevelUp() : PFCloudFunctionCommand("PFC_Characters_LevelUp") {}
};

}  // namespace Tessaly::Swishvale::Infrastructure::Backend
