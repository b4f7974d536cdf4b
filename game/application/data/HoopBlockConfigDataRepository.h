#pragma once

#include <string>
#include <vector>

#include "framework/data/KRepositoryFolder.h"
#include "framework/data/KRepositorySingle.h"
#include "common/HoopBlockConfigData.h"

namespace Tessaly::Swishvale::Data {

// Config "ConfigHoopBlock"; title data "HoopBlockConfig" replaces both members on every load.
struct HoopBlockConfigDataRepositoryCollection : Tessaly::Data::KRepositoryDataCollection {
    // Used until the tutorial's Box part is complete.
    HoopBlockConfigData TutorialMatchHoopBlockConfigData;
    std::vector<CourtHoopBlockConfigData> CourtHoopBlockConfigDataList;
    TESSALY_JSON_FIELDS_WITH_BASE(Tessaly::Data::KRepositoryDataCollection, TutorialMatchHoopBlockConfigData,
                                  CourtHoopBlockConfigDataList)
};

class HoopBlockConfigDataRepository
    : public Tessaly::Data::KRepositorySingle<HoopBlockConfigDataRepositoryCollection> {
public:
    using KRepositorySingle::KRepositorySingle;

    // The record of the tutorial's matches; nullptr before a load.
    const HoopBlockConfigData* GetTutorialMatchHoopBlockConfigData() const;
    // The first entry whose CourtId equals the id exactly, or nullptr (also before a load).
    const CourtHoopBlockConfigData* GetCourtHoopBlockConfigData(const std::string& courtId) const;

protected:
    std::string OnGetPath() const override { return Tessaly::Data::KRepositoryFolder::CONFIG; }
    void OnInjectDataCollection(HoopBlockConfigDataRepositoryCollection& collection) override;
};

}  // namespace Tessaly::Swishvale::Data
