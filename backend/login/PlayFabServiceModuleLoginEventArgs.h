#pragma once

#include "framework/core/KEventArgs.h"

// The records of the login module's two completion events.
namespace Tessaly::Swishvale::Backend {

// A link process ended without a keep-or-restore choice.
struct PlayFabServiceModuleLogin_StartProcessLinkCompletedEventArgs : Core::KEventArgs {
    bool IsSuccess = false;
};

// A keep-local or restore choice ended.
struct PlayFabServiceModuleLogin_StartProcessSelectDataResourceCompletedEventArgs : Core::KEventArgs {
    bool IsSuccess = false;
};

}  // namespace Tessaly::Swishvale::Backend
