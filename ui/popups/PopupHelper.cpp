/*
 * Turns a feature's call into a popup request and hands it to the popup manager, which is looked
 * up afresh on each call. The error and not-enough popups clear the screen first and then show.
 * The box and card-pack popups build their request in one shared function and differ only in going
 * through ShowOrAddToQueue or ShowForced. For a currency shortfall, price minus balance drives two
 * independent picks, a pack from the store lists and an offer from the popup manager's sources,
 * and both travel in the same popup data.
 */
#include "ui/popups/PopupHelper.h"

#include <optional>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

#include "app/AppManagerContainer.h"
#include "app/Need.h"
#include "backend/data/PlayFabDataStore.h"
#include "boxes/application/data/BoxRewardData.h"
#include "characters/application/data/CharacterCardPackPopupData.h"
#include "common/CurrencyCode.h"
#include "framework/core/KMissing.h"
#include "lobby/application/CurrencyManager.h"
#include "ui/popups/ErrorPopupData.h"
#include "ui/popups/IPopupHelperSources.h"
#include "ui/popups/NotEnoughCoinPopupData.h"
#include "ui/popups/NotEnoughGemPopupData.h"
#include "ui/popups/PopupManager.h"

namespace Tessaly::Swishvale::Application::Helpers {
namespace {

using Managers::PopupManager;
using Offer = Data::NotEnoughCurrencyOffer;

// The offer manager's offers, through the popup manager; nullptr while they are not plugged
// in (the offer manager is not built yet).
const IPopupHelperSources* Sources() {
    // Null covers two cases: no popup manager in the container, or a manager whose weak link to
    // the sources is empty or dead. The pointer is fetched for each call and not kept.
    PopupManager* manager = App::AppManagerContainer::Find<App::AppManagerSlot::Popup>();
    return manager != nullptr ? manager->HelperSources() : nullptr;
}

PopupManager* Manager(const char* operation) {
    PopupManager* manager = App::Need<App::AppManagerSlot::Popup>("PopupHelper", operation);
    return manager;
}

// The first pack (by amount, small to large) that grants at least the missing amount, else
// the largest; none without packs.
template <typename TPack>
std::optional<TPack> ChoosePack(const std::vector<TPack>& packs, int missingAmount) {
    // Guards the back() call below, which is undefined on an empty vector.
    if (packs.empty()) return std::nullopt;
    // Relies on the list arriving in ascending order, since nothing is sorted here. With amounts
    // 100, 500 and 1200, a shortfall of 300 picks 500, and 2000 falls through to 1200.
    for (const TPack& pack : packs)
        if (pack.Amount >= missingAmount) return pack;
    return packs.back();
}

// The module's offers that are switched on and grant the currency at all.
std::vector<Offer> Candidates(const IPopupHelperSources& sources, Data::OfferType type,
                              const std::string& currencyType) {
    std::vector<Offer> candidates;
    for (Offer& offer : sources.Offers(type)) {
        // Pair copies both pointers into the result, so an entry lacking either is dropped here;
        // this keeps the "both or neither" promise of OfferAndConfig.
        if (!offer.Offer || !offer.Config || !offer.Config->State) continue;
        // Everything that later dereferences Grant for this currency depends on this filter and
        // does not test again.
        if (!offer.OfferProductData.Grant(currencyType)) continue;
        candidates.push_back(std::move(offer));
    }
    return candidates;
}

// The result points into `candidates`, so that vector must outlive it and stay unmodified. The
// match is the first in list order, not the smallest grant that would do.
const Offer* FirstCovering(const std::vector<Offer>& candidates, int missingAmount,
                           const std::string& currencyType) {
    for (const Offer& offer : candidates)
        if (*offer.OfferProductData.Grant(currencyType) >= missingAmount) return &offer;
    return nullptr;
}

PopupHelper::OfferAndConfig Pair(const Offer* offer) {
    // Two null pointers stand for "no offer". Otherwise the shared pointers are copied, so the
    // result stays valid after the candidate vectors are gone.
    if (offer == nullptr) return {};
    return {offer->Offer, offer->Config};
}

// Price minus the balance; nothing (one skip line) while the currency manager is missing.
std::optional<int> Shortfall(const char* operation, int price, bool gems) {
    Managers::CurrencyManager* currency = App::Need<App::AppManagerSlot::Currency>("PopupHelper", operation);
    if (currency == nullptr) return std::nullopt;
    // Price 500 with a balance of 320 gives 180. The result is not clamped: a balance of 600 gives
    // -100, which the first pack with a non-negative amount already covers.
    return price - (gems ? currency->Gem().Value : currency->Coin().Value);
}

}  // namespace

void PopupHelper::ShowErrorPopup(int errorCode) {
    PopupManager* manager = Manager("ShowErrorPopup");
    if (manager == nullptr) return;
    // Show refuses a popup whose name is already open, so an earlier error popup has to hide
    // before the new code can appear. During an advert HideAll leaves popups open, and that
    // refusal can still happen.
    manager->HideAll();
    auto data = std::make_shared<Common::Presentation::ErrorPopupData>();
    data->ErrorCode = std::to_string(errorCode);
    manager->Show(PopupManager::CreatePopupConfigData(ERROR_POPUP, data, false));
}

void PopupHelper::ShowNotEnoughGemPopup(int price) {
    PopupManager* manager = Manager("ShowNotEnoughGemPopup");
    if (manager == nullptr) return;
    manager->HideAll();
    // Read after HideAll, whose listeners run synchronously, so the balance includes whatever they
    // changed. Without a currency manager the call ends here, with the hiding already done.
    std::optional<int> missing = Shortfall("ShowNotEnoughGemPopup", price, true);
    if (!missing) return;
    auto data = std::make_shared<Common::Presentation::NotEnoughGemPopupData>();
    data->GemProductData = ChoosePack(Backend::PlayFabDataStore::GetGemProductDataList(), *missing);
    // Assigns both halves of the pair at once. When no offer qualifies both become null, and the
    // popup is still shown with its pack alone.
    std::tie(data->OfferData, data->OfferConfigData) =
        GetOfferAndConfigDataForNotEnoughCurrency(*missing, std::string(Common::CurrencyCode::GM));
    manager->Show(PopupManager::CreatePopupConfigData(NOT_ENOUGH_GEM_POPUP, data, false));
}

void PopupHelper::ShowNotEnoughCoinPopup(int price, bool allowShowWatchAdPlayNormalMode) {
    PopupManager* manager = Manager("ShowNotEnoughCoinPopup");
    if (manager == nullptr) return;
    manager->HideAll();
    std::optional<int> missing = Shortfall("ShowNotEnoughCoinPopup", price, false);
    if (!missing) return;
    auto data = std::make_shared<Common::Presentation::NotEnoughCoinPopupData>();
    // The shortfall is stored as computed, so it can be zero or negative when the coins already
    // suffice.
    data->MissingGoldAmount = *missing;
    data->GoldProductData = ChoosePack(Backend::PlayFabDataStore::GetGoldProductDataList(), *missing);
    data->AllowShowWatchAdPlayNormalMode = allowShowWatchAdPlayNormalMode;
    std::tie(data->OfferData, data->OfferConfigData) =
        GetOfferAndConfigDataForNotEnoughCurrency(*missing, std::string(Common::CurrencyCode::GO));
    manager->Show(PopupManager::CreatePopupConfigData(NOT_ENOUGH_COIN_POPUP, data, false));
}

void PopupHelper::ShowOrAddToQueue(std::shared_ptr<UI::KPopupConfigData> configData) {
    PopupManager* manager = Manager("ShowOrAddToQueue");
    if (manager == nullptr) return;
    // Counts live popups of any name, not just the requested one. The `false` puts the request at
    // the tail, behind those already waiting.
    if (manager->IsPopupOpen())
        manager->AddPopupToQueue(std::move(configData), false);
    else
        manager->Show(configData);
}

void PopupHelper::ShowForced(std::shared_ptr<UI::KPopupConfigData> configData) {
    PopupManager* manager = Manager("ShowForced");
    if (manager == nullptr) return;
    // With nothing open HideAll is skipped, so waiting requests stay queued and no hide-all event
    // is raised. With something open, the queue is emptied too.
    if (manager->IsPopupOpen()) manager->HideAll();
    manager->Show(configData);
}

namespace {

// Each call makes a new request object. The queue rejects only the identical object, so two calls
// with equal boxes queue two popups.
std::shared_ptr<UI::KPopupConfigData> BoxRewardPopupRequest(
    const std::vector<Data::BoxRewardPopupDataContent>& contents) {
    auto data = std::make_shared<Data::BoxRewardPopupData>();
    data->BoxRewardPopupDataContent = contents;
    return PopupManager::CreatePopupConfigData(PopupHelper::BOX_REWARD_POPUP, data, true);
}

}  // namespace

void PopupHelper::ShowBoxRewardPopup(const std::vector<Data::BoxRewardPopupDataContent>& contents) {
    ShowOrAddToQueue(BoxRewardPopupRequest(contents));
}

void PopupHelper::ShowBoxRewardPopupForced(const std::vector<Data::BoxRewardPopupDataContent>& contents) {
    ShowForced(BoxRewardPopupRequest(contents));
}

namespace {

// Sets only the rarity in the pack configuration; its other fields keep their defaults.
std::shared_ptr<UI::KPopupConfigData> CharacterCardPackPopupRequest(
    const Data::CharacterCardPackRewardContent& content, Common::CharacterCardPackRarity rarity) {
    auto data = std::make_shared<Data::CharacterCardPackPopupData>();
    data->CharacterCardPackRewardContent = content;
    data->CharacterCardPackConfigData.Rarity = rarity;
    return PopupManager::CreatePopupConfigData(PopupHelper::CHARACTER_CARD_PACK_POPUP, data, true);
}

}  // namespace

void PopupHelper::ShowCharacterCardPackPopup(const Data::CharacterCardPackRewardContent& content,
                                             Common::CharacterCardPackRarity rarity) {
    ShowOrAddToQueue(CharacterCardPackPopupRequest(content, rarity));
}

void PopupHelper::ShowCharacterCardPackPopupForced(const Data::CharacterCardPackRewardContent& content,
                                                   Common::CharacterCardPackRarity rarity) {
    ShowForced(CharacterCardPackPopupRequest(content, rarity));
}

PopupHelper::OfferAndConfig PopupHelper::GetOfferAndConfigDataForNotEnoughCurrency(
    int missingCurrencyAmount, const std::string& currencyType) {
    const IPopupHelperSources* sources = Sources();
    if (sources == nullptr) {
        // The offer manager hands itself over as it registers; until then it counts as missing.
        Core::Missing("PopupHelper", "GetOfferAndConfigDataForNotEnoughCurrency",
                      App::SlotContainer<App::AppManagerSlot>::Name(App::AppManagerSlot::Offer));
        return {};
    }
    // Both vectors stay alive to the end of the function because the pointers chosen below refer
    // to their elements.
    const std::vector<Offer> oneTime = Candidates(*sources, Data::OfferType::OneTime, currencyType);
    const std::vector<Offer> permanent = Candidates(*sources, Data::OfferType::Permanent, currencyType);

    const Offer* coveringOneTime = FirstCovering(oneTime, missingCurrencyAmount, currencyType);
    const Offer* coveringPermanent = FirstCovering(permanent, missingCurrencyAmount, currencyType);
    // Only price decides between two covering offers, not the size of the grant. One-time at 5
    // against permanent at 3 gives the permanent one; at 3 each, the strict comparison keeps the
    // one-time offer.
    if (coveringOneTime != nullptr && coveringPermanent != nullptr)
        return Pair(coveringPermanent->OfferProductData.Price < coveringOneTime->OfferProductData.Price
                        ? coveringPermanent
                        : coveringOneTime);
    if (coveringOneTime != nullptr) return Pair(coveringOneTime);
    if (coveringPermanent != nullptr) return Pair(coveringPermanent);

    // Nothing covers the shortfall: the larger of the last grants.
    if (!oneTime.empty() && !permanent.empty()) {
        // The last entry stands for a module's biggest grant only if the module lists its offers
        // in ascending order. Last grants of 300 one-time and 500 permanent give the permanent
        // offer; 400 each gives the one-time offer.
        const Offer& lastOneTime = oneTime.back();
        const Offer& lastPermanent = permanent.back();
        return Pair(*lastPermanent.OfferProductData.Grant(currencyType) >
                            *lastOneTime.OfferProductData.Grant(currencyType)
                        ? &lastPermanent
                        : &lastOneTime);
    }
    if (!oneTime.empty()) return Pair(&oneTime.back());
    if (!permanent.empty()) return Pair(&permanent.back());
    return {};
}

}  // namespace Tessaly::Swishvale::Application::Helpers
