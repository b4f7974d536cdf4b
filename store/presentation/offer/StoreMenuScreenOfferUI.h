#pragma once

#include <string>
#include <vector>

#include "framework/core/KBehaviour.h"
#include "framework/core/KEventArgs.h"
#include "framework/core/KViewTemplate.h"
#include "platform/core/Lifetime.h"
#include "platform/core/Subscriptions.h"
#include "store/presentation/offer/StoreMenuOfferData.h"

namespace Tessaly::Platform {
class SceneObject;
}
namespace Tessaly::Swishvale::Application::Managers {
struct GetUserOfferDataRequestSuccessEventArgs;
struct PurchaseSuccessEventArgs;
}  // namespace Tessaly::Swishvale::Application::Managers

namespace Tessaly::Swishvale::Store {

class StoreMenuProductPackStarterOfferUI;
class StoreMenuProductPackSuperDealOfferUI;
class StoreMenuProductPackMegaDealOfferUI;
class StoreMenuProductPackNoAdsOfferUI;
class StoreMenuProductPackDailyOfferUI;
class StoreMenuProductPackChestDealOfferUI;

// The store's offer screen: the player's active offers as cards, one design per presentation,
// then one no-ads card per no-ads product while the player still sees adverts. The cards stand
// in the product container in the order one-time offers (Starter and Daily), permanent offers
// (SuperDeal, MegaDeal, ChestDeal), no-ads products; an offer of any other presentation for its
// kind gets none. Each card's object is named after its offer's configuration Id (a no-ads
// card after its product id).
//
// How the store shell drives it:
// - Show with a new, empty record each time the store opens. Before the offer manager has the
//   player's offers (AllowShow false) the show hides the screen again at once and it listens
//   to nothing; the next show after the offers arrived builds it.
// - Refresh rebuilds the cards from the offer manager (after any purchase, and on the offer
//   manager's offer-state answer: the bought offer is no longer active). A refresh of a hidden
//   screen changes nothing: the cards are built at its next show.
// - Hide (or DeInit) hides and destroys every card and ends its subscriptions.
// While shown the screen rebuilds itself when the player's offers arrive and after a purchase
// of a no-ads product (the no-ads cards go).
class StoreMenuScreenOfferUI : public Core::Behaviours::KBehaviour<StoreMenuScreenOfferUIData> {
public:
    static const Tessaly::Mvc::KViewTemplate TEMPLATE;  // "StoreMenuScreenOfferUI"
    static constexpr const char* OWNER = "StoreMenuScreenOfferUI";

    struct SceneReferences {
        // The six cards' object templates.
        std::string StarterOfferUIPrefab;
        std::string SuperDealOfferUIPrefab;
        std::string MegaDealOfferUIPrefab;
        std::string NoAdsOfferUIPrefab;
        std::string DailyOfferUIPrefab;
        std::string ChestDealOfferUIPrefab;
        Platform::SceneObject* ProductContainer = nullptr;
    };
    void SetSceneReferences(const SceneReferences& references);

    // Whether the screen has anything to show: the offer manager has loaded the player's offers.
    static bool AllowShow();

    void Init() { CreateProducts(); }
    void DeInit() { ClearProducts(); }
    // Hides every card, then destroys the container's children.
    void ClearProducts();
    // The cards for the offer manager's active offers and the no-ads products; hides the
    // screen instead while the offers are not loaded.
    void CreateProducts();

    // The live cards of each kind, in the order they were made.
    std::vector<StoreMenuProductPackStarterOfferUI*> StarterOfferUIList() const {
        return Live(_starterOfferUIList);
    }
    std::vector<StoreMenuProductPackSuperDealOfferUI*> SuperDealOfferUIList() const {
        return Live(_superDealOfferUIList);
    }
    std::vector<StoreMenuProductPackMegaDealOfferUI*> MegaDealOfferUIList() const {
        return Live(_megaDealOfferUIList);
    }
    std::vector<StoreMenuProductPackNoAdsOfferUI*> NoAdsOfferUIList() const {
        return Live(_noAdsOfferUIList);
    }
    std::vector<StoreMenuProductPackDailyOfferUI*> DailyOfferUIList() const {
        return Live(_dailyOfferUIList);
    }
    std::vector<StoreMenuProductPackChestDealOfferUI*> ChestDealOfferUIList() const {
        return Live(_chestDealOfferUIList);
    }

protected:
    void OnShow() override;
    void OnRefresh() override;
    void OnHide() override;

private:
    template <typename TCard>
    static std::vector<TCard*> Live(const std::vector<Platform::Weak<TCard>>& list) {
        std::vector<TCard*> live;
        for (const Platform::Weak<TCard>& card : list)
            if (TCard* each = card.Get()) live.push_back(each);
        return live;
    }
    template <typename TCard, typename TRecord>
    void CreateCard(const std::string& prefab, const std::string& name, std::shared_ptr<TRecord> record,
                    std::vector<Platform::Weak<TCard>>& list);
    void Rebuild();

    void OnGetUserOfferDataRequestSuccess(
        Core::KEventSender sender, const Application::Managers::GetUserOfferDataRequestSuccessEventArgs& e);
    void OnPurchaseSuccess(Core::KEventSender sender,
                           const Application::Managers::PurchaseSuccessEventArgs& e);

    std::string _starterOfferUIPrefab;
    std::string _superDealOfferUIPrefab;
    std::string _megaDealOfferUIPrefab;
    std::string _noAdsOfferUIPrefab;
    std::string _dailyOfferUIPrefab;
    std::string _chestDealOfferUIPrefab;
    Platform::Weak<Platform::SceneObject> _productContainer;
    std::vector<Platform::Weak<StoreMenuProductPackStarterOfferUI>> _starterOfferUIList;
    std::vector<Platform::Weak<StoreMenuProductPackSuperDealOfferUI>> _superDealOfferUIList;
    std::vector<Platform::Weak<StoreMenuProductPackMegaDealOfferUI>> _megaDealOfferUIList;
    std::vector<Platform::Weak<StoreMenuProductPackNoAdsOfferUI>> _noAdsOfferUIList;
    std::vector<Platform::Weak<StoreMenuProductPackDailyOfferUI>> _dailyOfferUIList;
    std::vector<Platform::Weak<StoreMenuProductPackChestDealOfferUI>> _chestDealOfferUIList;
    // From the show to the hide.
    Platform::Subscriptions _subscriptions;
};

}  // namespace Tessaly::Swishvale::Store
