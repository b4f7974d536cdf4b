#pragma once

#include <array>

namespace Tessaly::Swishvale::Services::Notifications {

// The ids of the game's local notifications.
struct NativeMobileNotificationId {
    static constexpr int MakeItRain = 1;
    static constexpr int CoachAnnouncing = 2;
    static constexpr int Sos = 3;
    static constexpr int Rivals = 4;
    static constexpr int NewKid = 5;
    static constexpr int KingHoops = 6;
    static constexpr int NeverQuit = 7;
    static constexpr int Champion = 8;
    static constexpr int BoxOpen = 9;
    static constexpr int Needed = 10;
    static constexpr int GotBalls = 11;
    static constexpr int Score = 12;
    static constexpr int SixtyDays = 13;

    // The order every exit schedules them and every return clears them: the box's comes last.
    static constexpr std::array<int, 13> SEND_ORDER{MakeItRain, CoachAnnouncing, Sos,      Rivals, NewKid,
                                                    KingHoops,  NeverQuit,       Champion, Needed, GotBalls,
                                                    Score,      SixtyDays,       BoxOpen};
};

}  // namespace Tessaly::Swishvale::Services::Notifications
