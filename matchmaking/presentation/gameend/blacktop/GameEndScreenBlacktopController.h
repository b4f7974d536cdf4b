#pragma once

#include <memory>

#include "framework/core/KController.h"
#include "framework/core/KEventHandler.h"
#include "matchmaking/presentation/gameend/GameEndScreenCharacterAvatars.h"
#include "matchmaking/presentation/gameend/blacktop/GameEndScreenBlacktopModel.h"
#include "matchmaking/presentation/gameend/blacktop/GameEndScreenBlacktopView.h"
#include "matchmaking/presentation/gameend/boxarea/GameEndScreenBoxAreaController.h"
#include "platform/core/Subscriptions.h"

namespace Tessaly::Swishvale::Matchmaking {

// The Blacktop result screen's decisions: the next match on the same court (a play-again
// request of the Blacktop module), home, the module's answers, and the box openings the
// match-end screen reports. Made by the match-end controller with the match scene.
class GameEndScreenBlacktopController
    : public Tessaly::Mvc::KController<GameEndScreenBlacktopModel, GameEndScreenBlacktopView> {
public:
    Core::KEventHandler<> OnBoxAreaBtnOpenNowClickedEvent;

    void BoxRewardClaimed(bool isRewardClaimedFromTheDroppedBox);
    GameEndScreenBoxAreaController* BoxAreaController() const { return _boxAreaController.get(); }
    const GameEndScreenCharacterAvatars& CharacterAvatars() const { return _characterAvatars; }

protected:
    void OnInit() override;
    void OnDeInit() override;
    void OnShow() override;
    void OnHide() override;
    void OnAddEvents() override;
    void OnRemoveEvents() override { _subscriptions.Clear(); }

private:
    bool IsWon() const;
    void OnBtnNextMatchClicked(Core::KEventSender sender, const Core::KEventArgs& e);
    void OnBtnHomeClicked(Core::KEventSender sender, const Core::KEventArgs& e);
    void OnMatchmakingRequestSucceeded(Core::KEventSender sender, const Core::KEventArgs& e);
    void HideWaitingResponse();

    std::unique_ptr<GameEndScreenBoxAreaController> _boxAreaController;
    // The players panel's two avatars.
    GameEndScreenCharacterAvatars _characterAvatars;
    Platform::Subscriptions _subscriptions;
};

}  // namespace Tessaly::Swishvale::Matchmaking
