#pragma once

#include <string_view>

namespace Tessaly::Swishvale::Backend {

// The login the cloud save needs before it sends anything: logged in, with a player id.
class PlayFabDataTransferLoginCheck {
public:
    PlayFabDataTransferLoginCheck() = delete;

    // Reads PlayFabLoginDataStore and logs the answer under `owner` ("PlayFabDataTransferWriter").
    static bool AllowStorageEngineRequests(std::string_view owner);
};

}  // namespace Tessaly::Swishvale::Backend
