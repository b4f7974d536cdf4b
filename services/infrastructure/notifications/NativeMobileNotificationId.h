#pragma once

namespace Tessaly::Swishvale::Infrastructure::Services::Notifications {

// The identifiers of the thirteen notification kinds; each is also the identifier the phone
// keeps the kind's notification under.
struct NativeMobileNotificationId {
    NativeMobileNotificationId() = delete;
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
};

}  // namespace Tessaly::Swishvale::Infrastructure::Services::Notifications
