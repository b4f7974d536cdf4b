/*
 * Finds an event's configuration by type and uses its player count to draw AI opponents for a
 * player's window. The draw reads the events and AI configurations, so both should be loaded
 * before it.
 */
#include "events/application/data/EventsDataRepository.h"

#include "app/ConfigRepositoryContainer.h"
#include "app/ConfigRepositorySlot.h"
#include "app/Need.h"
#include "events/application/data/EventsConfigDataRepository.h"
#include "framework/core/KExtensions.h"
#include "game/application/data/AIConfigDataRepository.h"

namespace Tessaly::Swishvale::Data {

const EventConfigData* EventsConfigDataRepository::GetEventConfigData(EventType type) const {
    const EventsConfigDataRepositoryCollection* collection = DataCollection();
    if (collection == nullptr) return nullptr;
    // Empty pointers in the list are skipped.
    for (const auto& config : collection->EventsConfigList)
        if (config && config->EventType == type) return config.get();
    return nullptr;
}

void EventsDataRepository::SetSelectedAIPlayFabIds(EventUserData& record) {
    const auto* events =
        App::NeedLoaded<App::ConfigRepositorySlot::EventsConfig>(ClassName(), "SetSelectedAIPlayFabIds");
    const auto* ai =
        App::NeedData<App::ConfigRepositorySlot::AIConfig>(ClassName(), "SetSelectedAIPlayFabIds");
    const EventConfigData* config = events != nullptr ? events->GetEventConfigData(record.Type) : nullptr;
    // Stays 0 when there is no configuration, because dynamic_cast of a null pointer gives null.
    int playerCount = 0;
    if (const auto* kingsCup = dynamic_cast<const KingsCupEventConfigData*>(config))
        playerCount = kingsCup->PlayerCount;
    else if (const auto* goat = dynamic_cast<const GOATEventConfigData*>(config))
        playerCount = goat->PlayerCount;
    record.AIPlayFabIdList.clear();
    // One place is the player's own, so a count of 10 draws 9 ids; 0 or 1 draws none.
    if (ai != nullptr && playerCount > 1)
        record.AIPlayFabIdList =
            Extensions::KExtensions::SelectRandomElementsFromArray(ai->AIPlayFabIdList, playerCount - 1);
    // Save takes no record, so the draw is stored only if record belongs to this repository's
    // collection.
    if (DataCollection() != nullptr) Save();
}

}  // namespace Tessaly::Swishvale::Data
