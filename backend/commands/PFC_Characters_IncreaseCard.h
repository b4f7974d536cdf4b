#pragma once

#include <map>
#include <optional>
#include <string>

#include "backend/commands/PFCloudFunctionCommand.h"
#include "backend/commands/PFCommandParameters.h"
#include "backend/commands/PFCommandResponse.h"
#include "characters/application/data/CharacterData.h"

namespace Tessaly::Swishvale::Infrastructure::Backend {

struct PFC_Characters_IncreaseCardResponseData : PFCommandResponseData {
    std::optional<Data::CharacterUserData> UserData;
    // Character card id to the number of cards added.
    std::map<std::string, int> RewardedCards;

    TESSALY_JSON_FIELDS(UserData, RewardedCards)
};

// Adds cards to a character; timed, debug options only.
class PFC_Characters_IncreaseCard final
    : public PFCloudFunctionCommand<PFC_Characters_IncreaseCardResponseData,
                                    CharacterIncreaseCardRequestData> {
public:
    PFC_Characters_IncreaseCard() : PFCloudFunctionCommand("PFC_Characters_IncreaseCard") {}
};

}  // namespace Tessaly::Swishvale::Infrastructure::Backend
