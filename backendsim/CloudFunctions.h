#pragma once

namespace Tessaly::BackendSim {

class BackendService;

// Registers every cloud function the game calls with the service; each BackendService does
// this when it is made. Each feature area adds its functions through one line here, so the
// service and main/ never change when functions are added.
void RegisterCloudFunctions(BackendService& service);

}  // namespace Tessaly::BackendSim
