#pragma once

#include <string>
#include <vector>

#include "framework/data/KRepositoryFolder.h"
#include "framework/data/KRepositorySingle.h"

namespace Tessaly::Swishvale::Data {

// The hoop block of one match.
struct HoopBlockConfigData {
    // Zone points of baskets needed before a block can be raised.
    int ScoreThresholdForActivation = 0;
    float BlockActiveDuration = 0.0f;
    float AIBlockActivationStartTimeMin = 0.0f;
    float AIBlockActivationStartTimeMax = 0.0f;
    float BlockMovementSpeed = 0.0f;
    float BlockMinY = 0.0f;
    float BlockMaxY = 0.0f;
    TESSALY_JSON_FIELDS(ScoreThresholdForActivation, BlockActiveDuration, AIBlockActivationStartTimeMin,
                        AIBlockActivationStartTimeMax, BlockMovementSpeed, BlockMinY, BlockMaxY)
};

struct CourtHoopBlockConfigData {
    std::string CourtId;
    Data::HoopBlockConfigData HoopBlockConfigData;
    TESSALY_JSON_FIELDS(CourtId, HoopBlockConfigData)
};

// Config "ConfigHoopBlock"; title data "HoopBlockConfig" has this very shape.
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

protected:
    std::string OnGetPath() const override { return Tessaly::Data::KRepositoryFolder::CONFIG; }
    void OnInjectDataCollection(HoopBlockConfigDataRepositoryCollection& collection) override;
};

}  // namespace Tessaly::Swishvale::Data
