#pragma once

#include <string>

#include "platform/json/JsonCodec.h"

// The hoop block's settings: the match's own records, which are also the format of the
// title data "HoopBlockConfig".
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

}  // namespace Tessaly::Swishvale::Data
