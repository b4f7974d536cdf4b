#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "framework/core/KBehaviour.h"
#include "framework/core/KViewTemplate.h"
#include "platform/core/Lifetime.h"
#include "platform/core/Subscriptions.h"
#include "store/presentation/seasonpass/StoreMenuSeasonPassData.h"

namespace Tessaly::Platform {
class SceneObject;
}

namespace Tessaly::Swishvale::Store {

class StoreMenuProductPackSeasonPassUI;

// The store's season pass screen: one card per premium season pass product of its record,
// made from the card template under the product container while the season pass manager has
// the player's season record; without one the screen has no card.
//
// How the store shell drives it:
// - AllowShow says whether the screen belongs in the store: the season record is merged
//   (IsSeasonPassInitialized), the player's level reaches the unlock level, the season is
//   Active (not in its claim-only ExtraDuration) and the player is not premium yet. The shell
//   shows the screen with CatalogueData() when it is true and hides it when it turns false
//   (on the season pass manager's state, reset-request and reset events, and when a merged
//   record makes the player premium).
// - Show builds the cards, Refresh rebuilds them (after any purchase), Hide (or DeInit)
//   hides and destroys them. The screen itself listens to nothing while shown.
//
// After a card's own product was bought, the card opens "PurchaseProcessingPopup" to cover the
// wait for the new season record and hands the wait to this screen
// (HoldPurchaseProcessingPopup): the popup closes on the next season-pass merge of any kind
// (updated or reset) and at the latest PROCESSING_POPUP_TIMEOUT seconds after it opened, so a
// failed re-initialisation or a record without premium never leaves the store blocked. The
// wait outlives the cards and a hide of the screen; it ends with the screen's object.
class StoreMenuScreenSeasonPassUI : public Core::Behaviours::KBehaviour<StoreMenuScreenSeasonPassUIData> {
public:
    static const Tessaly::Mvc::KViewTemplate TEMPLATE;  // "StoreMenuScreenSeasonPassUI"
    static constexpr const char* OWNER = "StoreMenuScreenSeasonPassUI";
    // Unscaled seconds after which the processing popup closes without a season record.
    static constexpr float PROCESSING_POPUP_TIMEOUT = 15.0f;

    struct SceneReferences {
        // The card's object template.
        std::string SeasonPassUIPrefab;
        Platform::SceneObject* ProductContainer = nullptr;
    };
    void SetSceneReferences(const SceneReferences& references);

    // Whether the screen belongs in the store now (see above).
    static bool AllowShow();
    // A new record with the catalogue's season pass products.
    static std::shared_ptr<StoreMenuScreenSeasonPassUIData> CatalogueData();

    void Init() { CreateProducts(); }
    void DeInit() { ClearProducts(); }
    // Hides every card, then destroys the container's children.
    void ClearProducts();
    void CreateProducts();

    // The live cards, in list order.
    std::vector<StoreMenuProductPackSeasonPassUI*> Cards() const;

    // Closes "PurchaseProcessingPopup" at the next season-pass merge or after the time-out,
    // whichever comes first. A second call restarts the wait.
    void HoldPurchaseProcessingPopup();
    // True from HoldPurchaseProcessingPopup until the popup was closed for it.
    bool HoldsPurchaseProcessingPopup() const { return _processingTimeout != 0; }

protected:
    void OnShow() override { Init(); }
    void OnRefresh() override;
    void OnHide() override { DeInit(); }

private:
    void ReleasePurchaseProcessingPopup(const char* reason);
    void EndProcessingWait();

    std::string _seasonPassUIPrefab;
    Platform::Weak<Platform::SceneObject> _productContainer;
    std::vector<Platform::Weak<StoreMenuProductPackSeasonPassUI>> _seasonPassUIList;
    // The processing popup's wait: the season pass manager's merges and the time-out's call.
    Platform::Subscriptions _processingSubscriptions;
    std::uint64_t _processingTimeout = 0;
};

}  // namespace Tessaly::Swishvale::Store
