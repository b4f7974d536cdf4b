#pragma once

#include <string>
#include <vector>

#include "platform/json/JsonCodec.h"

// The player's read-only entry "CharacterData" as the server writes it. The player-data
// module keeps it; nothing reads it.
namespace Tessaly::Swishvale::Infrastructure::Backend {

struct PlayFabCharacterData {
    std::string Id;
    // Id of the character's card.
    std::string CardId;
    std::string Type;

    TESSALY_JSON_FIELDS(Id, CardId, Type)
};

struct PlayFabDefaultCharacterData : PlayFabCharacterData {
    bool IsPurchased = false;

    TESSALY_JSON_FIELDS_WITH_BASE(PlayFabCharacterData, IsPurchased)
};

struct PlayFabPremiumCharacterData : PlayFabCharacterData {
    // The character's current period, by name.
    std::string ActivePeriod;
    int PeriodLevel = 0;
    int TotalLevel = 0;
    int CardCount = 0;
    bool IsCharacterMaxed = false;

    TESSALY_JSON_FIELDS_WITH_BASE(PlayFabCharacterData, ActivePeriod, PeriodLevel, TotalLevel, CardCount,
                                  IsCharacterMaxed)
};

struct PlayFabCharacterUserReadOnlyData {
    std::string EquippedCharacterId;
    std::vector<PlayFabDefaultCharacterData> DefaultCharacterDataList;
    std::vector<PlayFabPremiumCharacterData> PremiumCharacterDataList;

    TESSALY_JSON_FIELDS(EquippedCharacterId, DefaultCharacterDataList, PremiumCharacterDataList)
};

}  // namespace Tessaly::Swishvale::Infrastructure::Backend
