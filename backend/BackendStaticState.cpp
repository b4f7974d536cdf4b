/*
 * Returns the backend's static state to its starting point by calling the reset of each class that
 * holds a part of it, so new static state needs its call here.
 */
#include "backend/BackendStaticState.h"

#include "backend/PlayFabConfig.h"
#include "backend/PlayFabService.h"
#include "backend/api/PFCommandTimerSource.h"
#include "backend/data/PlayFabDataStore.h"
#include "backend/login/PlayFabLoginDataStore.h"

namespace Tessaly::Swishvale::Backend {

void BackendStaticState::Reset() {
    PlayFabService::ResetFlags();
    PlayFabLoginDataStore::Reset();
    PlayFabDataStore::Reset();
    PlayFabConfig::ResetAppConfig();
    PFCommandTimerSource::Reset();
}

}  // namespace Tessaly::Swishvale::Backend
