/*
 * Gives the offer popup tests a launched store with the five popups in place, and the helpers to
 * sell an offer and open its popup. A test first sells a product, then builds an offer record with
 * the same id, and opens the popup with that record wrapped in the popup's own data type. The two
 * ids must match, because the price and the items come from the product while the name and the
 * multiplier come from the offer.
 */
#pragma once

#include <map>
#include <memory>
#include <string>
#include <type_traits>

#include "backend/data/PlayFabDataStore.h"
#include "backend/products/ProductItemType.h"
#include "boxes/application/data/BoxConfigDataRepository.h"
#include "lobby/application/PlayerProfileManager.h"
#include "lobby/application/data/PlayerProfileDataRepository.h"
#include "platform/scene/SceneObject.h"
#include "platform/widgets/Text.h"
#include "store/StoreTestSupport.h"
#include "store/presentation/offer/OfferPopup.h"
#include "ui/mvc/MvcFactory.h"
#include "ui/popups/PopupFrame.h"

namespace Tessaly::Swishvale::Testing {

// The purchase fixture's launched managers with the five offer popups in its popup container
// and offers sold as the catalogue lists them: each offer a product of the offer section.
class OfferPopupTest : public PurchaseTest {
protected:
    void SetUp() override {
        PurchaseTest::SetUp();
        Sell(Backend::PlayFabDataStore::BoxProducts, "store_box", "StoreEpicBox", "GM", 400,
             Backend::ProductItemType::Box);
        Launch();
        // The container is reached through the success popup, so this has to follow Launch.
        container = successPopup->Object().Parent();
        auto& factory = Mvc::MvcFactory::Instance();
        daily = factory.PlaceView<Store::DailyOfferPopup>(*container);
        starter = factory.PlaceView<Store::StarterOfferPopup>(*container);
        superDeal = factory.PlaceView<Store::SuperDealOfferPopup>(*container);
        megaDeal = factory.PlaceView<Store::MegaDealOfferPopup>(*container);
        chestDeal = factory.PlaceView<Store::ChestDealOfferPopup>(*container);
        // The five views are already in the container when the popup manager receives it and is
        // initialised.
        Popups().SetContainer({&container->GetTransform()});
        Popups().Init();
    }

    // An offer product of the offer section: "RM", its localized price in `currency`.
    static Backend::OfferStoreProductData& SellOffer(const char* id, const char* localizedPrice,
                                                     const char* currency,
                                                     Backend::OfferStoreProductData::ItemList items,
                                                     std::map<std::string, int> vcItems = {}) {
        // The numeric price is 199 for every offer, whatever the localized price says. A test that
        // needs another one sets it through the returned reference.
        auto& offer = Sell(Backend::PlayFabDataStore::OfferProducts, "store_offer", id, "RM", 199,
                           Backend::ProductItemType::Offer);
        offer.LocalizedPrice = localizedPrice;
        offer.ISOCurrencyCode = currency;
        offer.Items = std::move(items);
        offer.VCItems = std::move(vcItems);
        return offer;
    }

    template <typename TOffer>
    static TOffer Offer(const char* id, const char* name, int multiplier, Data::OfferAssetType asset) {
        TOffer offer;
        offer.OfferState = Data::OfferState::Initialized;
        offer.Config.Id = id;
        offer.Config.Name = name;
        offer.Config.AssetType = asset;
        offer.Config.SaleMultiplierValue = multiplier;
        offer.Config.State = true;
        return offer;
    }

    // The popup's record holding the offer.
    template <typename TData, typename TOffer>
    static std::shared_ptr<TData> DataOf(TOffer offer) {
        auto data = std::make_shared<TData>();
        // The data types name their offer member after the kind of offer. The branch not taken is
        // discarded at compile time, so a data type needs only the member that fits its offer.
        if constexpr (std::is_same_v<TOffer, Data::OneTimeOfferData>)
            data->OneTimeOfferData = std::move(offer);
        else
            data->PermanentOfferData = std::move(offer);
        return data;
    }

    // TData has to be named by the caller, while TOffer is deduced from the offer passed in.
    template <typename TData, typename TOffer>
    void Open(const char* popup, TOffer offer) {
        Popups().Show(Application::Managers::PopupManager::CreatePopupConfigData(
            popup, DataOf<TData>(std::move(offer)), true));
        // Runs one frame past the show animation, so the expectations meet a popup that has
        // finished opening.
        Run(Tessaly::UI::PopupFrame::SHOW_LENGTH + FRAME);
    }

    // The shipped store box's configuration, to change for one test.
    static Data::DefaultBoxConfigData& StoreBox(const char* id) {
        // The reference leads into the live configuration, so a change must be made before the
        // popup that reads it opens. An unknown id throws instead of returning a box the test did
        // not ask for.
        auto* config = App::ConfigRepositoryContainer::Instance().Get<App::ConfigRepositorySlot::BoxConfig>();
        for (auto& box : config->DataCollection()->DefaultBoxConfigDataList)
            if (box.Id == id) return box;
        throw std::logic_error(std::string("no shipped box ") + id);
    }

    static std::string TextOf(const Platform::Text* text) {
        return text != nullptr ? text->GetText() : "<none>";
    }
    // A hidden parent hides the object too, and a null object counts as hidden.
    static bool Shown(const Platform::SceneObject* object) {
        return object != nullptr && object->ActiveInHierarchy();
    }

    Platform::SceneObject* container = nullptr;
    Store::DailyOfferPopup* daily = nullptr;
    Store::StarterOfferPopup* starter = nullptr;
    Store::SuperDealOfferPopup* superDeal = nullptr;
    Store::MegaDealOfferPopup* megaDeal = nullptr;
    Store::ChestDealOfferPopup* chestDeal = nullptr;
};

}  // namespace Tessaly::Swishvale::Testing
