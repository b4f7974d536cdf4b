#pragma once

#include <optional>

#include "backend/commands/PFCloudFunctionCommand.h"
#include "backend/commands/PFCommandParameters.h"
#include "backend/commands/PFCommandResponse.h"
#include "passes/application/data/SeasonPassDataRepository.h"

namespace Tessaly::Swishvale::Infrastructure::Backend {

struct PFC_UpdateSeasonPassXpResponseData : PFCommandResponseData {
    // The device's season-pass record after the added experience.
    std::optional<Data::SeasonPassUserData> SeasonPassUserData;

    TESSALY_JSON_FIELDS(SeasonPassUserData)
};

// Adds season-pass experience; timed, debug options only.
class PFC_UpdateSeasonPassXp final
    : public PFCloudFunctionCommand<PFC_UpdateSeasonPassXpResponseData, SeasonPassXpRequestData> {
public:
    PFC_UpdateSeasonPassXp() : PFCloudFunctionCommand("PFC_UpdateSeasonPassXp") {}
};

}  // namespace Tessaly::Swishvale::Infrastructure::Backend
