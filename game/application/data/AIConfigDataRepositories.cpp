/*
 * Feeds the opponent's config repositories from title data and looks up when the opponent plays
 * its cards on a court. Four of the hooks pass their collection straight to KTitleDataReader under
 * a title-data name. The character hook converts field by field instead, because its period
 * arrives as text and its ratios depend on their order. The card lookups then read the loaded
 * collection by court and player level.
 */
#include "game/application/data/PlayFabAIConfigTitleData.h"
#include "backend/titledata/PlayFabTitleDataStore.h"
#include "framework/data/KTitleDataReader.h"
#include "game/application/data/AICardConfigDataRepository.h"
#include "game/application/data/AICharacterConfigDataRepository.h"
#include "game/application/data/AIConfigDataRepository.h"
#include "game/application/data/AILevelCourtConfigDataRepository.h"
#include "game/application/data/AIShotConfigDataRepository.h"
#include "lobby/application/PlayerLevel.h"

// The inject hooks of the opponent's config repositories.
namespace Tessaly::Swishvale::Data {

using Backend::PlayFabAICharacterConfigTitleData;
using Backend::PlayFabTitleDataStore;
using Tessaly::Data::KTitleDataReader;

void AICardConfigDataRepository::OnInjectDataCollection(AICardConfigDataCollection& collection) {
    KTitleDataReader::TakeRecord(ClassName(), "AICardConfig_v2", collection);
}

void AIShotConfigDataRepository::OnInjectDataCollection(AIShotConfigDataCollection& collection) {
    KTitleDataReader::TakeRecord(ClassName(), "AIShotConfig_v2", collection);
}

void AILevelCourtConfigDataRepository::OnInjectDataCollection(AILevelCourtConfigDataCollection& collection) {
    KTitleDataReader::TakeRecord(ClassName(), "AILevelCourtConfig", collection);
}

void AICharacterConfigDataRepository::OnInjectDataCollection(AICharacterConfigDataCollection& collection) {
    auto apply = [&](const PlayFabAICharacterConfigTitleData& title) {
        const Backend::PlayFabPremiumCharacterSelectionConfig& source = title.PremiumCharacterSelectionConfig;
        PremiumCharacterSelectionConfig config;
        config.MaxLevel = source.MaxLevel;
        config.Period = CharacterPeriodFromTitleText(source.Period);
        // Copied rather than moved, because the source may be the store's own shared record, which
        // has to stay whole for the next injection.
        config.RatioList = source.RatioList;
        collection.PremiumCharacterSelectionConfigData = std::move(config);
    };
    // The store's record keeps the ratios in the published order, which the JSON value (sorted
    // by id) has lost; another title-data source is read as it is.
    if (Tessaly::Data::KTitleData::Source() == &PlayFabTitleDataStore::Instance()) {
        const auto& stored = PlayFabTitleDataStore::PlayFabAICharacterConfigTitleData;
        // The typed record is used only if the reader finds the title data as well; if either is
        // absent, the general path below decides.
        if (stored != nullptr && KTitleDataReader::Record(ClassName(), "AICharacterConfig") != nullptr) {
            apply(*stored);
            // Going on to Take would run apply again and overwrite the published order with the
            // sorted one.
            return;
        }
    }
    KTitleDataReader::Take<PlayFabAICharacterConfigTitleData>(ClassName(), "AICharacterConfig", apply);
}

void AIConfigDataRepository::OnInjectDataCollection(AIConfigDataCollection& collection) {
    KTitleDataReader::TakeRecord(ClassName(), "AIConfig", collection);
}

const AICardUseTimeCourtConfigData* AICardConfigDataRepository::GetAICardUseTimeCourtConfigData(
    const std::string& courtId) const {
    // The level is read anew on each call, so the same court can give a different entry after the
    // player levels up.
    return GetAICardUseTimeCourtConfigData(courtId, Application::Helpers::PlayerLevel::Current());
}

const AICardUseTimeCourtConfigData* AICardConfigDataRepository::GetAICardUseTimeCourtConfigData(
    const std::string& courtId, int playerLevel) const {
    const AICardConfigDataCollection* collection = DataCollection();
    if (collection == nullptr) return nullptr;
    // With ManipulatedLevel 5, level 5 reads the manipulated list and level 6 the normal one. A
    // court absent from the chosen list is not looked up in the other.
    const std::vector<AICardUseTimeCourtConfigData>& list =
        playerLevel > collection->ManipulatedLevel ? collection->AICardUseTimeCourtConfigDataList
                                                   : collection->ManipulatedAICardUseTimeCourtConfigDataList;
    // The result points into the collection's own list, so it must not be kept beyond a change to
    // that list.
    for (const AICardUseTimeCourtConfigData& court : list)
        if (court.CourtId == courtId) return &court;
    return nullptr;
}

}  // namespace Tessaly::Swishvale::Data
