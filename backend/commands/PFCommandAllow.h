#pragma once

namespace Tessaly::Swishvale::Infrastructure::Backend {

// Whether a cloud-function command may be sent now: the network is reachable and the player
// is logged in. The one place the command layer asks; it reads the device and the backend
// client directly until the backend service's own CheckAllowRequest (and its login state)
// is there to ask instead.
class PFCommandAllow {
public:
    PFCommandAllow() = delete;

    static bool CheckAllowRequest();
};

}  // namespace Tessaly::Swishvale::Infrastructure::Backend
