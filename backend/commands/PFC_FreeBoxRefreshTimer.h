#pragma once

#include "backend/commands/PFCloudFunctionCommand.h"
#include "backend/commands/PFCommandResponse.h"
#include "platform/time/DateTime.h"

namespace Tessaly::Swishvale::Infrastructure::Backend {

struct PFC_FreeBoxRefreshTimerResponseData : PFCommandResponseData {
    // The refresh was accepted.
    bool IsSuccess = false;
    // The new free-box period.
    Platform::DateTime StartDate;
    Platform::DateTime EndDate;

    TESSALY_JSON_FIELDS(IsSuccess, StartDate, EndDate)
};

// Starts the next free-box period; timed, by the box manager.
class PFC_FreeBoxRefreshTimer final : public PFCloudFunctionCommand<PFC_FreeBoxRefreshTimerResponseData> {
public:
    PFC_FreeBoxRefreshTimer() : PFCloudFunctionCommand("PFC_FreeBoxRefreshTimer") {}
};

}  // namespace Tessaly::Swishvale::Infrastructure::Backend
