/*
 * Carries the outcome of the guest login to its listeners: the backend's result on success, its
 * error on failure, and no data for a time-out.
 */
#pragma once

#include "framework/core/KEventArgs.h"
#include "platform/playfab/AccountModels.h"
#include "platform/playfab/BackendError.h"

// The records of the guest login's events.
namespace Tessaly::Swishvale::Backend {

struct PlayFabLoginSuccessEventArgs : Core::KEventArgs {
    Platform::PlayFab::LoginResult LoginResult;
};

struct PlayFabLoginFailEventArgs : Core::KEventArgs {
    Platform::BackendError Error;
};

struct PlayFabLoginTimeOutEventArgs : Core::KEventArgs {};

}  // namespace Tessaly::Swishvale::Backend
