#pragma once

namespace Tessaly::Swishvale::Backend {

// The cloud save's state; the reader and the writer use only Idle and WaitingResponse.
enum class PlayFabDataTransferModuleState : int {
    Idle = 0,
    WaitingResponse = 1,
    ReadRequestInQueue = 2,
    WriteRequestInQueue = 3
};

}  // namespace Tessaly::Swishvale::Backend
