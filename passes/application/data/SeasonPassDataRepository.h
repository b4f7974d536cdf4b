#pragma once

#include <optional>
#include <vector>

#include "common/SeasonPassConfigData.h"
#include "common/SeasonPassUserData.h"
#include "framework/data/KRepositoryFolder.h"
#include "framework/data/KRepositorySingle.h"

namespace Tessaly::Swishvale::Contracts {
struct SeasonPassPlayerData;
}

namespace Tessaly::Swishvale::Data {

// Player file "SeasonPass".
struct SeasonPassDataRepositoryCollection : Tessaly::Data::KRepositoryDataCollection {
    // None until first created.
    std::optional<Data::SeasonPassUserData> SeasonPassUserData;
    TESSALY_JSON_FIELDS_WITH_BASE(Tessaly::Data::KRepositoryDataCollection, SeasonPassUserData)
};

// The player's season record. The season pass manager is its only writer after load; the
// record links into the season config, which must have loaded first and stays for the run.
class SeasonPassDataRepository : public Tessaly::Data::KRepositorySingle<SeasonPassDataRepositoryCollection> {
public:
    using KRepositorySingle::KRepositorySingle;

    // The season's state now (UTC): Active from StartDate to EndDate, then ExtraDuration for
    // that many seconds, Inactive before and after.
    static SeasonPassState CalculateState(const SeasonPassConfigData& config);

    // Merges a server record into the player's and saves. A record of a season the config
    // does not hold changes nothing; `didReset` replaces the whole record by a new one.
    void InjectSeasonPassUserData(const Contracts::SeasonPassPlayerData* data, bool didReset);

protected:
    std::string OnGetPath() const override { return Tessaly::Data::KRepositoryFolder::COMMON; }
    // Picks the season of now (else the last one fully over), creates the record when there is
    // none and links it; an existing record keeps its id and tiers until the server's merge.
    void OnInjectDataCollection(SeasonPassDataRepositoryCollection& collection) override;
};

}  // namespace Tessaly::Swishvale::Data
