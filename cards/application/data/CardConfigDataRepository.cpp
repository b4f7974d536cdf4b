#include "cards/application/data/CardConfigDataRepository.h"

#include <algorithm>

#include "app/ConfigRepositoryContainer.h"
#include "cards/application/data/CardConfigDataRepositoryHelper.h"
#include "characters/application/data/CharacterConfigDataRepository.h"
#include "framework/data/KTitleDataReader.h"

namespace Tessaly::Swishvale::Data {
namespace {

struct PowerUpCardConfigTitleData {
    std::vector<std::unique_ptr<CardConfigData>> CardConfigDataList;
    TESSALY_JSON_FIELDS(CardConfigDataList)
};

// The first period of the character whose boosts name the card.
template <typename TCharacter>
void AddSynergies(CardConfigData& card, const std::vector<TCharacter>& characters) {
    for (const TCharacter& character : characters) {
        for (const CharacterPeriodConfigData& period : character.CharacterPeriodConfigDataList) {
            const auto& boosts = period.CharacterPowerUpCardBoostConfigDataList;
            const bool names = std::any_of(
                boosts.begin(), boosts.end(),
                [&](const CharacterPowerUpCardBoostConfigData& b) { return b.PowerUpCardId == card.Id; });
            if (!names) continue;
            card.CardCharacterSynergyConfigDataList.push_back({character.Id, period.Period});
            break;
        }
    }
}

}  // namespace

using Tessaly::Data::KTitleDataReader;

void CardConfigDataRepository::OnInjectDataCollection(CardConfigDataCollection& collection) {
    const auto settings = CardConfigDataRepositoryHelper::CreateSerializerSettings();
    KTitleDataReader::Take<PowerUpCardConfigTitleData>(
        ClassName(), "PowerUpCardConfig",
        [&](PowerUpCardConfigTitleData& title) {
            collection.CardConfigDataList = std::move(title.CardConfigDataList);
        },
        settings->Options());

    collection.OriginalCardConfigDataList =
        CardConfigDataRepositoryHelper::CopyCardConfigData(collection.CardConfigDataList);

    const CharacterConfigDataRepository* characters =
        App::ConfigRepositoryContainer::Instance().CharacterConfig();
    const CharacterConfigDataRepositoryCollection* characterConfig =
        characters != nullptr ? characters->DataCollection() : nullptr;
    if (characterConfig == nullptr) {
        Platform::Log::Info(
            "[{0}] - OnInjectDataCollection: no character config loaded; card synergies stay empty",
            ClassName());
    }
    for (const std::unique_ptr<CardConfigData>& card : collection.CardConfigDataList) {
        if (!card) continue;
        card->CardCharacterSynergyConfigDataList.clear();
        if (characterConfig == nullptr) continue;
        AddSynergies(*card, characterConfig->DefaultCharacterConfigDataList);
        AddSynergies(*card, characterConfig->PremiumCharacterConfigDataList);
    }
}

}  // namespace Tessaly::Swishvale::Data
