#pragma once

#include <memory>
#include <vector>

#include "events/application/data/EventData.h"
#include "framework/data/KJsonSerializerSettings.h"
#include "platform/json/JsonCodec.h"

// Title data "EventsConfig_v3": the two timed events, each read as the events feature's own
// config class its "EventType" names (KingsCupEventConfigData, GOATEventConfigData).
namespace Tessaly::Swishvale::Backend {

struct PlayFabEventsConfigTitleData {
    std::vector<std::unique_ptr<Data::EventConfigData>> EventsConfigList;
    TESSALY_JSON_FIELDS(EventsConfigList)
};

inline void AddEventsConverter(Tessaly::Data::KJsonSerializerSettings& settings) {
    Data::AddEventConfigConverter(settings);
}

}  // namespace Tessaly::Swishvale::Backend
