#pragma once

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "backend/api/PFCommandApi.h"
#include "platform/playfab/BackendClient.h"

namespace Tessaly::Swishvale::Backend {

struct PFCommand_UpdateAvatarUrlRequestData : PFCommandApiRequestData {
    // The avatar's id, kept in the url field.
    std::string ImageUrl;
};

// Stores the player's avatar as the avatar url (UpdateAvatarUrl).
class PFCommand_UpdateAvatarUrl
    : public PFCommandApi<PFCommand_UpdateAvatarUrlRequestData, Platform::PlayFab::EmptyResult> {
public:
    PFCommand_UpdateAvatarUrl() : PFCommandApi("PFCommand_UpdateAvatarUrl") {}

protected:
    void OnRequest(const RequestModel& requestModel) override;
};

}  // namespace Tessaly::Swishvale::Backend
