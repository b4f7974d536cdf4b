#pragma once

namespace Tessaly::BackendSim {

class BackendService;

// "Player_UpdateProfile": keeps the player's public profile with the account.
void AddProfileFunctions(BackendService& service);

}  // namespace Tessaly::BackendSim
