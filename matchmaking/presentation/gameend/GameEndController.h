#pragma once

#include <memory>
#include <string>

#include "framework/core/KController.h"
#include "framework/core/KEventArgs.h"
#include "framework/core/KEventHandler.h"
#include "matchmaking/presentation/gameend/GameEndModel.h"
#include "matchmaking/presentation/gameend/GameEndView.h"
#include "matchmaking/presentation/gameend/blacktop/GameEndScreenBlacktopController.h"
#include "matchmaking/presentation/gameend/hud/GameEndHudController.h"
#include "matchmaking/presentation/gameend/normal/GameEndScreenNormalModeController.h"
#include "platform/core/Lifetime.h"
#include "platform/core/Subscriptions.h"

namespace Tessaly::Swishvale::Application::Managers {
class PopupManager;
struct GameEndMenuChangedEventArgs;
struct NoAdsRewardEndClaimedEventArgs;
struct OnPopupHideEventArgs;
struct OnPopupShowEventArgs;
struct SeasonPassTierRewardClaimSuccessEventArgs;
struct SeasonPassTierSkipSuccessEventArgs;
}  // namespace Tessaly::Swishvale::Application::Managers

namespace Tessaly::Swishvale::Passes {
class SeasonPassMenuController;
}

namespace Tessaly::Swishvale::Store {
class StoreController;
}

namespace Tessaly::Swishvale::Matchmaking {

// The match-end screen: made with the match scene (so the bars can keep the season pass as it
// stood before the match), shown once after the match. It owns the result screen of the match
// type, the bars and the store and season-pass menus over them, follows the match-end menu
// manager, and after a purchase brings back the box information or the last-chance offer.
//
// The result screens, the bars and the menus are made through one private function each;
// the Blacktop result screen is not built yet: it is one skip line and the screen goes on
// without it.
class GameEndController : public Tessaly::Mvc::KController<GameEndModel, GameEndView> {
public:
    GameEndController();
    ~GameEndController() override;

    static constexpr const char* BOX_INFO_POPUP = "BoxInfoPopup";
    static constexpr const char* BOX_REWARD_POPUP = "BoxRewardPopup";
    static constexpr const char* PURCHASE_SUCCESS_POPUP = "PurchaseSuccessPopup";

    // The last-chance offer, when the Box tutorial is over, the player won and a box was dropped.
    void ShowLastChanceUI();
    // The result screen's box area: its open-now button for the won box without a slot.
    void OnBoxAreaBtnOpenNowClicked();
    void OnSeasonPassMenuBtnActivateClicked();
    void OnSeasonPassMenuBtnHideClicked();
    void OnStoreMenuBtnHideClicked();
    void OnNoAdsRewardEndClaimed();
    void OnBoxInstantOpenSucceeded();

    void OnGameEndMenuStateChanged(Core::KEventSender sender,
                                   const Application::Managers::GameEndMenuChangedEventArgs& e);
    void OnPopupShown(Core::KEventSender sender, const Application::Managers::OnPopupShowEventArgs& e);
    void OnPopupHidden(Core::KEventSender sender, const Application::Managers::OnPopupHideEventArgs& e);
    void OnEndMatchRequestSucceeded(Core::KEventSender sender, const Core::KEventArgs& e);

    bool IsGiveBoxRewardSucceded() const { return _isGiveBoxRewardSucceded; }
    bool DidLastBoxInfoPopupOpenedFromDroppedBox() const { return _didLastBoxInfoPopupOpenedFromDroppedBox; }
    const std::string& LastBoxInfoPopupBoxId() const { return _lastBoxInfoPopupBoxId; }
    const std::string& LastBoxInfoPopupBoxInstanceId() const { return _lastBoxInfoPopupBoxInstanceId; }
    // The inner triplets; null when not made (another match type, or no place in the view).
    GameEndScreenNormalModeController* NormalModeResultController() const {
        return _gameEndScreenNormalModeController.get();
    }
    GameEndScreenBlacktopController* BlacktopResultController() const {
        return _gameEndScreenBlacktopController.get();
    }
    GameEndHudController* HudController() const { return _gameEndHudController.get(); }
    Passes::SeasonPassMenuController* SeasonPassMenuController() const {
        return _seasonPassMenuController.get();
    }
    // The match end's own store menu; shown while the match-end menu is Store.
    Store::StoreController* StoreMenuController() const { return _storeMenuController.get(); }

protected:
    void OnInit() override;
    void OnDeInit() override;
    void OnShow() override;
    void OnHide() override;
    void OnAddEvents() override;
    void OnRemoveEvents() override;

private:
    void CreateGameEndScreenNormalModeController();
    void CreateGameEndScreenBlacktopController();
    void CreateGameEndHudController();
    void CreateStoreMenuController();
    void CreateSeasonPassMenuController();
    // Tells the result screen of the match type whether the box just opened was the dropped one.
    void BoxRewardClaimed(bool isDroppedBox);
    void ShowBoxInfoPopupAgain();
    bool IsLost() const;
    void RefreshSeasonPassBarUI();
    // Fills the bar model's season record and its tier as they stand now.
    void TakeSeasonPass(GameEndHudModel& model, bool beforeTheMatch);
    void OnSeasonPassChanged(Core::KEventSender sender, const Core::KEventArgs& e);
    void OnSeasonPassDataReset(Core::KEventSender sender, const Core::KEventArgs& e);
    void OnSeasonPassTierRewardClaimed(
        Core::KEventSender sender, const Application::Managers::SeasonPassTierRewardClaimSuccessEventArgs& e);
    void OnSeasonPassTierSkipped(Core::KEventSender sender,
                                 const Application::Managers::SeasonPassTierSkipSuccessEventArgs& e);
    void OnResultBoxAreaBtnOpenNowClicked(Core::KEventSender sender, const Core::KEventArgs& e);
    void OnResultLastChanceUIShowRequested(Core::KEventSender sender, const Core::KEventArgs& e);
    void OnBoxInstantOpenSucceededEvent(Core::KEventSender sender, const Core::KEventArgs& e);
    void OnNoAdsRewardEndClaimedEvent(Core::KEventSender sender,
                                      const Application::Managers::NoAdsRewardEndClaimedEventArgs& e);

    std::unique_ptr<GameEndScreenNormalModeController> _gameEndScreenNormalModeController;
    std::unique_ptr<GameEndScreenBlacktopController> _gameEndScreenBlacktopController;
    std::unique_ptr<GameEndHudController> _gameEndHudController;
    std::unique_ptr<Passes::SeasonPassMenuController> _seasonPassMenuController;
    std::unique_ptr<Store::StoreController> _storeMenuController;

    bool _didLastBoxInfoPopupOpenedFromDroppedBox = false;
    std::string _lastBoxInfoPopupBoxId;
    std::string _lastBoxInfoPopupBoxInstanceId;
    bool _isGiveBoxRewardSucceded = false;
    // The popup manager OnAddEvents listened to; a shown popup is read from it.
    Platform::Weak<Application::Managers::PopupManager> _popups;
    Platform::Subscriptions _subscriptions;
};

}  // namespace Tessaly::Swishvale::Matchmaking
