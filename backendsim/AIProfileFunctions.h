#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "backendsim/BackendStore.h"

namespace Tessaly::BackendSim {

class BackendService;

// The computer player's account, made with its name and avatar the first time it is needed;
// the same id always gets the same name and avatar.
std::optional<Account> EnsureComputerPlayer(BackendStore& store, const std::string& playFabId,
                                            std::int64_t nowMs);

// "AI_GetPlayerProfile": the public profiles of the computer players of title data "AIConfig",
// which are accounts of the server made the first time one is asked for.
void AddAIProfileFunctions(BackendService& service);

}  // namespace Tessaly::BackendSim
