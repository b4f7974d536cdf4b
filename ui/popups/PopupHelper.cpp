#include "ui/popups/PopupHelper.h"

#include <algorithm>
#include <optional>
#include <string>
#include <tuple>
#include <vector>

#include "app/AppManagerContainer.h"
#include "common/CurrencyCode.h"
#include "platform/core/Log.h"
#include "ui/popups/ErrorPopupData.h"
#include "ui/popups/NotEnoughCoinPopupData.h"
#include "ui/popups/NotEnoughGemPopupData.h"
#include "ui/popups/PopupHelperLinks.h"
#include "ui/popups/PopupManager.h"

namespace Tessaly::Swishvale::Application::Helpers {
namespace {

using Managers::PopupManager;
using Offer = NotEnoughCurrencyOffer;

PopupManager* Manager(const char* operation) {
    App::AppManagerContainer* managers = App::AppManagerContainer::Instance();
    PopupManager* manager = managers != nullptr ? managers->Popup() : nullptr;
    if (manager == nullptr)
        Platform::Log::Info("PopupHelper: {0}: PopupManager is missing, skipped", operation);
    return manager;
}

// The first pack that grants at least the missing amount, else the largest; none without packs.
Core::Behaviours::KObject ChoosePack(std::vector<NotEnoughCurrencyPack> packs, int missingAmount) {
    if (packs.empty()) return {};
    std::stable_sort(
        packs.begin(), packs.end(),
        [](const NotEnoughCurrencyPack& a, const NotEnoughCurrencyPack& b) { return a.Amount < b.Amount; });
    for (const NotEnoughCurrencyPack& pack : packs)
        if (pack.Amount >= missingAmount) return pack.Product;
    return packs.back().Product;
}

std::optional<int> Grant(const Offer& offer, const std::string& currencyType) {
    auto it = offer.VCItems.find(currencyType);
    if (it == offer.VCItems.end()) return std::nullopt;
    return it->second;
}

// The module's offers that are switched on and grant the currency at all.
std::vector<Offer> Candidates(Data::OfferType type, const std::string& currencyType) {
    std::vector<Offer> candidates;
    for (Offer& offer : PopupHelperLinks::Offers()(type)) {
        if (!offer.Offer || !offer.Config || !offer.Config->State) continue;
        if (!Grant(offer, currencyType)) continue;
        candidates.push_back(std::move(offer));
    }
    return candidates;
}

const Offer* FirstCovering(const std::vector<Offer>& candidates, int missingAmount,
                           const std::string& currencyType) {
    for (const Offer& offer : candidates)
        if (*Grant(offer, currencyType) >= missingAmount) return &offer;
    return nullptr;
}

PopupHelper::OfferAndConfig Pair(const Offer* offer) {
    if (offer == nullptr) return {};
    return {offer->Offer, offer->Config};
}

// The shortfall in one currency and the pack for it; nothing (one line logged) while a link is empty.
struct Shortfall {
    int missing = 0;
    Core::Behaviours::KObject pack;
};
std::optional<Shortfall> ReadShortfall(const char* operation, int price,
                                       const PopupHelperLinks::BalanceSource& balance,
                                       const PopupHelperLinks::PackSource& packs) {
    std::string absent;
    if (!balance) absent = "CurrencyManager";
    if (!packs) absent += std::string(absent.empty() ? "" : " and ") + "PlayFabDataStore";
    if (!absent.empty()) {
        Platform::Log::Info("PopupHelper: {0}: {1} not built, popup skipped", operation, absent);
        return std::nullopt;
    }
    Shortfall shortfall;
    shortfall.missing = price - balance();
    shortfall.pack = ChoosePack(packs(), shortfall.missing);
    return shortfall;
}

}  // namespace

void PopupHelper::ShowErrorPopup(int errorCode) {
    PopupManager* manager = Manager("ShowErrorPopup");
    if (manager == nullptr) return;
    manager->HideAll();
    auto data = std::make_shared<Common::Presentation::ErrorPopupData>();
    data->ErrorCode = std::to_string(errorCode);
    manager->Show(PopupManager::CreatePopupConfigData(ERROR_POPUP, data, false));
}

void PopupHelper::ShowNotEnoughGemPopup(int price) {
    PopupManager* manager = Manager("ShowNotEnoughGemPopup");
    if (manager == nullptr) return;
    manager->HideAll();
    std::optional<Shortfall> shortfall = ReadShortfall(
        "ShowNotEnoughGemPopup", price, PopupHelperLinks::GemBalance(), PopupHelperLinks::GemPacks());
    if (!shortfall) return;
    auto data = std::make_shared<Common::Presentation::NotEnoughGemPopupData>();
    data->GemProductData = shortfall->pack;
    std::tie(data->OfferData, data->OfferConfigData) =
        GetOfferAndConfigDataForNotEnoughCurrency(shortfall->missing, std::string(Common::CurrencyCode::GM));
    manager->Show(PopupManager::CreatePopupConfigData(NOT_ENOUGH_GEM_POPUP, data, false));
}

void PopupHelper::ShowNotEnoughCoinPopup(int price, bool allowShowWatchAdPlayNormalMode) {
    PopupManager* manager = Manager("ShowNotEnoughCoinPopup");
    if (manager == nullptr) return;
    manager->HideAll();
    std::optional<Shortfall> shortfall = ReadShortfall(
        "ShowNotEnoughCoinPopup", price, PopupHelperLinks::CoinBalance(), PopupHelperLinks::GoldPacks());
    if (!shortfall) return;
    auto data = std::make_shared<Common::Presentation::NotEnoughCoinPopupData>();
    data->MissingGoldAmount = shortfall->missing;
    data->GoldProductData = shortfall->pack;
    data->AllowShowWatchAdPlayNormalMode = allowShowWatchAdPlayNormalMode;
    std::tie(data->OfferData, data->OfferConfigData) =
        GetOfferAndConfigDataForNotEnoughCurrency(shortfall->missing, std::string(Common::CurrencyCode::GO));
    manager->Show(PopupManager::CreatePopupConfigData(NOT_ENOUGH_COIN_POPUP, data, false));
}

void PopupHelper::ShowOrAddToQueue(std::shared_ptr<UI::KPopupConfigData> configData) {
    PopupManager* manager = Manager("ShowOrAddToQueue");
    if (manager == nullptr) return;
    if (manager->IsPopupOpen())
        manager->AddPopupToQueue(std::move(configData), false);
    else
        manager->Show(configData);
}

void PopupHelper::ShowForced(std::shared_ptr<UI::KPopupConfigData> configData) {
    PopupManager* manager = Manager("ShowForced");
    if (manager == nullptr) return;
    if (manager->IsPopupOpen()) manager->HideAll();
    manager->Show(configData);
}

PopupHelper::OfferAndConfig PopupHelper::GetOfferAndConfigDataForNotEnoughCurrency(
    int missingCurrencyAmount, const std::string& currencyType) {
    if (!PopupHelperLinks::Offers()) {
        Platform::Log::Info(
            "PopupHelper: GetOfferAndConfigDataForNotEnoughCurrency: OfferManager not built, no offer");
        return {};
    }
    const std::vector<Offer> oneTime = Candidates(Data::OfferType::OneTime, currencyType);
    const std::vector<Offer> permanent = Candidates(Data::OfferType::Permanent, currencyType);

    const Offer* coveringOneTime = FirstCovering(oneTime, missingCurrencyAmount, currencyType);
    const Offer* coveringPermanent = FirstCovering(permanent, missingCurrencyAmount, currencyType);
    if (coveringOneTime != nullptr && coveringPermanent != nullptr)
        return Pair(coveringPermanent->Price < coveringOneTime->Price ? coveringPermanent : coveringOneTime);
    if (coveringOneTime != nullptr) return Pair(coveringOneTime);
    if (coveringPermanent != nullptr) return Pair(coveringPermanent);

    // Nothing covers the shortfall: the larger of the last grants.
    if (!oneTime.empty() && !permanent.empty()) {
        const Offer& lastOneTime = oneTime.back();
        const Offer& lastPermanent = permanent.back();
        return Pair(*Grant(lastPermanent, currencyType) > *Grant(lastOneTime, currencyType) ? &lastPermanent
                                                                                            : &lastOneTime);
    }
    if (!oneTime.empty()) return Pair(&oneTime.back());
    if (!permanent.empty()) return Pair(&permanent.back());
    return {};
}

}  // namespace Tessaly::Swishvale::Application::Helpers
