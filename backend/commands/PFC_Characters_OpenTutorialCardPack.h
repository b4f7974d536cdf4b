#pragma once

#include <optional>

#include "backend/commands/PFCloudFunctionCommand.h"
#include "backend/commands/PFCommandResponse.h"
#include "characters/application/data/CharacterData.h"

namespace Tessaly::Swishvale::Infrastructure::Backend {

struct PFC_Characters_OpenTutorialCardPackResponseData : PFCommandResponseData {
    std::optional<Data::CharacterUserData> UserData;

    TESSALY_JSON_FIELDS(UserData)
};

// Opens the tutorial's character card pack; timed.
class PFC_Characters_OpenTutorialCardPack final
    : public PFCloudFunctionCommand<PFC_Characters_OpenTutorialCardPackResponseData> {
public:
    PFC_Characters_OpenTutorialCardPack() : PFCloudFunctionCommand("PFC_Characters_OpenTutorialCardPack") {}
};

}  // namespace Tessaly::Swishvale::Infrastructure::Backend
