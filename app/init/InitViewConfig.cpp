/*
 * Holds the texts that InitializeProgressView shows: two caption tables searched by percentage and
 * a list of hints shown in turn.
 */
#include "app/init/InitViewConfig.h"

namespace Tessaly::Swishvale::App {

// A row holds from its first number up to, but not including, its second: 38 % already picks the
// second caption. Each row starts where the one before ends; a gap would leave the previous
// caption standing, and in an overlap the earlier row would win.
const std::vector<ProgressInfoConfigData> InitViewConfig::InitializationInfoConfigDataList = {
    {"Training the players...", 0, 38},
    {"Cleaning the court...", 38, 62},
    {"Controlling the nets...", 62, 84},
    {"Controlling the balls...", 84, 100},
};

// The view wraps its index at the size of this list, so hints can be added or removed freely, but
// it reads an entry without a check, so the list must not be empty.
const std::vector<std::string> InitViewConfig::HintConfigList = {
    "You can use cards to improve your skills!",
    "Visit leaderboard and see the amazing rewards!",
    "Level up to play on more challenging courts!",
    "You can find surprises in the boxes!",
    "Compete against real players!",
    "Power Up Cards, boost your skills!",
    "The usage time of power up cards increases by using the characters!",
    "Characters can be upgraded and get harmonized with Power Up Cards!",
    "You can gain free rewards with match end boxes!",
    "Rise up in the rankings lists and gain free rewards!",
    "At the Blacktop, You can challenge in one-hour tournaments!",
    "The further you progress in the courts, you will earn more rewards!",
    "As you win matches, you can get free rewards in the Season Pass!",
    "In G.O.A.T., you can win rewards as you score!",
    "In World Tour, you can win rewards as you make matches!",
    "In Casino Royale, you can win rewards as you use Power Up Cards!",
};

const std::vector<ProgressInfoConfigData> InitViewConfig::DownloadingInfoConfigDataList = {
    {"The audience takes their place in the stands", 0, 15},
    {"They are excited to watch the competitive matches", 15, 30},
    {"Fans make the court moan with cheers", 30, 45},
    {"Players are on the field and doing their warm-up shots", 45, 60},
    {"Mascots entertain the audience", 60, 80},
    {"It's almost time for the game to start", 80, 100},
};

}  // namespace Tessaly::Swishvale::App
