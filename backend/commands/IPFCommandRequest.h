#pragma once

#include <string>

#include "platform/json/Json.h"

namespace Tessaly::Swishvale::Infrastructure::Backend {

// How the registry and the debug panel see every cloud-function command. Features take the
// command's own class from the registry (PlayFabCommandManager::Get<T>) for its typed sends.
class IPFCommandRequest {
public:
    virtual ~IPFCommandRequest() = default;

    // The cloud function's name as the backend knows it ("MatchmakingAction_EndMatch_v5").
    virtual const std::string& FunctionName() const = 0;
    // The timed send with the parameters {}.
    virtual void Request(bool forceUpdateData) = 0;
    // The timed send with a JSON object of parameters.
    virtual void Request(const Platform::Json& functionParams, bool forceUpdateData) = 0;
};

}  // namespace Tessaly::Swishvale::Infrastructure::Backend
