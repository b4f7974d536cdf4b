/*
 * Fills the card config collection in three steps whose order matters: the title data's cards are
 * moved in, copies of them are set aside, and then each card in use gets rows naming the
 * characters that boost it. The character config is reached through the app's repository
 * container, so it has to be loaded before this step runs. Without it the cards still load, with
 * no synergy rows.
 */
#include "cards/application/data/CardConfigDataRepository.h"

#include <algorithm>

#include "app/ConfigRepositoryContainer.h"
#include "backend/titledata/PlayFabPowerUpCardConfigTitleData.h"
#include "cards/application/data/CardConfigDataRepositoryHelper.h"
#include "characters/application/data/CharacterConfigDataRepository.h"
#include "framework/data/KTitleDataReader.h"

namespace Tessaly::Swishvale::Data {
namespace {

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
            // Without this, a character that boosts the card in periods 2 and 5 would give two
            // rows instead of the one for period 2.
            break;
        }
    }
}

}  // namespace

using Backend::PlayFabPowerUpCardConfigTitleData;
using Tessaly::Data::KTitleDataReader;

void CardConfigDataRepository::OnInjectDataCollection(CardConfigDataCollection& collection) {
    // The title data's card objects themselves become the configs in use.
    KTitleDataReader::Take<PlayFabPowerUpCardConfigTitleData>(
        ClassName(), "PowerUpCardConfig",
        [&](PlayFabPowerUpCardConfigTitleData& title) {
            Backend::DropEmptyCards(title);
            collection.CardConfigDataList = std::move(title.CardConfigDataList);
        },
        Backend::PowerUpCardConfigReadOptions());

    // Copied before the synergy rows are rebuilt, so the rows added below reach only the configs
    // in use.
    collection.OriginalCardConfigDataList =
        CardConfigDataRepositoryHelper::CopyCardConfigData(collection.CardConfigDataList);

    const CharacterConfigDataRepository* characters =
        App::ConfigRepositoryContainer::Instance().Get<App::ConfigRepositorySlot::CharacterConfig>();
    const CharacterConfigDataRepositoryCollection* characterConfig =
        characters != nullptr ? characters->DataCollection() : nullptr;
    if (characterConfig == nullptr) {
        Platform::Log::Info(
            "[{0}] - OnInjectDataCollection: no character config loaded; card synergies stay empty",
            ClassName());
    }
    for (const std::unique_ptr<CardConfigData>& card : collection.CardConfigDataList) {
        if (!card) continue;
        // Rows already on the card would be doubled by the appends below. Clearing ahead of the
        // null test also leaves none behind when the character config is absent.
        card->CardCharacterSynergyConfigDataList.clear();
        if (characterConfig == nullptr) continue;
        AddSynergies(*card, characterConfig->DefaultCharacterConfigDataList);
        AddSynergies(*card, characterConfig->PremiumCharacterConfigDataList);
    }
}

}  // namespace Tessaly::Swishvale::Data
