/*
 * Collects one match's shot counts per point value, the best combo and the court id in a single
 * record. Init must run at the start of each match, since nothing else here clears the counts.
 */
#include "game/application/modules/GameStatsModule.h"

#include <algorithm>

#include "app/AppManagerContainer.h"
#include "app/AppStateManager.h"
#include "app/Need.h"
#include "framework/core/KMissing.h"

namespace Tessaly::Swishvale::Game {

using Common::BallPoint;

void GameStatsModule::Init() {
    // Reset before the lookups, so a missing manager or mode configuration still leaves zeroed
    // counts, just without this match's CourtId.
    _gameStats = Data::GameStatsData{};
    App::AppStateManager* appState = App::Need<App::AppManagerSlot::AppState>("GameStatsModule", "Init");
    if (appState == nullptr) return;
    if (!appState->CurrentGameplayModeConfigData())
        return Core::Missing("GameStatsModule", "Init", "GameplayModeConfigData");
    _gameStats.CourtId = appState->CurrentGameplayModeConfigData()->CourtId;
}

// Returns a pointer into _gameStats so the caller can raise the counter in place. A value outside
// the three cases gives null, and the shot is then not counted.
int* GameStatsModule::TotalCounter(BallPoint point) {
    switch (point) {
        case BallPoint::OnePt:
            return &_gameStats.ShotCount1PointTotal;
        case BallPoint::TwoPts:
            return &_gameStats.ShotCount2PointTotal;
        case BallPoint::ThreePts:
            return &_gameStats.ShotCount3PointTotal;
    }
    return nullptr;
}

int* GameStatsModule::SuccessfulCounter(BallPoint point) {
    switch (point) {
        case BallPoint::OnePt:
            return &_gameStats.ShotCount1PointSuccessful;
        case BallPoint::TwoPts:
            return &_gameStats.ShotCount2PointSuccessful;
        case BallPoint::ThreePts:
            return &_gameStats.ShotCount3PointSuccessful;
    }
    return nullptr;
}

// Total and successful counts are separate: a made shot needs a call to each.
void GameStatsModule::IncreaseTotalShotCount(BallPoint point) {
    if (int* counter = TotalCounter(point)) ++*counter;
}

void GameStatsModule::IncreaseSuccessfulShotCount(BallPoint point) {
    if (int* counter = SuccessfulCounter(point)) ++*counter;
}

// After a run of 4, a miss and a new run of 2, the best stays 4.
void GameStatsModule::RefreshBestComboCount(int count) {
    // Called after each player basket with the current combo; a shorter run after a miss
    // must not lower the best one.
    _gameStats.BestComboCount = std::max(_gameStats.BestComboCount, count);
}

}  // namespace Tessaly::Swishvale::Game
