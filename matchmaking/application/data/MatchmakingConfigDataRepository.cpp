/*
 * Turns the matchmaking title data into the game's own match configuration. The copying runs
 * inside the callback handed to the title data reader, so the collection keeps what it held unless
 * that callback is called.
 */
#include "matchmaking/application/data/MatchmakingConfigDataRepository.h"

#include "backend/titledata/PlayFabMatchmakingConfigTitleData.h"
#include "framework/data/KTitleDataReader.h"

namespace Tessaly::Swishvale::Data {

void MatchmakingConfigDataRepository::OnInjectDataCollection(
    MatchmakingConfigDataRepositoryCollection& collection) {
    using Backend::PlayFabMatchmakingConfigTitleData;
    Tessaly::Data::KTitleDataReader::Take<PlayFabMatchmakingConfigTitleData>(
        ClassName(), "MatchmakingConfig_v2", [&](PlayFabMatchmakingConfigTitleData& title) {
            const Backend::PlayFabMatchConfigData& source = title.MatchConfig;
            // Starts from defaults and is assigned whole, so nothing of an earlier configuration
            // survives. A field added to MatchConfigData keeps its default until it is copied here
            // too.
            MatchConfigData config;
            config.MatchDuration = source.MatchDuration;
            config.ManipulatedLevel = source.ManipulatedLevel;
            config.ManipulatedMatchDuration = source.ManipulatedMatchDuration;
            config.TutorialMatchCount = source.TutorialMatchCount;
            config.TutorialMatchDuration = source.TutorialMatchDuration;
            collection.MatchConfig = config;
        });
}

}  // namespace Tessaly::Swishvale::Data
