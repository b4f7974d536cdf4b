#pragma once

#include "backend/PlayFabConfig.h"
#include "framework/core/KEventArgs.h"
#include "platform/playfab/BackendError.h"

namespace Tessaly::Swishvale::Backend {

// Base of every client-API request record.
struct PFCommandApiRequestData {
    // Seconds one try waits for its answer; the owner may set another before sending.
    float RequestDuration = PlayFabConfig::PLAYFAB_COMMAND_API_TIMEOUT;
};

// The envelope handed to a request; the owner makes a new one for every send.
template <typename TRequestData>
struct PFCommandApiRequestModel {
    TRequestData Data;
};

template <typename TRequestData, typename TRequestSuccessResult>
struct PFCommandApiRequestSuccessEventArgs : Core::KEventArgs {
    TRequestSuccessResult Result;
    PFCommandApiRequestModel<TRequestData> RequestModel;
};

template <typename TRequestData>
struct PFCommandApiRequestFailEventArgs : Core::KEventArgs {
    // The backend client's error record; ConnectionError (2) for a refused request.
    Platform::BackendError Error;
    PFCommandApiRequestModel<TRequestData> RequestModel;
};

template <typename TRequestData>
struct PFCommandApiRequestTimeOutEventArgs : Core::KEventArgs {
    PFCommandApiRequestModel<TRequestData> RequestModel;
};

}  // namespace Tessaly::Swishvale::Backend
