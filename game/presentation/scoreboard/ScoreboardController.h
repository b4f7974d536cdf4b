#pragma once

#include <memory>

#include "framework/core/KController.h"
#include "game/presentation/scoreboard/ScoreboardModel.h"
#include "game/presentation/scoreboard/ScoreboardView.h"
#include "platform/core/Lifetime.h"
#include "platform/core/Subscriptions.h"

namespace Tessaly::Swishvale::Game {

class GameAnimationController;
class GameScoreModule;
struct ComboCountUpdatedEventArgs;

// Drives the scoreboard's combo flames and combo word from the score module's combo events,
// and its extra-time wobble once the match animations' extra-time banner has gone.
class ScoreboardController : public Tessaly::Mvc::KController<ScoreboardModel, ScoreboardView> {
public:
    // The model of the running match: the opponent's character from the generated opponent;
    // the player's stays null while no character manager answers for it (one skip line).
    static std::shared_ptr<ScoreboardModel> CreateMatchModel();

    // `failed`: a miss ended the player's combo. The letters lit so far go out backwards.
    void RefreshPlayerComboAnimation(int comboCount, bool failed);
    void RefreshEnemyComboAnimation(int comboCount);

    int LastPlayerComboCount() const { return _lastPlayerComboCount; }

protected:
    void OnShow() override {}
    void OnHide() override {}
    void OnAddEvents() override;
    void OnRemoveEvents() override;

private:
    void OnComboCountUpdated(Core::KEventSender sender, const ComboCountUpdatedEventArgs& e);
    void OnExtraTimeAnimCompleted(Core::KEventSender sender, const Core::KEventArgs& e);

    int _lastPlayerComboCount = 0;
    Platform::Subscriptions _subscriptions;
};

}  // namespace Tessaly::Swishvale::Game
