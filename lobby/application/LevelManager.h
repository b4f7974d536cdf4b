#pragma once

#include <optional>

#include "framework/core/KEventArgs.h"
#include "framework/core/KEventHandler.h"
#include "framework/core/KManager.h"
#include "common/LevelData.h"

namespace Tessaly::Swishvale::Data {
struct LevelDataRepositoryCollection;
}  // namespace Tessaly::Swishvale::Data

namespace Tessaly::Swishvale::Application::Managers {

struct XpValueChangedEventArgs : Core::KEventArgs {
    explicit XpValueChangedEventArgs(int value) : Value(value) {}
    // The XP within the level after the change.
    const int Value;
};

struct LevelIncreasedEventArgs : Core::KEventArgs {
    explicit LevelIncreasedEventArgs(int value) : Value(value) {}
    // The new level.
    const int Value;
};

// The player's level and the XP gathered within it, `Level` of the app manager container.
// Holds no state besides its events: both live in PlayerLevelData of the "Level" player
// repository, whose load already turned any excess XP into levels. Targets follow the level
// table (Data::LevelTable). Each level reached in play grants that level's gems through the
// reward manager (the backend's answer sets the balance; nothing is added here).
//
// Both events are raised directly and only when somebody listens. Main thread only.
class LevelManager : public Core::Managers::KManager {
public:
    Core::KEventHandler<XpValueChangedEventArgs> OnXpValueChangedEvent;
    Core::KEventHandler<LevelIncreasedEventArgs> OnLevelIncreasedEvent;

    // 0 (logged) while the Level repository is not loaded.
    int Level() const;
    int Xp() const;
    // The repository's record; an empty one (logged) while it is not loaded.
    const Data::PlayerLevelData& PlayerLevelData() const;

    // Adds XP and levels up at most once (a carry past the next target stays as XP until the
    // next load); saves, sends the profile, raises OnXpValueChangedEvent. `allowAnalytic`
    // false (the developer tools) never sends "Court_Unlocked".
    void IncreaseXp(int value, bool allowAnalytic);
    // The target of the current level, or of `level`.
    int GetTargetXp() const;
    int GetTargetXp(int level) const;
    int GetXpLeftToLevelUp() const;
    // The first gem row of `level`, or none.
    std::optional<Data::LevelUpGemRewardConfigData> GetLevelUpGemRewardConfigData(int level) const;
    // Level 1 with 0 XP, OnLevelIncreasedEvent with 1, saves; no reward, no backend call.
    void ResetLevel();

protected:
    void OnBuild() override {}
    // The start-up repair.
    void OnBegin() override { Init(); }
    void OnReBegin() override {}
    void OnRegister() override {}
    void OnUnRegister() override {}
    void OnEnd() override {}

private:
    void Init();
    void LevelUp(bool allowAnalytic);
    void GiveLevelUpRewards();
    void SendCourtUnlocked();
    void Save(const char* step);
};

}  // namespace Tessaly::Swishvale::Application::Managers
