#pragma once

namespace Tessaly::BackendSim {

class BackendService;

// "AI_GetPlayerProfile": the public profiles of the computer players of title data "AIConfig",
// which are accounts of the server made the first time one is asked for.
void AddAIProfileFunctions(BackendService& service);

}  // namespace Tessaly::BackendSim
