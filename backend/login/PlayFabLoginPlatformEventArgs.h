/*
 * Carries the outcome of each step of an external sign-in: a token or error text from the
 * platform, a result or error from the backend login, a bare code for a failed link. The empty
 * records say everything by their type.
 */
#pragma once

#include <string>

#include "framework/core/KEventArgs.h"
#include "platform/playfab/AccountModels.h"
#include "platform/playfab/BackendError.h"

// The records of an external login platform's events.
namespace Tessaly::Swishvale::Backend {

struct PlayFabLoginPlatformInitializeSuccessEventArgs : Core::KEventArgs {};
struct PlayFabLoginPlatformInitializeFailEventArgs : Core::KEventArgs {};

// The platform's token: never logged.
struct PlayFabLoginWithPlatformSuccessEventArgs : Core::KEventArgs {
    std::string AccessTokenString;
};
struct PlayFabLoginWithPlatformFailEventArgs : Core::KEventArgs {
    // The processor writes this text to the log, so it must not contain the token.
    std::string Error;
};

struct PlayFabLoginWithPlayFabSuccessEventArgs : Core::KEventArgs {
    Platform::PlayFab::LoginResult LoginResult;
};
struct PlayFabLoginWithPlayFabFailEventArgs : Core::KEventArgs {
    Platform::BackendError Error;
};
struct PlayFabLoginWithPlayFabTimeOutEventArgs : Core::KEventArgs {};

struct PlayFabLinkAccountSuccessEventArgs : Core::KEventArgs {};
// The backend error's code; 1206 for a time-out.
struct PlayFabLinkAccountFailEventArgs : Core::KEventArgs {
    int Error = 0;
};
struct PlayFabForceLinkAccountSuccessEventArgs : Core::KEventArgs {};
struct PlayFabForceLinkAccountFailEventArgs : Core::KEventArgs {
    // Filled as for a plain link, so a time-out gives 1206 here too.
    int Error = 0;
};

}  // namespace Tessaly::Swishvale::Backend
