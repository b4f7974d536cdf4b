/*
 * Adds opponent profiles to the loaded collection in memory, leaving out ids it already holds.
 */
#include "game/application/data/AIDataRepository.h"

#include <algorithm>

#include "framework/core/KMissing.h"
#include "platform/core/Log.h"

namespace Tessaly::Swishvale::Data {

void AIDataRepository::AddAIPlayerProfiles(const std::vector<PlayerProfile>& aiProfileList) {
    if (aiProfileList.empty()) {
        Platform::Log::Info("[AIDataRepository] - AddAIPlayerProfiles: no profiles given");
        return;
    }
    AIDataRepositoryCollection* collection = DataCollection();
    if (collection == nullptr)
        return Tessaly::Core::Missing("AIDataRepository", "AddAIPlayerProfiles", "AI data");
    std::vector<PlayerProfile>& list = collection->AIPlayerProfileList;
    for (const PlayerProfile& profile : aiProfileList) {
        // Checks the list as it grows, so a repeat within one call is dropped too: p1, p1, p2
        // given to an empty list leaves p1, p2, with the first p1's data.
        const bool known = std::ranges::any_of(
            list, [&](const PlayerProfile& held) { return held.PlayerId == profile.PlayerId; });
        if (!known) list.push_back(profile);
    }
}

}  // namespace Tessaly::Swishvale::Data
