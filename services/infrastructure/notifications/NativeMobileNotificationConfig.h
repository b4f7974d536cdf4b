#pragma once

namespace Tessaly::Swishvale::Infrastructure::Services::Notifications {

// When each reminder fires, in seconds after the app was left. A kind whose test-mode switch
// is on fires after its short test delay instead (the box reminder after its test delay in
// place of the box's remaining time), to see a whole set arrive within a minute.
struct NativeMobileNotificationConfig {
    NativeMobileNotificationConfig() = delete;

    static constexpr int MakeItRain_Duration = 300;        // 5 min
    static constexpr int CoachAnnouncing_Duration = 7200;  // 2 h
    static constexpr int Sos_Duration = 14400;             // 4 h
    static constexpr int Rivals_Duration = 86400;          // 1 day
    static constexpr int NewKid_Duration = 172800;         // 2 days
    static constexpr int KingHoops_Duration = 259200;      // 3 days
    static constexpr int NeverQuit_Duration = 432000;      // 5 days
    static constexpr int Champion_Duration = 604800;       // 7 days
    static constexpr int Needed_Duration = 1296000;        // 15 days
    static constexpr int GotBalls_Duration = 2592000;      // 30 days
    static constexpr int Score_Duration = 3888000;         // 45 days
    static constexpr int SixtyDays_Duration = 5184000;     // 60 days

    static constexpr bool MakeItRain_TestMode = false;
    static constexpr bool CoachAnnouncing_TestMode = false;
    static constexpr bool Sos_TestMode = false;
    static constexpr bool Rivals_TestMode = false;
    static constexpr bool NewKid_TestMode = false;
    static constexpr bool KingHoops_TestMode = false;
    static constexpr bool NeverQuit_TestMode = false;
    static constexpr bool Champion_TestMode = false;
    static constexpr bool BoxOpen_TestMode = false;
    static constexpr bool Needed_TestMode = false;
    static constexpr bool GotBalls_TestMode = false;
    static constexpr bool Score_TestMode = false;
    static constexpr bool SixtyDays_TestMode = false;

    static constexpr int MakeItRain_DurationTest = 10;
    static constexpr int CoachAnnouncing_DurationTest = 15;
    static constexpr int Sos_DurationTest = 20;
    static constexpr int Rivals_DurationTest = 25;
    static constexpr int NewKid_DurationTest = 30;
    static constexpr int KingHoops_DurationTest = 35;
    static constexpr int NeverQuit_DurationTest = 40;
    static constexpr int Champion_DurationTest = 45;
    static constexpr int BoxOpen_DurationTest = 10;
    static constexpr int Needed_DurationTest = 50;
    static constexpr int GotBalls_DurationTest = 55;
    static constexpr int Score_DurationTest = 60;
    static constexpr int SixtyDays_DurationTest = 65;
};

}  // namespace Tessaly::Swishvale::Infrastructure::Services::Notifications
