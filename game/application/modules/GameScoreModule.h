#pragma once

#include <map>

#include "common/BallPoint.h"
#include "common/UserType.h"
#include "framework/core/KEventHandler.h"
#include "framework/core/KModule.h"
#include "game/application/modules/GameScoreModuleEventArgs.h"

namespace Tessaly::Swishvale::Game {

// One user's score in the running match.
struct GameScoreData {
    int Value = 0;
};

// Both users' scores and combos in one match. Every basket becomes points here: the spot's
// value (or the free-zone card's), the clean-shot bonus, the combo bonus from the fifth
// basket in a row on, all times the user's score multiplier. Combos are per user and end
// only through ResetCombo (a ball removed without scoring); the horn, extra time and cards
// leave them alone. It also answers who leads, which decides the buzzer beater and the winner.
class GameScoreModule : public Core::Modules::KModule {
public:
    Core::KEventHandler<ScoreChangedEventArgs> OnScoreChangedEvent;
    Core::KEventHandler<ComboCountUpdatedEventArgs> OnComboCountUpdatedEvent;

    // --- state ---
    const GameScoreData& PlayerScore() const { return _playerScore; }
    const GameScoreData& EnemyScore() const { return _enemyScore; }
    const std::map<Common::UserType, int>& UserComboDictionary() const { return _userComboDictionary; }
    // 0 before the first basket or miss of the user.
    int UserCombo(Common::UserType user) const;
    // The player's combo bonus points in this match, before the multiplier.
    int TotalComboScore() const { return _totalComboScore; }
    // How many times the player's combo reached the combo threshold in this match.
    int TotalComboRepeatCount() const { return _totalComboRepeatCount; }

    // --- operations ---
    // Both scores back to 0 and InitCombo.
    void Init();
    // Both combos, TotalComboScore and TotalComboRepeatCount back to 0.
    void InitCombo();
    // Scores one basket: `points` is the spot's value, `cleanShotPoints` the user's clean-shot
    // bonus or 0. The combo grows first (its event comes before the score event), so the
    // basket counts in its own combo bonus.
    void IncreaseScore(int points, int cleanShotPoints, Common::UserType user);
    void IncreaseScore(Common::BallPoint point, int cleanShotPoints, Common::UserType user) {
        IncreaseScore(static_cast<int>(point), cleanShotPoints, user);
    }
    void IncreaseCombo(Common::UserType user);
    void ResetCombo(Common::UserType user);
    // 0 below the combo threshold, the combo bonus from it on.
    static int GetExtraComboScore(int comboCount);
    // Counts the player's combo reaching the threshold, once per run.
    void RefreshComboRepeatCount();
    // Enemy on a tie, 0 to 0 included.
    Common::UserType GetPresentLeader() const;

protected:
    void OnBuild() override {}
    void OnBegin() override { Init(); }
    void OnReBegin() override {}
    void OnRegister() override {}
    void OnUnRegister() override {}
    void OnEnd() override {}

private:
    // The free-zone card's value while the user's card runs, else `points`.
    static int FreeZonePoints(int points, Common::UserType user);
    static void PlayScoreHaptic();

    GameScoreData _playerScore;
    GameScoreData _enemyScore;
    std::map<Common::UserType, int> _userComboDictionary;
    int _totalComboScore = 0;
    int _totalComboRepeatCount = 0;
};

}  // namespace Tessaly::Swishvale::Game
