#pragma once

#include <map>
#include <optional>
#include <string>

#include "backend/commands/PFCloudFunctionCommand.h"
#include "backend/commands/PFCommandParameters.h"
#include "backend/commands/PFCommandResponse.h"
#include "characters/application/data/CharacterData.h"

namespace Tessaly::Swishvale::Infrastructure::Backend {

struct PFC_UpdateCharacterPurchaseStateResponseData : PFCommandResponseData {
    std::optional<Data::CharacterUserData> UserData;
    // The default character bought.
    std::string CharacterId;
    // New balances ("GO" and "GM").
    std::map<std::string, int> VirtualCurrency;

    TESSALY_JSON_FIELDS(UserData, CharacterId, VirtualCurrency)
};

// Marks a default character bought in the store; timed.
class PFC_UpdateCharacterPurchaseState final
    : public PFCloudFunctionCommand<PFC_UpdateCharacterPurchaseStateResponseData, CharacterRequestData> {
public:
    PFC_UpdateCharacterPurchaseState() : PFCloudFunctionCommand("PFC_UpdateCharacterPurchaseState") {}
};

}  // namespace Tessaly::Swishvale::Infrastructure::Backend
