/*
 * Answers look-ups on the loaded configuration: a character's period, a period's boosts and level
 * requirements, and the character or card pack of an id. The searches walk a list from the front
 * and hand out a pointer into it, so nothing is copied and the pointer holds as long as that list
 * stays unchanged. The repository methods start from DataCollection(), which may be null, and turn
 * that into null, zero or an empty list.
 */
#include "common/CharacterConfigData.h"

#include <algorithm>

#include "characters/application/data/CharacterCardPackConfigDataRepository.h"
#include "characters/application/data/CharacterConfigDataRepository.h"

// The look-ups of the character and card-pack configurations.
namespace Tessaly::Swishvale::Data {
namespace {

// The result is the address of an element in the caller's list, so the list must outlive it; a
// temporary vector would leave it dangling. Among duplicates the earliest entry wins.
template <typename T, typename Pred>
const T* FirstOf(const std::vector<T>& list, Pred pred) {
    auto found = std::find_if(list.begin(), list.end(), pred);
    return found != list.end() ? &*found : nullptr;
}

template <typename T>
const T* FirstWithId(const std::vector<T>& list, const std::string& id) {
    return FirstOf(list, [&id](const T& entry) { return entry.Id == id; });
}

}  // namespace

const CharacterPowerUpCardBoostConfigData* CharacterPeriodConfigData::GetCharacterPowerUpCardBoostConfigData(
    Common::CardId cardId) const {
    return FirstOf(CharacterPowerUpCardBoostConfigDataList,
                   [cardId](const CharacterPowerUpCardBoostConfigData& boost) { return boost.PowerUpCardId == cardId; });
}

const CharacterLevelUpRequirementsConfigData* CharacterPeriodConfigData::GetCharacterLevelUpRequirementsConfigData(
    int level) const {
    // Levels count from 1, the list from 0: with three entries, levels 1 to 3 read indexes 0 to 2,
    // while 0 or 4 gives null. The check must precede the subtraction, since level 0 would become
    // a huge index once cast to size_t.
    if (level < 1 || level > static_cast<int>(CharacterLevelUpRequirementsConfigDataList.size())) return nullptr;
    return &CharacterLevelUpRequirementsConfigDataList[static_cast<std::size_t>(level - 1)];
}

const CharacterPeriodConfigData* CharacterConfigData::GetCharacterPeriodConfigData(
    Common::CharacterPeriod period) const {
    return FirstOf(CharacterPeriodConfigDataList,
                   [period](const CharacterPeriodConfigData& config) { return config.Period == period; });
}

const DefaultCharacterConfigData* CharacterConfigDataRepository::GetDefaultCharacterConfigData(
    const std::string& characterId) const {
    return FirstWithId(DefaultCharacterConfigDataList(), characterId);
}

const PremiumCharacterConfigData* CharacterConfigDataRepository::GetPremiumCharacterConfigData(
    const std::string& characterId) const {
    return FirstWithId(PremiumCharacterConfigDataList(), characterId);
}

const std::vector<DefaultCharacterConfigData>& CharacterConfigDataRepository::DefaultCharacterConfigDataList() const {
    // A reference is returned, so the empty fallback is static: a local vector would be gone by
    // the time the caller reads it.
    static const std::vector<DefaultCharacterConfigData> none;
    const CharacterConfigDataRepositoryCollection* collection = DataCollection();
    return collection != nullptr ? collection->DefaultCharacterConfigDataList : none;
}

const std::vector<PremiumCharacterConfigData>& CharacterConfigDataRepository::PremiumCharacterConfigDataList() const {
    static const std::vector<PremiumCharacterConfigData> none;
    const CharacterConfigDataRepositoryCollection* collection = DataCollection();
    return collection != nullptr ? collection->PremiumCharacterConfigDataList : none;
}

int CharacterConfigDataRepository::RequiredLevelToUnlock() const {
    const CharacterConfigDataRepositoryCollection* collection = DataCollection();
    return collection != nullptr ? collection->RequiredLevelToUnlock : 0;
}

const CharacterCardPackConfigData* CharacterCardPackConfigDataRepository::GetCharacterCardPackConfigData(
    const std::string& id) const {
    const CharacterCardPackConfigDataRepositoryCollection* collection = DataCollection();
    return collection != nullptr ? FirstWithId(collection->CharacterCardPackConfigDataList, id) : nullptr;
}

const TutorialCharacterCardPackConfigData*
CharacterCardPackConfigDataRepository::GetTutorialCharacterCardPackConfigData() const {
    const CharacterCardPackConfigDataRepositoryCollection* collection = DataCollection();
    // Null means that nothing is loaded. The tutorial pack is a plain member of the collection, so
    // a non-null result does not tell whether title data filled it.
    return collection != nullptr ? &collection->TutorialCharacterCardPackConfigData : nullptr;
}

}  // namespace Tessaly::Swishvale::Data
