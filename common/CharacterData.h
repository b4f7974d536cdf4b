#pragma once

#include <string>
#include <vector>

#include "common/CharacterConfigData.h"
#include "common/CharacterPeriod.h"
#include "platform/json/JsonCodec.h"
#include "platform/json/JsonEnumName.h"

namespace Tessaly::Swishvale::Contracts {
struct CharacterRecord;
struct DefaultCharacterRecord;
struct PremiumCharacterRecord;
struct CharacterUserData;
}  // namespace Tessaly::Swishvale::Contracts

// The player's ball characters. `Type` and the link to the configuration are never stored:
// the Character repository sets them from the configuration when it links the records (and
// the match code for the opponent's generated character).
namespace Tessaly::Swishvale::Data {

struct CharacterData {
    CharacterData() = default;
    // The server's record of the character, not linked yet.
    explicit CharacterData(const Contracts::CharacterRecord& record);

    // The player level reaches the configured unlock level; false while unlinked. Ownership,
    // purchase and period are the caller's business.
    bool IsUnlocked(int playerLevel) const;
    // Takes the type and links the record to the configuration of its id and type.
    void Link(CharacterType type);
    bool IsLinked() const { return _linked; }
    // The linked configuration, looked up in the live character configuration each time, so a
    // reloaded configuration never leaves a stale link; none while unlinked or when no
    // configuration of this id and type exists.
    const CharacterConfigData* ConfigData() const;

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
        Platform::VisitEnumByName(visit, "ActivePeriod", self.ActivePeriod);
        visit("PeriodLevel", self.PeriodLevel);
        visit("TotalLevel", self.TotalLevel);
        visit("IsCharacterMaxed", self.IsCharacterMaxed);
    }

private:
    bool _linked = false;
};

struct DefaultCharacterData : CharacterData {
    DefaultCharacterData() = default;
    explicit DefaultCharacterData(const Contracts::DefaultCharacterRecord& record);

    // The linked configuration as the default kind; none while unlinked.
    const DefaultCharacterConfigData* GetConfigData() const;

    bool IsPurchased = false;
    TESSALY_JSON_FIELDS_WITH_BASE(CharacterData, IsPurchased)
};

struct PremiumCharacterData : CharacterData {
    PremiumCharacterData() = default;
    explicit PremiumCharacterData(const Contracts::PremiumCharacterRecord& record);

    // The linked configuration as the premium kind; none while unlinked.
    const PremiumCharacterConfigData* GetConfigData() const;

    // The character's cards the player holds.
    int CardCount = 0;
    TESSALY_JSON_FIELDS_WITH_BASE(CharacterData, CardCount)
};

struct CharacterUserData {
    CharacterUserData() = default;
    // The characters as a character function answered them; the repository links them.
    CharacterUserData(const Contracts::CharacterUserData& server);  // NOLINT(google-explicit-constructor)

    std::string EquippedCharacterId;
    std::vector<DefaultCharacterData> DefaultCharacterDataList;
    std::vector<PremiumCharacterData> PremiumCharacterDataList;
    // The first (tutorial) character card pack has been opened.
    bool HasInitialPackOpened = false;
    TESSALY_JSON_FIELDS(EquippedCharacterId, DefaultCharacterDataList, PremiumCharacterDataList,
                        HasInitialPackOpened)
};

}  // namespace Tessaly::Swishvale::Data
