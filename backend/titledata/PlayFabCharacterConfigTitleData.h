#pragma once

#include <vector>

#include "common/CharacterConfigData.h"
#include "platform/json/JsonCodec.h"

// Title data "CharacterConfig_v4": the characters bought with currency and those won from
// card packs, in the character feature's own config records (the same members under the same
// names; periods, boosted cards, boost kinds and premium rarities by name).
namespace Tessaly::Swishvale::Backend {

using PlayFabCharacterConfigData = Data::CharacterConfigData;
using PlayFabDefaultCharacterConfigData = Data::DefaultCharacterConfigData;
using PlayFabPremiumCharacterConfigData = Data::PremiumCharacterConfigData;
using PlayFabCharacterPurchaseRequirementsConfigData = Data::CharacterPurchaseRequirementsConfigData;
using PlayFabCharacterPeriodConfigData = Data::CharacterPeriodConfigData;
using PlayFabCharacterPowerUpCardBoostConfigData = Data::CharacterPowerUpCardBoostConfigData;
using PlayFabCharacterLevelUpRequirementsConfigData = Data::CharacterLevelUpRequirementsConfigData;

struct PlayFabCharacterConfigTitleData {
    // Player level required to unlock the characters.
    int RequiredLevelToUnlock = 0;
    std::vector<PlayFabDefaultCharacterConfigData> DefaultCharacterConfigDataList;
    std::vector<PlayFabPremiumCharacterConfigData> PremiumCharacterConfigDataList;
    TESSALY_JSON_FIELDS(RequiredLevelToUnlock, DefaultCharacterConfigDataList, PremiumCharacterConfigDataList)
};

}  // namespace Tessaly::Swishvale::Backend
