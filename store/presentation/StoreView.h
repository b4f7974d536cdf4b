#pragma once

#include "common/StoreProductType.h"
#include "framework/core/KEventArgs.h"
#include "framework/core/KEventHandler.h"
#include "framework/core/KView.h"
#include "framework/core/KViewTemplate.h"
#include "platform/core/Lifetime.h"
#include "platform/core/Subscriptions.h"
#include "store/presentation/StoreModel.h"

namespace Tessaly::Platform {
class HorizontalLayoutGroup;
class RectTransform;
class SceneObject;
}  // namespace Tessaly::Platform
namespace Tessaly::UI::Controls {
class KButton;
}
namespace Tessaly::Swishvale::Components::UI {
class KScrollRect;
}
namespace Tessaly::Swishvale::Application::Managers {
struct PurchaseSuccessEventArgs;
struct RequestUpdateOfferStateCallbackEventArgs;
}  // namespace Tessaly::Swishvale::Application::Managers

namespace Tessaly::Swishvale::Store {

class StoreMenuScreenBoxUI;
class StoreMenuScreenCharacterCardPackUI;
class StoreMenuScreenGemUI;
class StoreMenuScreenGoldUI;
class StoreMenuScreenOfferUI;
class StoreMenuScreenSeasonPassUI;

// The store menu "StoreView": one horizontally scrolling row of the product screens, left to
// right season pass, offers, card packs, boxes, gems, gold, and the hide button the match
// end's store shows.
//
// What the view asks of a screen is what every KBehaviour<TData> screen already has: a new
// data record before each show (SetData, then Show), Refresh while it is visible (a screen
// decides whether it rebuilds), Hide (its cards go), and Visible. Hidden screens are left out
// of the row's layout (their objects are inactive) and are never refreshed or scrolled to.
// The offer screen hides itself until the offer manager has the player's offers; the season
// pass screen is shown only under AllowShowSeasonPassScreen.
//
//   Show: every screen decided and shown with fresh catalogue lists (InitUIs); the hide
//         container active only in scene "04-Game"; then it listens to purchases, offer-state
//         answers, season pass data and the hide button.
//   Hide: the row's object at local (1, 1, 1), then every screen hidden.
class StoreView : public Tessaly::Mvc::KView<StoreModel> {
public:
    static const Tessaly::Mvc::KViewTemplate TEMPLATE;  // "StoreView"

    // The scroll to a screen.
    static constexpr float SNAP_DURATION = 1.0f;

    // Raised (sender the view, empty arguments) on a click of the hide button.
    Core::KEventHandler<> OnBtnHideClickedEvent;

    struct SceneReferences {
        Platform::SceneObject* CntStoreScreenContent = nullptr;
        StoreMenuScreenSeasonPassUI* SeasonPassScreenUI = nullptr;
        StoreMenuScreenOfferUI* OfferScreenUI = nullptr;
        StoreMenuScreenCharacterCardPackUI* CharacterCardPackScreenUI = nullptr;
        StoreMenuScreenBoxUI* BoxScreenUI = nullptr;
        StoreMenuScreenGemUI* GemScreenUI = nullptr;
        StoreMenuScreenGoldUI* GoldScreenUI = nullptr;
        Platform::HorizontalLayoutGroup* LayoutGroup = nullptr;
        Components::UI::KScrollRect* ScrollRect = nullptr;
        Platform::SceneObject* GoHideContainer = nullptr;
        Tessaly::UI::Controls::KButton* BtnHide = nullptr;
    };
    void SetSceneReferences(const SceneReferences& references);

    StoreMenuScreenSeasonPassUI* SeasonPassScreenUI() const { return _seasonPassScreenUI.Get(); }
    StoreMenuScreenOfferUI* OfferScreenUI() const { return _offerScreenUI.Get(); }
    StoreMenuScreenCharacterCardPackUI* CharacterCardPackScreenUI() const {
        return _characterCardPackScreenUI.Get();
    }
    StoreMenuScreenBoxUI* BoxScreenUI() const { return _boxScreenUI.Get(); }
    StoreMenuScreenGemUI* GemScreenUI() const { return _gemScreenUI.Get(); }
    StoreMenuScreenGoldUI* GoldScreenUI() const { return _goldScreenUI.Get(); }
    Platform::HorizontalLayoutGroup* LayoutGroup() const { return _layoutGroup.Get(); }
    Components::UI::KScrollRect* ScrollRect() const { return _scrollRect.Get(); }
    Platform::SceneObject* HideContainer() const { return _goHideContainer.Get(); }

    // The season pass screen's rule: the manager initialised, the player at its unlock level,
    // a season record that is Active, and no premium pass.
    static bool AllowShowSeasonPassScreen();
    // Hides the season pass screen when its rule fails; else refreshes it when visible, or
    // shows it with the season pass products.
    void RefreshSeasonPassScreen();
    // Scrolls the row in 1 s (in-out exponential) so that the screen of `type` sits the row's
    // left plus right padding from the view's edge. A hidden screen is not scrolled to (logged).
    void SnapToScreenUI(StoreProductType type);

protected:
    void OnShow() override;
    void OnRefresh() override;
    void OnHide() override;
    void OnAddEvents() override;
    void OnRemoveEvents() override;

private:
    void InitUIs();
    void InitHide();
    void InitSeasonPassScreen();
    void InitCharacterCardPackScreen();
    void DeInit();
    void RebuildLayout();
    Platform::RectTransform* ScreenRect(StoreProductType type) const;
    void OnPurchaseSuccess(Core::KEventSender sender,
                           const Application::Managers::PurchaseSuccessEventArgs& e);
    void OnRequestUpdateOfferStateCallback(
        Core::KEventSender sender, const Application::Managers::RequestUpdateOfferStateCallbackEventArgs& e);
    void OnSeasonPassDataUpdated(Core::KEventSender sender, const Core::KEventArgs& e);
    void OnBtnHideClicked();

    Platform::Weak<Platform::SceneObject> _cntStoreScreenContent;
    Platform::Weak<StoreMenuScreenSeasonPassUI> _seasonPassScreenUI;
    Platform::Weak<StoreMenuScreenOfferUI> _offerScreenUI;
    Platform::Weak<StoreMenuScreenCharacterCardPackUI> _characterCardPackScreenUI;
    Platform::Weak<StoreMenuScreenBoxUI> _boxScreenUI;
    Platform::Weak<StoreMenuScreenGemUI> _gemScreenUI;
    Platform::Weak<StoreMenuScreenGoldUI> _goldScreenUI;
    Platform::Weak<Platform::HorizontalLayoutGroup> _layoutGroup;
    Platform::Weak<Components::UI::KScrollRect> _scrollRect;
    Platform::Weak<Platform::SceneObject> _goHideContainer;
    Platform::Weak<Tessaly::UI::Controls::KButton> _btnHide;
    Platform::Subscriptions _subscriptions;
};

}  // namespace Tessaly::Swishvale::Store
