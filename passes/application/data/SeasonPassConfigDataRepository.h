#pragma once

#include <vector>

#include "common/SeasonPassConfigData.h"
#include "framework/data/KRepositoryFolder.h"
#include "framework/data/KRepositorySingle.h"

namespace Tessaly::Swishvale::Data {

// Config "ConfigSeasonPass".
struct SeasonPassConfigDataRepositoryCollection : Tessaly::Data::KRepositoryDataCollection {
    int SeasonPassUnlockLevel = 0;
    // Gems per missing XP when a tier is skipped.
    float SeasonPassGemValueOfXp = 0.0f;
    std::vector<SeasonPassConfigData> SeasonPassConfigDataList;
    Data::SeasonPassPopupConfigData SeasonPassPopupConfigData;
    TESSALY_JSON_FIELDS_WITH_BASE(Tessaly::Data::KRepositoryDataCollection, SeasonPassUnlockLevel,
                                  SeasonPassGemValueOfXp, SeasonPassConfigDataList, SeasonPassPopupConfigData)
};

class SeasonPassConfigDataRepository
    : public Tessaly::Data::KRepositorySingle<SeasonPassConfigDataRepositoryCollection> {
public:
    using KRepositorySingle::KRepositorySingle;

protected:
    std::string OnGetPath() const override { return Tessaly::Data::KRepositoryFolder::CONFIG; }
    // The seasons and the popup config of title data "SeasonPassConfig_v4".
    void OnInjectDataCollection(SeasonPassConfigDataRepositoryCollection& collection) override;
};

}  // namespace Tessaly::Swishvale::Data
