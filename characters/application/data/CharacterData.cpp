/*
 * Builds the character records from the server's contract records and finds their configuration.
 * The constructors copy the player's values but do not link; Link() does that and sets the type,
 * and an unlinked record gets null from the configuration getters. Those getters look the entry up
 * anew at each call.
 */
#include "common/CharacterData.h"

#include "app/ConfigRepositoryContainer.h"
#include "characters/application/data/CharacterConfigDataRepository.h"
#include "contracts/CharacterUserData.h"

namespace Tessaly::Swishvale::Data {
namespace {

const CharacterConfigDataRepository* CharacterConfig() {
    return App::ConfigRepositoryContainer::Instance().Get<App::ConfigRepositorySlot::CharacterConfig>();
}

}  // namespace

CharacterData::CharacterData(const Contracts::CharacterRecord& record)
    : Id(record.Id),
      CardId(record.CardId),
      ActivePeriod(record.ActivePeriod),
      PeriodLevel(record.PeriodLevel),
      TotalLevel(record.TotalLevel),
      IsCharacterMaxed(record.IsCharacterMaxed) {}

DefaultCharacterData::DefaultCharacterData(const Contracts::DefaultCharacterRecord& record)
    : CharacterData(record), IsPurchased(record.IsPurchased) {}

PremiumCharacterData::PremiumCharacterData(const Contracts::PremiumCharacterRecord& record)
    : CharacterData(record), CardCount(record.CardCount) {}

// Each list is built from a range, which converts the contract records one by one through the
// constructors above and keeps their order.
CharacterUserData::CharacterUserData(const Contracts::CharacterUserData& server)
    : EquippedCharacterId(server.EquippedCharacterId),
      DefaultCharacterDataList(server.DefaultCharacterDataList.begin(),
                               server.DefaultCharacterDataList.end()),
      PremiumCharacterDataList(server.PremiumCharacterDataList.begin(),
                               server.PremiumCharacterDataList.end()),
      HasInitialPackOpened(server.HasInitialPackOpened) {}

// False, not an error, while the record is unlinked or its id has no configuration. The bound is
// inclusive: with an UnlockLevel of 5, level 4 is locked and level 5 is open.
bool CharacterData::IsUnlocked(int playerLevel) const {
    const CharacterConfigData* config = ConfigData();
    return config != nullptr && playerLevel >= config->UnlockLevel;
}

// The type must fit the record: it decides which of the two configuration lists ConfigData()
// searches, and GetConfigData() returns null when it is not its own.
void CharacterData::Link(CharacterType type) {
    Type = type;
    _linked = true;
}

const CharacterConfigData* CharacterData::ConfigData() const {
    if (!_linked) return nullptr;
    const CharacterConfigDataRepository* config = CharacterConfig();
    if (config == nullptr) return nullptr;
    if (Type == CharacterType::Premium) return config->GetPremiumCharacterConfigData(Id);
    return config->GetDefaultCharacterConfigData(Id);
}

const DefaultCharacterConfigData* DefaultCharacterData::GetConfigData() const {
    if (!IsLinked() || Type != CharacterType::Default) return nullptr;
    const CharacterConfigDataRepository* config = CharacterConfig();
    return config != nullptr ? config->GetDefaultCharacterConfigData(Id) : nullptr;
}

const PremiumCharacterConfigData* PremiumCharacterData::GetConfigData() const {
    if (!IsLinked() || Type != CharacterType::Premium) return nullptr;
    const CharacterConfigDataRepository* config = CharacterConfig();
    return config != nullptr ? config->GetPremiumCharacterConfigData(Id) : nullptr;
}

}  // namespace Tessaly::Swishvale::Data
