#pragma once

#include <optional>

#include "backend/commands/PFCloudFunctionCommand.h"
#include "backend/commands/PFCommandResponse.h"
#include "events/application/data/BlacktopData.h"

namespace Tessaly::Swishvale::Infrastructure::Backend {

struct PFC_BlacktopInitializeResponseData : PFCommandResponseData {
    std::optional<Data::BlacktopUserData> BlacktopUserData;

    TESSALY_JSON_FIELDS(BlacktopUserData)
};

// Reads or starts the player's Blacktop record; sent once, never while one waits.
class PFC_BlacktopInitialize final : public PFCloudFunctionCommand<PFC_BlacktopInitializeResponseData> {
public:
    PFC_BlacktopInitialize() : PFCloudFunctionCommand("PFC_BlacktopInitialize") {}
};

}  // namespace Tessaly::Swishvale::Infrastructure::Backend
