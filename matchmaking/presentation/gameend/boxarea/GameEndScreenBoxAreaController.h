#pragma once

#include <memory>
#include <string>
#include <vector>

#include "framework/core/KController.h"
#include "framework/core/KEventHandler.h"
#include "matchmaking/presentation/gameend/boxarea/GameEndScreenBoxAreaModel.h"
#include "matchmaking/presentation/gameend/boxarea/GameEndScreenBoxAreaView.h"
#include "matchmaking/presentation/gameend/boxarea/GameEndScreenBoxSlotController.h"
#include "platform/core/Lifetime.h"
#include "platform/core/Subscriptions.h"
#include "platform/scene/Math.h"

namespace Tessaly::Swishvale::Matchmaking {

// The match-end box area, owned by an end screen: one slot triplet per slot view, built at
// init. While shown it re-reads the box manager's list on every box event and level-up, and
// on the end-match reply (success or failure) it re-reads the reply's box fields and fades in.
class GameEndScreenBoxAreaController
    : public Tessaly::Mvc::KController<GameEndScreenBoxAreaModel, GameEndScreenBoxAreaView> {
public:
    // The banner's open-now button (the end screen passes it on to the last-chance offer).
    Core::KEventHandler<> OnBtnOpenNowClickedEvent;

    // The dropped box's ids, IsSlotsFull from the end-match reply, and the box manager's list.
    void RefreshModel();
    // A box reward was received; from the dropped box, the banner goes for good.
    void RewardedBoxClaimed(bool isRewardClaimedFromTheDroppedBox);
    // The slots from the model, then the view (the banner).
    void Refresh();
    // Gives each slot its box again; refreshes the slot views that are shown.
    void RefreshMVCs();

    // Some slot holds the box with that instance id.
    bool AllowGetBoxSlotViewBoxPosition(const std::string& timedBoxItemInstanceId) const;
    // The world position (x, y) of the first slot holding that box; (0, 0) when none does
    // (ask AllowGetBoxSlotViewBoxPosition first).
    Platform::Vec2 GetBoxSlotViewBoxPosition(const std::string& timedBoxItemInstanceId) const;

    const std::vector<std::unique_ptr<GameEndScreenBoxSlotController>>& BoxAreaSlotControllerList() const {
        return _boxAreaSlotControllerList;
    }

protected:
    void OnInit() override;
    void OnDeInit() override;
    void OnShow() override;
    void OnHide() override;
    void OnAddEvents() override;
    void OnRemoveEvents() override;

private:
    void OnBoxesChanged();
    void OnEndMatchRequestAnswered(bool succeeded);
    void OnViewBtnOpenNowClicked(Core::KEventSender sender, const Core::KEventArgs& e);

    std::vector<std::unique_ptr<GameEndScreenBoxSlotController>> _boxAreaSlotControllerList;
    Platform::Subscriptions _subscriptions;
};

}  // namespace Tessaly::Swishvale::Matchmaking
