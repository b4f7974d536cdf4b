#pragma once

#include <string>
#include <vector>

#include "game/application/data/AICardConfigDataRepository.h"
#include "game/application/data/AIConfigData.h"
#include "game/application/data/AILevelCourtConfigDataRepository.h"
#include "game/application/data/AIShotConfigDataRepository.h"
#include "platform/json/JsonCodec.h"

// The computer opponent's title data. "AICardConfig_v2", "AILevelCourtConfig" and
// "AIShotConfig_v2" are read straight into the opponent configs' own collections;
// "AICharacterConfig" and "AIConfig" have records of their own.
namespace Tessaly::Swishvale::Backend {

using PlayFabAICardConfigData = Data::AICardConfigDataCollection;
using PlayFabAILevelCourtConfigData = Data::AILevelCourtConfigDataCollection;
using PlayFabAIShotConfigData = Data::AIShotConfigDataCollection;

// "AICharacterConfig": Period stays text here; the opponent's character config parses it
// (exact member name or number, else Rookie). RatioList keeps the order of the text.
struct PlayFabPremiumCharacterSelectionConfig {
    int MaxLevel = 0;
    std::string Period;
    Data::PremiumCharacterRatioList RatioList;
    TESSALY_JSON_FIELDS(MaxLevel, Period, RatioList)
};

struct PlayFabAICharacterConfigTitleData {
    PlayFabPremiumCharacterSelectionConfig PremiumCharacterSelectionConfig;
    TESSALY_JSON_FIELDS(PremiumCharacterSelectionConfig)
};

// "AIConfig": the backend ids of the computer players; an empty list reads as empty.
struct PlayFabAIConfigTitleData {
    std::vector<std::string> AIPlayFabIdList;
    TESSALY_JSON_FIELDS(AIPlayFabIdList)
};

}  // namespace Tessaly::Swishvale::Backend
