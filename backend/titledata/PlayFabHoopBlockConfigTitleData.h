#pragma once

#include <vector>

#include "common/HoopBlockConfigData.h"
#include "platform/json/JsonCodec.h"

// Title data "HoopBlockConfig": the hoop-block meter of the tutorial match and of each court,
// in the match's own hoop-block records.
namespace Tessaly::Swishvale::Backend {

struct PlayFabHoopBlockConfigTitleData {
    Data::HoopBlockConfigData TutorialMatchHoopBlockConfigData;
    std::vector<Data::CourtHoopBlockConfigData> CourtHoopBlockConfigDataList;
    TESSALY_JSON_FIELDS(TutorialMatchHoopBlockConfigData, CourtHoopBlockConfigDataList)
};

}  // namespace Tessaly::Swishvale::Backend
