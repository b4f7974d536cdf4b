#pragma once

#include <optional>
#include <string>

#include "platform/json/JsonCodec.h"

namespace Tessaly::Swishvale::Data {

// The player's (or a generated opponent's) profile.
struct PlayerProfileData {
    // Empty or absent: no name was generated yet.
    std::optional<std::string> Name;
    std::string AvatarId;
    // "0" is the default ball.
    std::string BallId;
    int NameChangeCount = 0;
    // Two-letter country code from the backend profile; empty when it gave none.
    std::string CountryCode;
    TESSALY_JSON_FIELDS(Name, AvatarId, BallId, NameChangeCount, CountryCode)
};

}  // namespace Tessaly::Swishvale::Data
