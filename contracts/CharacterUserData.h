#pragma once

#include <string>
#include <vector>

#include "common/CharacterPeriod.h"
#include "platform/json/JsonCodec.h"
#include "platform/json/JsonEnumName.h"

// The player's ball characters as the character functions answer them. The device keeps the
// same fields in its own records, which also link each character to its configuration.
namespace Tessaly::Swishvale::Contracts {

struct CharacterRecord {
    std::string Id;
    // Store and inventory item id of the character's card.
    std::string CardId;
    // None while not owned; travels by name ("Rookie").
    Common::CharacterPeriod ActivePeriod = Common::CharacterPeriod::None;
    int PeriodLevel = 0;
    int TotalLevel = 0;
    bool IsCharacterMaxed = false;

    template <typename S, typename V>
    static void JsonFields(S& self, V& visit) {
        visit("Id", self.Id);
        visit("CardId", self.CardId);
        Platform::VisitEnumByName(visit, "ActivePeriod", self.ActivePeriod);
        visit("PeriodLevel", self.PeriodLevel);
        visit("TotalLevel", self.TotalLevel);
        visit("IsCharacterMaxed", self.IsCharacterMaxed);
    }
};

struct DefaultCharacterRecord : CharacterRecord {
    bool IsPurchased = false;
    TESSALY_JSON_FIELDS_WITH_BASE(CharacterRecord, IsPurchased)
};

struct PremiumCharacterRecord : CharacterRecord {
    // The character's cards the player holds.
    int CardCount = 0;
    TESSALY_JSON_FIELDS_WITH_BASE(CharacterRecord, CardCount)
};

struct CharacterUserData {
    std::string EquippedCharacterId;
    std::vector<DefaultCharacterRecord> DefaultCharacterDataList;
    std::vector<PremiumCharacterRecord> PremiumCharacterDataList;
    // The first (tutorial) character card pack has been opened.
    bool HasInitialPackOpened = false;
    TESSALY_JSON_FIELDS(EquippedCharacterId, DefaultCharacterDataList, PremiumCharacterDataList,
                        HasInitialPackOpened)
};

}  // namespace Tessaly::Swishvale::Contracts
