#pragma once

#include <cstdint>
#include <optional>

namespace Tessaly::BackendSim {

class BackendService;
class CloudFunctionContext;

// "Player_UpdateProfile": keeps the player's public profile with the account.
void AddProfileFunctions(BackendService& service);

// The level of the caller's kept profile; nothing before the first profile was kept. The
// level is the one number the game reports about its own progress.
std::optional<std::int64_t> StoredProfileLevel(CloudFunctionContext& context);

}  // namespace Tessaly::BackendSim
