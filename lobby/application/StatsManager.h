#pragma once

#include "framework/core/KEventArgs.h"
#include "framework/core/KEventHandler.h"
#include "framework/core/KManager.h"
#include "common/GameStatsData.h"
#include "lobby/application/data/StatsDataRepository.h"

namespace Tessaly::Swishvale::Application::Managers {

struct WinStreakValueChangedEventArgs : Core::KEventArgs {
    explicit WinStreakValueChangedEventArgs(int value) : Value(value) {}
    // The current win streak.
    const int Value;
};

// The player's career and recent statistics, `Stats` of the app manager container. Holds no
// state: Stats() is the live record of the "Stats" player repository. Main thread only.
class StatsManager : public Core::Managers::KManager {
public:
    // Raised once per DistributeGameData, directly and only with a listener.
    Core::KEventHandler<WinStreakValueChangedEventArgs> OnWinStreakValueChangedEvent;

    // The live record; while the repository is not loaded, an empty record and one skip
    // line.
    const Data::StatsData& Stats() const;

    // Counts one finished match, saves, sends "Player_Stats".
    void DistributeGameData(const Data::GameStatsData& data);
    // One loss on the streaks; the caller counts the match and saves.
    void IncreaseLoseStreak();
    // TotalCard += amount; saves.
    void AddTotalCardDataAmount(int amount);
    // TotalUsedCard += amount; saves.
    void AddTotalUsedCardDataAmount(int amount);

protected:
    void OnBuild() override {}
    // Sets the registration day on the first launch.
    void OnBegin() override;
    void OnReBegin() override {}
    void OnRegister() override {}
    void OnUnRegister() override {}
    void OnEnd() override {}

private:
    static void Save();
    static void CountLoss(Data::StatsData& stats);
    void SendPlayerStats(const Data::StatsCareerData& career) const;
};

// Whole days since the registration day, never below 0; 0 while it is not set.
class StatsCareerDataHelper {
public:
    StatsCareerDataHelper() = delete;
    static int GetRegisterDayCount();
};

}  // namespace Tessaly::Swishvale::Application::Managers
