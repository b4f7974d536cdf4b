#pragma once

#include <optional>

#include "events/application/data/EventData.h"
#include "framework/data/KRepositoryFolder.h"
#include "framework/data/KRepositorySingle.h"
#include "platform/time/DateTime.h"

namespace Tessaly::Swishvale::Data {

// The active and the last finished window of each event (player file "Events").
struct EventsDataRepositoryCollection : Tessaly::Data::KRepositoryDataCollection {
    std::optional<KingsCupEventUserData> KingsCupUserActiveData;
    std::optional<KingsCupEventUserData> KingsCupUserFinishedData;
    // Local midnight of the install day; the smallest date-time until set.
    Platform::DateTime DateOnGOATEventInstalled;
    std::optional<GOATEventUserData> GOATUserActiveData;
    std::optional<GOATEventUserData> GOATUserFinishedData;
    TESSALY_JSON_FIELDS_WITH_BASE(Tessaly::Data::KRepositoryDataCollection, KingsCupUserActiveData,
                                  KingsCupUserFinishedData, DateOnGOATEventInstalled, GOATUserActiveData,
                                  GOATUserFinishedData)
};

class EventsDataRepository : public Tessaly::Data::KRepositorySingle<EventsDataRepositoryCollection> {
public:
    using KRepositorySingle::KRepositorySingle;

    // Draws the opponents of a new window: PlayerCount - 1 ids of the AI configuration at
    // random (all of them, in order, when fewer are configured), stored as the record's
    // AIPlayFabIdList; then saves. Without the event's configuration or the AI ids the list is
    // left empty.
    void SetSelectedKingsCupAIPlayFabIds(KingsCupEventUserData& record) { SetSelectedAIPlayFabIds(record); }
    void SetSelectedGOATAIPlayFabIds(GOATEventUserData& record) { SetSelectedAIPlayFabIds(record); }
    void SetSelectedAIPlayFabIds(EventUserData& record);

protected:
    std::string OnGetPath() const override { return Tessaly::Data::KRepositoryFolder::COMMON; }
};

}  // namespace Tessaly::Swishvale::Data
