/*
 * Turns a click on the block button into a hoop block for the player, provided the block module is
 * there and allows it. Clicks are heard only between OnAddEvents and OnRemoveEvents, and only if
 * the view existed when events were added.
 */
#include "game/presentation/hoopblock/GameHoopBlockActivationController.h"

#include "app/Need.h"
#include "framework/core/KMissing.h"
#include "game/application/GameManagerContainer.h"
#include "game/application/managers/GameManager.h"
#include "game/application/modules/GameHoopBlockModule.h"
#include "game/presentation/gameplay/GameplayLookups.h"

namespace Tessaly::Swishvale::Game {

void GameHoopBlockActivationController::OnAddEvents() {
    if (GameHoopBlockActivationView* view = View())
        _subscriptions.Add(view->BtnBlockClickedEvent, this,
                           &GameHoopBlockActivationController::OnBtnBlockClicked);
}

void GameHoopBlockActivationController::OnRemoveEvents() {
    _subscriptions.Clear();
}

void GameHoopBlockActivationController::OnBtnBlockClicked(Core::KEventSender, const Core::KEventArgs&) {
    auto* module = App::Need<GameModuleSlot::HoopBlock>("GameHoopBlockActivationController", "OnBtnBlockClicked");
    if (module == nullptr) return;
    // The module is asked at each click, so a click it refuses changes nothing and a later one may
    // still succeed.
    if (module->AllowActivateHoopBlock(Common::UserType::Player))
        module->ActivateHoopBlock(Common::UserType::Player);
}

}  // namespace Tessaly::Swishvale::Game
