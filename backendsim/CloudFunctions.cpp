#include "backendsim/CloudFunctions.h"

#include "backendsim/BackendService.h"

namespace Tessaly::BackendSim {

void RegisterCloudFunctions(BackendService& /*service*/) {
    // The game's functions (matchmaking, boxes, currencies, characters, passes, Free TV,
    // offers, Blacktop, profiles...) are added here by the features that call them; until
    // then an ExecuteFunction of any name is answered with a Fail envelope (404).
}

}  // namespace Tessaly::BackendSim
