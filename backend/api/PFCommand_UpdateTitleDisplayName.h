/*
 * Defines the display name update as one text in and PlayFab's update result out, on top of the
 * shared command template.
 */
#pragma once

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "backend/api/PFCommandApi.h"
#include "platform/playfab/BackendClient.h"

namespace Tessaly::Swishvale::Backend {

struct PFCommand_UpdateTitleDisplayNameRequestData : PFCommandApiRequestData {
    // Not checked or trimmed by OnRequest, so a name that PlayFab does not accept shows up as a
    // failed request.
    std::string DisplayName;
};

// Stores the player's display name (UpdateUserTitleDisplayName).
class PFCommand_UpdateTitleDisplayName
    : public PFCommandApi<PFCommand_UpdateTitleDisplayNameRequestData,
                          Platform::PlayFab::UpdateUserTitleDisplayNameResult> {
public:
    PFCommand_UpdateTitleDisplayName() : PFCommandApi("PFCommand_UpdateTitleDisplayName") {}

protected:
    void OnRequest(const RequestModel& requestModel) override;
};

}  // namespace Tessaly::Swishvale::Backend
