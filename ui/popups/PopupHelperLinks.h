#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "framework/core/KObject.h"
#include "store/application/data/OfferConfigData.h"

namespace Tessaly::Swishvale::Data {
struct OfferData;
}

namespace Tessaly::Swishvale::Application::Helpers {

// A catalogue pack of gold or gems as the not-enough popups weigh it: what it grants, and
// the catalogue's own product record (GoldStoreProductData, GemStoreProductData), handed to
// the popup untouched.
struct NotEnoughCurrencyPack {
    int Amount = 0;
    Core::Behaviours::KObject Product;
};

// An offer of the offer manager as the not-enough popups weigh it: the offer record and its
// own configuration, and of its product what it grants per currency code ("GO", "GM") and
// its price.
struct NotEnoughCurrencyOffer {
    std::shared_ptr<const Data::OfferData> Offer;
    std::shared_ptr<const Data::OfferConfigData> Config;
    std::map<std::string, int> VCItems;
    int Price = 0;
};

// What PopupHelper reads of subsystems that are not built yet, plugged in by their owners:
// the currency manager's balances, the catalogue's packs (PlayFabDataStore) and the offer
// manager's offers. While a link is empty, the operation that needs it logs one info line
// naming what is missing and goes on without it (the not-enough popups are then not shown;
// the offer choice finds no offer).
class PopupHelperLinks {
public:
    PopupHelperLinks() = delete;

    // `Value` of the currency manager's `Gem` or `Coin`.
    using BalanceSource = std::function<int()>;
    // GetGemProductDataList / GetGoldProductDataList: the packs, by amount, small to large.
    using PackSource = std::function<std::vector<NotEnoughCurrencyPack>()>;
    // The offers of the offer manager's module of that type, in the module's order.
    using OfferSource = std::function<std::vector<NotEnoughCurrencyOffer>(Data::OfferType)>;

    static void SetGemBalanceSource(BalanceSource source);
    static void SetCoinBalanceSource(BalanceSource source);
    static void SetGemPackSource(PackSource source);
    static void SetGoldPackSource(PackSource source);
    static void SetOfferSource(OfferSource source);

    static const BalanceSource& GemBalance();
    static const BalanceSource& CoinBalance();
    static const PackSource& GemPacks();
    static const PackSource& GoldPacks();
    static const OfferSource& Offers();

    // Every link empty (tests).
    static void Reset();
};

}  // namespace Tessaly::Swishvale::Application::Helpers
