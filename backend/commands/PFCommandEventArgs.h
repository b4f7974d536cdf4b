#pragma once

#include "framework/core/KEventArgs.h"
#include "platform/playfab/BackendError.h"

namespace Tessaly::Swishvale::Infrastructure::Backend {

// A command's reply was accepted and read; the sender is the command, its Response holds
// the reply (whose Status may still be Fail: the economy action was refused).
struct OnCommandRequestSuccessEventArgs : Core::KEventArgs {};

// A command ended without a usable reply: an error reply, a refusal before sending, the
// last try timed out, or a reply that could not be read. Error says which.
struct OnCommandRequestFailEventArgs : Core::KEventArgs {
    Platform::BackendError Error;
};

}  // namespace Tessaly::Swishvale::Infrastructure::Backend
