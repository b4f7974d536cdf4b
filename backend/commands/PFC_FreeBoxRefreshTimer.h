#pragma once

#include "backend/commands/PFCloudFunctionCommand.h"
#include "contracts/FreeBoxRefreshTimer.h"

namespace Tessaly::Swishvale::Infrastructure::Backend {

using PFC_FreeBoxRefreshTimerResponseData = Contracts::FreeBoxRefreshTimer::Reply;

// Starts the next free-box period; timed, by the box manager.
class PFC_FreeBoxRefreshTimer final : public PFCloudFunctionCommand<Contracts::FreeBoxRefreshTimer::Reply> {
public:
    PFC_FreeBoxRefreshTimer() : PFCloudFunctionCommand("PFC_FreeBoxRefreshTimer") {}
};

}  // namespace Tessaly::Swishvale::Infrastructure::Backend
