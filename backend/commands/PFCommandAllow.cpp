/*
 * Answers from the current device and login state on each call, caching nothing, so the result can
 * change between sends.
 */
#include "backend/commands/PFCommandAllow.h"

#include "platform/device/Device.h"
#include "platform/playfab/BackendClient.h"

namespace Tessaly::Swishvale::Infrastructure::Backend {

bool PFCommandAllow::CheckAllowRequest() {
    return Platform::Device::IsInternetReachable() && Platform::BackendClient::IsClientLoggedIn();
}

}  // namespace Tessaly::Swishvale::Infrastructure::Backend
