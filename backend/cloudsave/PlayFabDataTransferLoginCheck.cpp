/*
 * Decides whether storage requests may go out for the player: both the login flag and a non-empty
 * PlayFab id are needed. The owner's name serves only to mark the log lines.
 */
#include "backend/cloudsave/PlayFabDataTransferLoginCheck.h"

#include <string>

#include "backend/login/PlayFabLoginDataStore.h"
#include "platform/core/Log.h"

namespace Tessaly::Swishvale::Backend {

using Platform::Log;

bool PlayFabDataTransferLoginCheck::AllowStorageEngineRequests(std::string_view owner) {
    if (!PlayFabLoginDataStore::LoggedIn) {
        Log::Info("{0}.AllowStorageEngineRequests: Failed (Reason: PlayFabDataStore.LoggedIn is false!)",
                  owner);
        return false;
    }
    // Read once into a local, so the id that is checked is also the one logged.
    const std::string playFabId = PlayFabLoginDataStore::PlayFabId();
    if (playFabId.empty()) {
        Log::Info(
            "{0}.AllowStorageEngineRequests: Failed (Reason: PlayFabDataStore.PlayFabId is NULL or Empty)",
            owner);
        return false;
    }
    Log::Info("{0}.AllowStorageEngineRequests: Success (UserId: {1}))", owner, playFabId);
    return true;
}

}  // namespace Tessaly::Swishvale::Backend
