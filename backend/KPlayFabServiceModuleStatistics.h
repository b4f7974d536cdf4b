#pragma once

#include "backend/KPlayFabServiceModule.h"

namespace Tessaly::Swishvale::Backend {

// The player's statistics; reports GetPlayerStatisticsSuccess or GetPlayerStatisticsFail.
class KPlayFabServiceModuleStatistics : public KPlayFabServiceModule {
public:
    using KPlayFabServiceModule::KPlayFabServiceModule;

    void RequestPlayerStatistics() { OnRequestPlayerStatistics(); }

protected:
    virtual void OnRequestPlayerStatistics() = 0;
};

}  // namespace Tessaly::Swishvale::Backend
