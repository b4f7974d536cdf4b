#pragma once

#include <map>
#include <optional>
#include <string>

#include "backend/commands/PFCloudFunctionCommand.h"
#include "backend/commands/PFCommandParameters.h"
#include "backend/commands/PFCommandResponse.h"
#include "characters/application/data/CharacterData.h"

namespace Tessaly::Swishvale::Infrastructure::Backend {

struct PFC_Characters_OpenCardPackResponseData : PFCommandResponseData {
    std::optional<Data::CharacterUserData> UserData;
    // The pack opened.
    std::string CharacterCardPackId;
    // Character card id to the number of cards.
    std::map<std::string, int> RewardedCards;

    TESSALY_JSON_FIELDS(UserData, CharacterCardPackId, RewardedCards)
};

// Opens a character card pack; timed.
class PFC_Characters_OpenCardPack final
    : public PFCloudFunctionCommand<PFC_Characters_OpenCardPackResponseData, CharacterCardPackRequestData> {
public:
    PFC_Characters_OpenCardPack() : PFCloudFunctionCommand("PFC_Characters_OpenCardPack") {}
};

}  // namespace Tessaly::Swishvale::Infrastructure::Backend
