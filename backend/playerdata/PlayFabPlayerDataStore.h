#pragma once

#include <map>
#include <memory>
#include <string>

#include "backend/commands/PlayFabCharacterUserReadOnlyData.h"
#include "backend/playerdata/PlayFabPlayerReadOnlyData.h"
#include "platform/core/ProcessReset.h"
#include "platform/playfab/PlayerModels.h"

namespace Tessaly::Swishvale::Backend {

// The player's read-only records from the last read of the launch. Main thread only.
class PlayFabPlayerDataStore {
public:
    PlayFabPlayerDataStore() = delete;

    // Stores a read-only reply; null when it carried no map, which keeps every record and
    // sets UpdateRepository false. An entry that is absent leaves its record absent; one that
    // does not read is logged and left absent too, so no reader takes a half record.
    static void Save(const std::map<std::string, Platform::PlayFab::UserDataRecord>* data);
    static void Reset();
    static inline const Platform::ProcessReset::Registrar _processReset{"PlayFabPlayerDataStore", &Reset};

    static inline bool UpdateRepository = false;
    static inline std::shared_ptr<const Backend::PlayFabFreeBoxPlayerReadOnlyData>
        PlayFabFreeBoxPlayerReadOnlyData;
    static inline std::shared_ptr<const Backend::PlayFabFreeTVRewardsPlayerReadOnlyData>
        PlayFabFreeTVRewardsPlayerReadOnlyData;
    static inline std::shared_ptr<const Infrastructure::Backend::PlayFabCharacterUserReadOnlyData>
        PlayFabCharacterUserReadOnlyData;
};

}  // namespace Tessaly::Swishvale::Backend
