#pragma once

#include "backend/PlayFabServiceRetryEventData.h"

namespace Tessaly::Swishvale::Backend {

// The analytics module's backend event.
class IPlayFabServiceAnalytics {
public:
    virtual ~IPlayFabServiceAnalytics() = default;
    virtual void PlayFabServiceRetry(const PlayFabServiceRetryEventData& data) = 0;
};

}  // namespace Tessaly::Swishvale::Backend
