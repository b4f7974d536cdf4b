#pragma once

#include <memory>
#include <vector>

#include "events/application/data/EventData.h"
#include "framework/data/KRepositoryFolder.h"
#include "framework/data/KRepositorySingle.h"

namespace Tessaly::Swishvale::Data {

// Config "ConfigEvents": one config of each event type.
struct EventsConfigDataRepositoryCollection : Tessaly::Data::KRepositoryDataCollection {
    std::vector<std::unique_ptr<EventConfigData>> EventsConfigList;
    TESSALY_JSON_FIELDS_WITH_BASE(Tessaly::Data::KRepositoryDataCollection, EventsConfigList)
};

class EventsConfigDataRepository
    : public Tessaly::Data::KRepositorySingle<EventsConfigDataRepositoryCollection> {
public:
    using KRepositorySingle::KRepositorySingle;

    // The first configuration of that event, or nullptr (also before the load).
    const EventConfigData* GetEventConfigData(EventType type) const;

protected:
    std::string OnGetPath() const override { return Tessaly::Data::KRepositoryFolder::CONFIG; }
    // "EventsConfigList" of title data "EventsConfig_v3", each element by its "EventType".
    void OnInjectDataCollection(EventsConfigDataRepositoryCollection& collection) override;
};

}  // namespace Tessaly::Swishvale::Data
