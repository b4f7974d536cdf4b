/*
 * Connects match events to the scoreboard view. Combo updates from the score module switch the
 * flames and the player's combo letters, and the end of the extra-time animation starts the view's
 * wobble. The only state kept between events is the player's last combo count, which tells how
 * many letters to put out after a miss. It also builds the model with both characters' records.
 */
#include "game/presentation/scoreboard/ScoreboardController.h"

#include "app/AppManagerContainer.h"
#include "app/Config.h"
#include "app/Need.h"
#include "characters/application/CharacterManager.h"
#include "framework/core/KMissing.h"
#include "game/application/modules/GameScoreModule.h"
#include "game/presentation/animations/GameAnimationController.h"
#include "game/presentation/gameplay/GameplayLookups.h"
#include "matchmaking/application/managers/OpponentManager.h"

namespace Tessaly::Swishvale::Game {
namespace {

using App::Config;
using Common::UserType;

constexpr const char* OWNER = "ScoreboardController";

}  // namespace

std::shared_ptr<ScoreboardModel> ScoreboardController::CreateMatchModel() {
    auto model = std::make_shared<ScoreboardModel>();
    if (const auto* characters = App::Need<App::AppManagerSlot::Character>(OWNER, "CreateMatchModel")) {
        const Data::CharacterData* equipped = characters->EquippedCharacterData();
        // The manager hands out a plain pointer, so the model takes its own copy of the record and
        // does not depend on how long the manager keeps it.
        if (const Data::CharacterConfigData* config = equipped != nullptr ? equipped->ConfigData() : nullptr)
            model->PlayerCharacterConfigData = std::make_shared<Data::CharacterConfigData>(*config);
    }
    if (const Data::OpponentInfo* opponent = GameplayLookups::Opponent(OWNER, "CreateMatchModel"))
        model->OpponentCharacterConfigData = opponent->CharacterConfigData;
    return model;
}

void ScoreboardController::OnAddEvents() {
    // Clearing first keeps a repeated call from handling each event twice.
    OnRemoveEvents();
    if (GameScoreModule* score = App::Need<GameModuleSlot::Score>(OWNER, "OnAddEvents")) {
        _subscriptions.Add(score->OnComboCountUpdatedEvent, this, &ScoreboardController::OnComboCountUpdated);
    }
    if (GameAnimationController* animations = GameAnimationController::Instance()) {
        _subscriptions.Add(animations->ExtraTimeAnimCompletedEvent, this,
                           &ScoreboardController::OnExtraTimeAnimCompleted);
    } else {
        Core::Missing(OWNER, "OnAddEvents", "GameAnimationController");
    }
}

void ScoreboardController::OnRemoveEvents() {
    _subscriptions.Clear();
}

void ScoreboardController::OnComboCountUpdated(Core::KEventSender, const ComboCountUpdatedEventArgs& e) {
    if (e.UserType == UserType::Player)
        RefreshPlayerComboAnimation(e.ComboCount, e.IsFailed);
    else
        RefreshEnemyComboAnimation(e.ComboCount);
}

void ScoreboardController::OnExtraTimeAnimCompleted(Core::KEventSender, const Core::KEventArgs&) {
    if (ScoreboardView* view = View()) view->PlayExtraTimeScoreboardAnim();
}

// Updates flame and letters separately. If the counts 1, 2, 3 are followed by a miss with count 0,
// the letters 1 to 3 light in turn, then the flame stops if it is active and StopComboIndicator(3)
// runs.
void ScoreboardController::RefreshPlayerComboAnimation(int comboCount, bool failed) {
    ScoreboardView* view = View();
    if (view == nullptr) return;
    if (comboCount >= Config::EXTRA_SCORE_THRESHOLD_FOR_COMBO)
        view->PlayComboAnimation();
    else if (view->IsComboAnimationActivated())
        view->StopComboAnimation();

    // The event's count no longer says how many letters are lit, so the remembered one is used. A
    // miss with no combo behind it has nothing to put out and plays no fail sound.
    if (failed && _lastPlayerComboCount > 0) {
        view->StopComboIndicator(_lastPlayerComboCount);
        _lastPlayerComboCount = comboCount;
        return;
    }
    if (comboCount > 0) view->PlayComboIndicator(comboCount);
    _lastPlayerComboCount = comboCount;
}

void ScoreboardController::RefreshEnemyComboAnimation(int comboCount) {
    ScoreboardView* view = View();
    if (view == nullptr) return;
    if (comboCount >= Config::EXTRA_SCORE_THRESHOLD_FOR_COMBO)
        view->PlayEnemyComboAnimation();
    else if (view->IsEnemyComboAnimationActivated())
        view->StopEnemyComboAnimation();
}

}  // namespace Tessaly::Swishvale::Game
