#pragma once

#include <string>

namespace Tessaly::Swishvale::Infrastructure::Services {

// The keys of the thirteen asset groups; a key is also the group's label in the asset
// catalogue. A resource pack is the set of groups one scene needs besides the two common ones.
struct MainKey {
    static constexpr const char* LocalCommon = "Local_Common";
    static constexpr const char* RemoteCommon = "Remote_Common";
    static constexpr const char* Tutorial = "Tutorial";
    static constexpr const char* Lobby = "Lobby";
    static constexpr const char* Game = "Game";
    static constexpr const char* Game_Court_1 = "Court_1";
    static constexpr const char* Game_Court_2 = "Court_2";
    static constexpr const char* Game_Court_3 = "Court_3";
    static constexpr const char* Game_Court_4 = "Court_4";
    static constexpr const char* Game_Court_5 = "Court_5";
    static constexpr const char* Game_Court_6 = "Court_6";
    static constexpr const char* Game_Court_7 = "Court_7";
    static constexpr const char* Training = "Training";

    // "Court_1" .. "Court_7" for the court ids "1" .. "7"; the empty text for any other
    // (callers pass "-1" where no court applies).
    static std::string GetCourtKeyById(const std::string& courtId);
};

}  // namespace Tessaly::Swishvale::Infrastructure::Services
