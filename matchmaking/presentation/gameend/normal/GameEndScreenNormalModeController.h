#pragma once

#include <memory>
#include <string>

#include "framework/core/KController.h"
#include "framework/core/KEventHandler.h"
#include "matchmaking/presentation/gameend/GameEndScreenCharacterAvatars.h"
#include "matchmaking/presentation/gameend/boxarea/GameEndScreenBoxAreaController.h"
#include "matchmaking/presentation/gameend/normal/GameEndScreenNormalModeModel.h"
#include "matchmaking/presentation/gameend/normal/GameEndScreenNormalModeView.h"
#include "platform/core/Lifetime.h"
#include "platform/core/Subscriptions.h"

namespace Tessaly::Swishvale::Application::Managers {
struct CoinValueChangedEventArgs;
struct GemValueChangedEventArgs;
}  // namespace Tessaly::Swishvale::Application::Managers

namespace Tessaly::Swishvale::Matchmaking {

// The normal-mode result screen's decisions: where play again, next court and home lead,
// the module's answers to those requests, the tutorial's first box, and the box openings the
// match-end screen reports. Made by the match-end controller with the match scene, shown
// after the match, hidden and de-initialised with the scene.
class GameEndScreenNormalModeController
    : public Tessaly::Mvc::KController<GameEndScreenNormalModeModel, GameEndScreenNormalModeView> {
public:
    // The box area's open-now button was pressed (the match-end controller answers with the
    // last-chance offer).
    Core::KEventHandler<> OnBoxAreaBtnOpenNowClickedEvent;

    // A box-reward popup closed; the flag tells whether the opened box was this match's
    // dropped box.
    void BoxRewardClaimed(bool isRewardClaimedFromTheDroppedBox);

    // The box slots under the results panel; null when the view has no place for them.
    GameEndScreenBoxAreaController* BoxAreaController() const { return _boxAreaController.get(); }
    const GameEndScreenCharacterAvatars& CharacterAvatars() const { return _characterAvatars; }

protected:
    void OnInit() override;
    void OnDeInit() override;
    void OnShow() override;
    void OnHide() override;
    void OnAddEvents() override;
    void OnRemoveEvents() override;

    // The court may be entered: playable, and its fee affordable ("GO" by coins, "GM" by gems,
    // any other currency counts as affordable).
    static bool AllowEnterCourt(const Data::CourtConfigInfoData& court);
    // False (with the no-connection toast and the overlay off) when the device is offline.
    bool CheckInternet();
    // Asks for a normal-mode match on that court; false (overlay off) when it cannot be asked.
    bool RequestMatchmaking(const std::string& courtId);

private:
    bool IsWon() const;
    void OnBtnPlayAgainClicked(Core::KEventSender sender, const Core::KEventArgs& e);
    void OnBtnPlayNextCourtClicked(Core::KEventSender sender, const Core::KEventArgs& e);
    void OnBtnHomeClicked(Core::KEventSender sender, const Core::KEventArgs& e);
    void OnBoxArriveAnimationCompleted(Core::KEventSender sender, const Core::KEventArgs& e);
    void OnPlayAgainRequestSucceeded(Core::KEventSender sender, const Core::KEventArgs& e);
    void OnMatchmakingRequestFailed(Core::KEventSender sender, const Core::KEventArgs& e);
    void OnCoinValueChanged(Core::KEventSender sender,
                            const Application::Managers::CoinValueChangedEventArgs& e);
    void OnGemValueChanged(Core::KEventSender sender,
                           const Application::Managers::GemValueChangedEventArgs& e);
    void HideWaitingResponse();
    void OnBoxAreaBtnOpenNowClicked(Core::KEventSender sender, const Core::KEventArgs& e);

    std::unique_ptr<GameEndScreenBoxAreaController> _boxAreaController;
    // The players panel's two avatars.
    GameEndScreenCharacterAvatars _characterAvatars;

    Platform::Subscriptions _subscriptions;
};

}  // namespace Tessaly::Swishvale::Matchmaking
