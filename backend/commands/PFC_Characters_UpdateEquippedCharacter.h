#pragma once

#include <optional>
#include <string>

#include "backend/commands/PFCloudFunctionCommand.h"
#include "backend/commands/PFCommandParameters.h"
#include "backend/commands/PFCommandResponse.h"
#include "characters/application/data/CharacterData.h"

namespace Tessaly::Swishvale::Infrastructure::Backend {

struct PFC_Characters_UpdateEquippedCharacterResponseData : PFCommandResponseData {
    std::optional<Data::CharacterUserData> UserData;
    // The character now equipped.
    std::string EquippedCharacterId;

    TESSALY_JSON_FIELDS(UserData, EquippedCharacterId)
};

// Equips a character; timed.
class PFC_Characters_UpdateEquippedCharacter final
    : public PFCloudFunctionCommand<PFC_Characters_UpdateEquippedCharacterResponseData,
                                    EquippedCharacterRequestData> {
public:
    PFC_Characters_UpdateEquippedCharacter()
        : PFCloudFunctionCommand("PFC_Characters_UpdateEquippedCharacter") {}
};

}  // namespace Tessaly::Swishvale::Infrastructure::Backend
