#pragma once

#include <optional>
#include <string>
#include <vector>

#include "characters/application/data/CharacterCardPackConfigDataRepository.h"
#include "common/CharacterCardPackRarity.h"
#include "platform/json/JsonCodec.h"

// Title data "CharacterCardPackConfig_v2": the character card packs and the tutorial's pack.
// The drop-ratio lists carry other names than the card-pack config's, so a pack has a record
// of its own.
namespace Tessaly::Swishvale::Backend {

using PlayFabCharacterCardPackDropRatioConfigData = Data::CharacterCardPackDropRatioConfigData;
using PlayFabTutorialCharacterCardPackConfigData = Data::TutorialCharacterCardPackConfigData;

struct PlayFabCharacterCardPackConfigData {
    std::string Id;
    // Whether the pack is active.
    bool State = false;
    Common::CharacterCardPackRarity Rarity = Common::CharacterCardPackRarity::Common;
    int TotalCardCount = 0;
    int MaxUniqueCardCount = 0;
    // Absent lists stay absent (the pack info popup shows none).
    std::optional<std::vector<PlayFabCharacterCardPackDropRatioConfigData>> DropRatioList;
    std::optional<std::vector<PlayFabCharacterCardPackDropRatioConfigData>> UIDropRatioList;
    TESSALY_JSON_FIELDS(Id, State, Rarity, TotalCardCount, MaxUniqueCardCount, DropRatioList, UIDropRatioList)
};

struct PlayFabCharacterCardPackConfigTitleData {
    std::vector<PlayFabCharacterCardPackConfigData> PackConfigList;
    PlayFabTutorialCharacterCardPackConfigData TutorialPackConfig;
    TESSALY_JSON_FIELDS(PackConfigList, TutorialPackConfig)
};

}  // namespace Tessaly::Swishvale::Backend
