#pragma once

#include <string>

#include "common/UserType.h"

namespace Tessaly::Swishvale::Data {

// What a finished match yields: the player's side counted during play, plus the result
// written at the end. Apart from Winner, TotalScore and ScoreDifference every count is the
// player's; nothing is counted for the opponent. Shots are classed by the spot the ball
// spawned on and counted as "total" when it spawns.
struct GameStatsData {
    std::string CourtId;
    // Enemy when the opponent's final score is at least the player's; Player until the end.
    Common::UserType Winner = Common::UserType::Player;
    // The rule of `Winner`: a tie is the opponent's.
    static Common::UserType WinnerOf(int playerScore, int enemyScore) {
        return enemyScore >= playerScore ? Common::UserType::Enemy : Common::UserType::Player;
    }
    int TotalScore = 0;
    // Never negative.
    int ScoreDifference = 0;
    int ShotCount1PointTotal = 0;
    int ShotCount1PointSuccessful = 0;
    int ShotCount2PointTotal = 0;
    int ShotCount2PointSuccessful = 0;
    int ShotCount3PointTotal = 0;
    int ShotCount3PointSuccessful = 0;
    // Baskets touching neither hoop nor ground.
    int TotalCleanShot = 0;
    // The longest run of baskets in the match.
    int BestComboCount = 0;
    // Combo bonus points before the multiplier.
    int ComboShotScore = 0;
    // How many times the combo reached its threshold.
    int ComboRepeatCount = 0;
    int UsedCardCount = 0;
};

}  // namespace Tessaly::Swishvale::Data
