#pragma once

#include <optional>
#include <string>

#include "common/MatchType.h"
#include "platform/json/JsonCodec.h"
#include "platform/time/DateTime.h"
#include "common/SkAdNetworkInfoData.h"

namespace Tessaly::Swishvale::Data {

// The match the player left by leaving the app while it ran.
struct GameQuitInfoData {
    Common::MatchType MatchType = Common::MatchType::NormalMode;
    std::optional<std::string> CourtId;
    TESSALY_JSON_FIELDS(MatchType, CourtId)
};

// The app's own saved facts.
struct AppStateData {
    // None unless a match was left by quitting; cleared once counted.
    std::optional<GameQuitInfoData> QuitInfoData;
    // UTC; the smallest date-time until the app was first left.
    Platform::DateTime LastOnlineTime;
    // None until the attribution manager's first session.
    std::optional<Data::SkAdNetworkInfoData> SkAdNetworkInfoData;
    // Sessions begun on this install.
    int SessionCount = 0;
    TESSALY_JSON_FIELDS(QuitInfoData, LastOnlineTime, SkAdNetworkInfoData, SessionCount)
};

}  // namespace Tessaly::Swishvale::Data
