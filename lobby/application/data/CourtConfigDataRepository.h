#pragma once

#include <string>
#include <vector>

#include "framework/data/KRepositoryFolder.h"
#include "framework/data/KRepositorySingle.h"
#include "common/CourtConfigData.h"

namespace Tessaly::Swishvale::Data {

// The normal-mode courts in title-data order (config "ConfigCourt").
struct CourtConfigDataRepositoryCollection : Tessaly::Data::KRepositoryDataCollection {
    std::vector<CourtConfigInfoData> CourtConfigInfoDataList;
    TESSALY_JSON_FIELDS_WITH_BASE(Tessaly::Data::KRepositoryDataCollection, CourtConfigInfoDataList)
};

class CourtConfigDataRepository
    : public Tessaly::Data::KRepositorySingle<CourtConfigDataRepositoryCollection> {
public:
    using KRepositorySingle::KRepositorySingle;

    // The first court of the list with exactly this id, or nullptr.
    const CourtConfigInfoData* GetCourtConfig(const std::string& courtId) const;

protected:
    std::string OnGetPath() const override { return Tessaly::Data::KRepositoryFolder::CONFIG; }
    // One court per element of "CourtConfigList" of title data "MatchmakingConfig_v2".
    void OnInjectDataCollection(CourtConfigDataRepositoryCollection& collection) override;
    // A kept copy without courts takes the shipped list. (A list read back empty counts as
    // none: a court list that the game cannot play is never worth keeping.)
    void OnMergeDataCollection(CourtConfigDataRepositoryCollection& local,
                               CourtConfigDataRepositoryCollection& kept) override;
};

}  // namespace Tessaly::Swishvale::Data
