#pragma once

#include <string>
#include <vector>

#include "characters/application/data/CharacterConfigData.h"
#include "common/CharacterPeriod.h"
#include "framework/data/KJsonEnumName.h"
#include "platform/json/JsonCodec.h"

// The player's ball characters. `Type` and the link to the configuration are never stored:
// the character feature sets them from the configuration when it links the records.
namespace Tessaly::Swishvale::Data {

struct CharacterData {
    std::string Id;
    // Store and inventory item id of the character's card.
    std::string CardId;
    CharacterType Type = CharacterType::Default;
    // None while not owned.
    Common::CharacterPeriod ActivePeriod = Common::CharacterPeriod::None;
    int PeriodLevel = 0;
    int TotalLevel = 0;
    bool IsCharacterMaxed = false;

    template <typename S, typename V>
    static void JsonFields(S& self, V& visit) {
        visit("Id", self.Id);
        visit("CardId", self.CardId);
        Tessaly::Data::VisitEnumByName(visit, "ActivePeriod", self.ActivePeriod);
        visit("PeriodLevel", self.PeriodLevel);
        visit("TotalLevel", self.TotalLevel);
        visit("IsCharacterMaxed", self.IsCharacterMaxed);
    }
};

struct DefaultCharacterData : CharacterData {
    bool IsPurchased = false;
    TESSALY_JSON_FIELDS_WITH_BASE(CharacterData, IsPurchased)
};

struct PremiumCharacterData : CharacterData {
    // The character's cards the player holds.
    int CardCount = 0;
    TESSALY_JSON_FIELDS_WITH_BASE(CharacterData, CardCount)
};

struct CharacterUserData {
    std::string EquippedCharacterId;
    std::vector<DefaultCharacterData> DefaultCharacterDataList;
    std::vector<PremiumCharacterData> PremiumCharacterDataList;
    // The first (tutorial) character card pack has been opened.
    bool HasInitialPackOpened = false;
    TESSALY_JSON_FIELDS(EquippedCharacterId, DefaultCharacterDataList, PremiumCharacterDataList,
                        HasInitialPackOpened)
};

}  // namespace Tessaly::Swishvale::Data
