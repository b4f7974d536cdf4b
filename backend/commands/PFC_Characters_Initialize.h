#pragma once

#include <optional>

#include "backend/commands/PFCloudFunctionCommand.h"
#include "backend/commands/PFCommandResponse.h"
#include "characters/application/data/CharacterData.h"

namespace Tessaly::Swishvale::Infrastructure::Backend {

struct PFC_Characters_InitializeResponseData : PFCommandResponseData {
    std::optional<Data::CharacterUserData> UserData;

    TESSALY_JSON_FIELDS(UserData)
};

// Reads or starts the player's characters; timed.
class PFC_Characters_Initialize final : public PFCloudFunctionCommand<PFC_Characters_InitializeResponseData> {
public:
    PFC_Characters_Initialize() : PFCloudFunctionCommand("PFC_Characters_Initialize") {}
};

}  // namespace Tessaly::Swishvale::Infrastructure::Backend
