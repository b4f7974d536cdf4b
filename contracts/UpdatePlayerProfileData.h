#pragma once

#include <string>

#include "platform/json/JsonCodec.h"

namespace Tessaly::Swishvale::Contracts {

// Stores the player's public profile; timed.
struct UpdatePlayerProfileData {
    static constexpr const char* NAME = "Player_UpdateProfile";
    struct Request {
        std::string Name;
        // The avatar id.
        std::string ProfileImage;
        std::string BallId;
        int Level = 0;
        int Xp = 0;
        TESSALY_JSON_FIELDS(Name, ProfileImage, BallId, Level, Xp)
    };
    struct Reply {
        std::string Name;
        // The avatar id as stored.
        std::string ProfileImage;
        std::string BallId;
        int Level = 0;
        int Xp = 0;
        TESSALY_JSON_FIELDS(Name, ProfileImage, BallId, Level, Xp)
    };
};

}  // namespace Tessaly::Swishvale::Contracts
