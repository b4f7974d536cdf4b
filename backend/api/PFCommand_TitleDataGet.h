/*
 * Defines the title data read: which keys to fetch and under which override label, with the answer
 * typed as PlayFab's title data result by the command template.
 */
#pragma once

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "backend/api/PFCommandApi.h"
#include "platform/playfab/BackendClient.h"

namespace Tessaly::Swishvale::Backend {

struct PFCommand_TitleDataGetRequestData : PFCommandApiRequestData {
    // Empty: every key.
    std::vector<std::string> Keys;
    // Empty: the request goes out without an override label.
    std::string OverrideLabel;
};

// The title data, key to text (GetTitleData).
class PFCommand_TitleDataGet
    : public PFCommandApi<PFCommand_TitleDataGetRequestData, Platform::PlayFab::GetTitleDataResult> {
public:
    PFCommand_TitleDataGet() : PFCommandApi("PFCommand_TitleDataGet") {}

protected:
    void OnRequest(const RequestModel& requestModel) override;
};

}  // namespace Tessaly::Swishvale::Backend
