#pragma once

#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "backend/titledata/PlayFabAdConfigTitleData.h"
#include "backend/titledata/PlayFabBoxConfigTitleData.h"
#include "backend/titledata/PlayFabCardBurnConfigData.h"
#include "backend/titledata/PlayFabDezaZevorConfigTitleData.h"
#include "backend/titledata/PlayFabHoopBlockConfigTitleData.h"
#include "backend/titledata/PlayFabOfferConfigTitleData.h"
#include "backend/titledata/PlayFabPowerUpCardConfigTitleData.h"
#include "backend/titledata/PlayFabRateConfigTitleData.h"
#include "backend/titledata/PlayFabSKADConfigTitleData.h"
#include "backend/titledata/PlayFabStoreConfigTitleData.h"
#include "backend/titledata/PlayFabTutorialConfigTitleData.h"
#include "backend/titledata/PlayFabVersionConfigTitleData.h"
// Matchmaking, courts, Blacktop, leaderboards, events and levels.
#include "backend/titledata/PlayFabBlacktopConfigTitleData.h"
#include "backend/titledata/PlayFabLeaderboardConfigTitleData.h"
#include "backend/titledata/PlayFabLevelConfigTitleData.h"
#include "backend/titledata/PlayFabLevelUpConfigTitleData.h"
#include "backend/titledata/PlayFabMatchmakingConfigTitleData.h"
#include "backend/titledata/PlayFabProfileConfigTitleData.h"
// Characters, card packs, balls and the opponent.
#include "backend/titledata/PlayFabCharacterConfigTitleData.h"
// Daily passes, daily rewards and Free TV.
#include "backend/titledata/PlayFabDailyPassConfigTitleData.h"
#include "backend/titledata/PlayFabDailyRewardsConfigTitleData.h"
#include "backend/titledata/PlayFabFreeTVRewardConfigTitleData.h"
// The season pass.
#include "backend/titledata/PlayFabSeasonPassConfigTitleData.h"
#include "framework/data/KTitleData.h"
#include "platform/core/ProcessReset.h"
#include "platform/json/Json.h"

// The records of keys that one feature reads, kept in that feature's data folder.
namespace Tessaly::Swishvale::Data {
struct AICardConfigDataCollection;
struct AILevelCourtConfigDataCollection;
struct AIShotConfigDataCollection;
}  // namespace Tessaly::Swishvale::Data

namespace Tessaly::Swishvale::Backend {

struct PlayFabAICharacterConfigTitleData;
struct PlayFabAIConfigTitleData;
struct PlayFabBallConfigTitleData;
struct PlayFabCharacterCardPackConfigTitleData;
struct PlayFabEventsConfigTitleData;
struct PlayFabTasksConfigTitleData;

// The game's title data for the whole run: the value of each of the 32 keys as JSON, which
// the config repositories' inject hooks read by key through KTitleData, and the typed
// records of the keys that have one (the record a repository reads its key into, or that
// a manager reads here). Each stored reply replaces records whole; a key that is absent or
// does not read keeps its last record, so a reader never loses a value it had and the
// config repositories keep their shipped defaults until a good one arrives. Main thread only.
class PlayFabTitleDataStore : public Tessaly::Data::IKTitleDataSource {
public:
    // The 32 keys in the order they are stored.
    static const std::vector<std::string>& Keys();

    // The one source KTitleData reads once a reply has been stored.
    static PlayFabTitleDataStore& Instance();

    // Stores a title-data reply (key to JSON text); null when the reply carried no table,
    // which keeps every record and sets UpdateRepository false. Plugs the store into KTitleData.
    static void Save(const std::map<std::string, std::string>* table);

    // Empties the store and takes it out of KTitleData (tests, a fresh run).
    static void Reset();
    static inline const Platform::ProcessReset::Registrar _processReset{"PlayFabTitleDataStore", &Reset};

    const Platform::Json* Find(std::string_view key) const override;

    // True when the last reply carried a table.
    static inline bool UpdateRepository = false;

    static inline std::shared_ptr<const Backend::PlayFabVersionConfigTitleData> PlayFabVersionConfigTitleData;
    static inline std::shared_ptr<const Backend::PlayFabBoxConfigTitleData> PlayFabBoxConfigTitleData;
    static inline std::shared_ptr<const Backend::PlayFabTutorialConfigTitleData>
        PlayFabTutorialConfigTitleData;
    static inline std::shared_ptr<const Backend::PlayFabOfferConfigTitleData> PlayFabOfferConfigTitleData;
    static inline std::shared_ptr<const Backend::PlayFabStoreConfigTitleData> PlayFabStoreConfigTitleData;
    static inline std::shared_ptr<const Backend::PlayFabAdConfigTitleData> PlayFabAdConfigTitleData;
    // "CardBurnConfig_v2"; the card-burn manager reads it here, it has no config repository.
    static inline std::shared_ptr<const Backend::PlayFabCardBurnConfigData> PlayFabCardBurnConfigTitleData;
    static inline std::shared_ptr<const Backend::PlayFabDezaZevorConfigTitleData>
        PlayFabDezaZevorConfigTitleData;
    static inline std::shared_ptr<const Backend::PlayFabRateConfigTitleData> PlayFabRateConfigTitleData;
    static inline std::shared_ptr<const Backend::PlayFabPowerUpCardConfigTitleData>
        PlayFabPowerUpCardConfigTitleData;
    static inline std::shared_ptr<const Backend::PlayFabTasksConfigTitleData> PlayFabTasksConfigTitleData;
    static inline std::shared_ptr<const Backend::PlayFabHoopBlockConfigTitleData>
        PlayFabHoopBlockConfigTitleData;
    static inline std::shared_ptr<const Backend::PlayFabSKADConfigTitleData> PlayFabSKADConfigTitleData;

    // Matchmaking, courts, Blacktop, leaderboards, events and levels.
    static inline std::shared_ptr<const Backend::PlayFabMatchmakingConfigTitleData>
        PlayFabMatchmakingConfigTitleData;
    static inline std::shared_ptr<const Backend::PlayFabLeaderboardConfigTitleData>
        PlayFabLeaderboardConfigTitleData;
    static inline std::shared_ptr<const Backend::PlayFabBlacktopConfigTitleData>
        PlayFabBlacktopConfigTitleData;
    static inline std::shared_ptr<const Backend::PlayFabLevelConfigTitleData> PlayFabLevelConfigTitleData;
    static inline std::shared_ptr<const Backend::PlayFabLevelUpConfigTitleData> PlayFabLevelUpConfigTitleData;
    static inline std::shared_ptr<const Backend::PlayFabProfileConfigTitleData> PlayFabProfileConfigTitleData;
    static inline std::shared_ptr<const Backend::PlayFabEventsConfigTitleData> PlayFabEventsConfigTitleData;

    // Characters, card packs, balls and the opponent. The three opponent records are the
    // opponent configs' collections themselves.
    static inline std::shared_ptr<const Backend::PlayFabCharacterConfigTitleData>
        PlayFabCharacterConfigTitleData;
    static inline std::shared_ptr<const Backend::PlayFabCharacterCardPackConfigTitleData>
        PlayFabCharacterCardPackConfigTitleData;
    static inline std::shared_ptr<const Backend::PlayFabBallConfigTitleData> PlayFabBallConfigTitleData;
    // Its RatioList in the order of the published text.
    static inline std::shared_ptr<const Backend::PlayFabAICharacterConfigTitleData>
        PlayFabAICharacterConfigTitleData;
    static inline std::shared_ptr<const Backend::PlayFabAIConfigTitleData> PlayFabAIConfigTitleData;
    static inline std::shared_ptr<const Data::AICardConfigDataCollection> PlayFabAICardConfigTitleData;
    static inline std::shared_ptr<const Data::AILevelCourtConfigDataCollection>
        PlayFabAILevelCourtConfigTitleData;
    static inline std::shared_ptr<const Data::AIShotConfigDataCollection> PlayFabAIShotConfigTitleData;

    // Daily passes, daily rewards and Free TV.
    static inline std::shared_ptr<const Backend::PlayFabDailyPassConfigTitleData>
        PlayFabDailyPassConfigTitleData;
    // Without the days of no known kind.
    static inline std::shared_ptr<const Backend::PlayFabDailyRewardsConfigTitleData>
        PlayFabDailyRewardsConfigTitleData;
    // Without the card-pack elements typed "Card" or "Box".
    static inline std::shared_ptr<const Backend::PlayFabFreeTVRewardConfigTitleData>
        PlayFabFreeTVRewardConfigTitleData;
    // The season pass. Rewards that read as no kind are kept as plain records for the config
    // to leave out; empty elements are dropped.
    static inline std::shared_ptr<const Backend::PlayFabSeasonPassConfigTitleData>
        PlayFabSeasonPassConfigTitleData;

private:
    std::map<std::string, Platform::Json, std::less<>> _values;
};

}  // namespace Tessaly::Swishvale::Backend
