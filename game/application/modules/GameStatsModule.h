#pragma once

#include "common/BallPoint.h"
#include "framework/core/KModule.h"
#include "common/GameStatsData.h"

namespace Tessaly::Swishvale::Game {

// The one statistics record of the running match: the play field counts the player's
// spawned and scored balls, clean baskets and best combo into it, the card hand the
// player's cards, and the round flow writes the result at the end. Nothing is counted for
// the opponent. A new record is made every time the game manager begins.
class GameStatsModule : public Core::Modules::KModule {
public:
    Data::GameStatsData& GameStats() { return _gameStats; }
    const Data::GameStatsData& GameStats() const { return _gameStats; }

    // A new record for the current court (empty, after its skip line, without a match set up).
    void Init();
    // + 1 on the spot's total count; a value that is no spot changes nothing.
    void IncreaseTotalShotCount(Common::BallPoint point);
    // + 1 on the spot's successful count; a value that is no spot changes nothing.
    void IncreaseSuccessfulShotCount(Common::BallPoint point);
    void IncreaseTotalCleanShot() { ++_gameStats.TotalCleanShot; }
    // The best combo never goes down, whatever count the caller passes.
    void RefreshBestComboCount(int count);
    void IncreaseUsedCardCount() { ++_gameStats.UsedCardCount; }

protected:
    void OnBuild() override {}
    void OnBegin() override { Init(); }
    void OnReBegin() override {}
    void OnRegister() override {}
    void OnUnRegister() override {}
    void OnEnd() override {}

private:
    // The total and successful counters of a spot, or nullptr for a value that is no spot.
    int* TotalCounter(Common::BallPoint point);
    int* SuccessfulCounter(Common::BallPoint point);

    Data::GameStatsData _gameStats;
};

}  // namespace Tessaly::Swishvale::Game
