#pragma once

#include "backend/commands/PFCloudFunctionCommand.h"
#include "backend/commands/PFCommandResponse.h"
#include "platform/time/DateTime.h"

namespace Tessaly::Swishvale::Infrastructure::Backend {

struct PFC_FreeBoxInitializeResponseData : PFCommandResponseData {
    // The first free-box period.
    Platform::DateTime StartDate;
    Platform::DateTime EndDate;

    TESSALY_JSON_FIELDS(StartDate, EndDate)
};

// Starts the first free-box period at launch; sent once.
class PFC_FreeBoxInitialize final : public PFCloudFunctionCommand<PFC_FreeBoxInitializeResponseData> {
public:
    PFC_FreeBoxInitialize() : PFCloudFunctionCommand("PFC_FreeBoxInitialize") {}
};

}  // namespace Tessaly::Swishvale::Infrastructure::Backend
