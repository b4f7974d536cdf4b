/*
 * Implements what both offer modules share: looking offers up, choosing and timing the automatic
 * popup, and sending state updates. Nothing is cached here; each operation fetches the list again
 * through List(), and a missing list means no offers. Selection runs through the price order and
 * the eligibility test, and showing a popup resets the chosen offer's counter, which the counter
 * update then lowers again. An answered state update goes through the manager to both modules,
 * which rebuild the offer group and raise the manager's callback.
 */
#include "store/application/OfferManagerModuleTwin.h"

#include <algorithm>
#include <limits>
#include <string>
#include <utility>

#include "app/ConfigRepositorySlot.h"
#include "app/Need.h"
#include "app/RepositorySlot.h"
#include "backend/commands/PFC_UpdateOfferState.h"
#include "backend/commands/PlayFabCommandManager.h"
#include "framework/core/KMissing.h"
#include "platform/core/Log.h"
#include "platform/playfab/BackendError.h"
#include "store/application/KOfferManager.h"
#include "store/application/data/OfferConfigDataRepository.h"
#include "store/application/data/OfferDataRepository.h"
#include "ui/popups/PopupHelper.h"

namespace Tessaly::Swishvale::Application::Managers {
namespace {

namespace Backend = Infrastructure::Backend;
using Platform::Log;

// The product's price of an offer; an offer whose product left the catalogue sorts last.
int Price(const Data::OfferData& offer) {
    // With prices 500, no product and 200, the order becomes 200, 500, no product. Such an offer
    // is still kept and can be chosen when nothing priced qualifies.
    const Swishvale::Backend::OfferStoreProductData* product = offer.OfferProductData();
    return product != nullptr ? product->Price : std::numeric_limits<int>::max();
}

}  // namespace

template <typename TBase, typename TOffer>
void OfferManagerModuleTwin<TBase, TOffer>::OnInit() {
    Log::Info("[{0}] - OnInit", _className);
}

template <typename TBase, typename TOffer>
void OfferManagerModuleTwin<TBase, TOffer>::OnDeInit() {
    Log::Info("[{0}] - OnDeInit", _className);
}

// --- the offers ---

template <typename TBase, typename TOffer>
std::optional<OfferDataList> OfferManagerModuleTwin<TBase, TOffer>::OnGetOfferDataList() const {
    const std::vector<TOffer>* list = List();
    // No list and an empty list are different answers: nullopt for the first, an empty result for
    // the second.
    if (list == nullptr) return std::nullopt;
    OfferDataList offers;
    offers.reserve(list->size());
    // Each entry is a copy, so callers can keep it after the repository list changes, but they do
    // not see later counter changes.
    for (const TOffer& offer : *list) offers.push_back(std::make_shared<TOffer>(offer));
    return offers;
}

template <typename TBase, typename TOffer>
std::shared_ptr<const Data::OfferData> OfferManagerModuleTwin<TBase, TOffer>::OnGetOfferData(
    const std::string& id) const {
    const std::vector<TOffer>* list = List();
    if (list == nullptr) return nullptr;
    // Matches the configuration Id, while OnHasActiveOffer(offerId) compares the catalogue
    // product's ProductId.
    auto it = std::ranges::find_if(*list, [&](const TOffer& offer) { return offer.Config.Id == id; });
    return it != list->end() ? std::make_shared<TOffer>(*it) : nullptr;
}

// The pointers lead into the repository's vector, which lets callers change the records in place.
// They are valid only until that vector is rebuilt, so use them at once and never store them.
template <typename TBase, typename TOffer>
std::vector<TOffer*> OfferManagerModuleTwin<TBase, TOffer>::PriceOrder() const {
    std::vector<TOffer*> ordered;
    if (std::vector<TOffer>* list = List())
        for (TOffer& offer : *list) ordered.push_back(&offer);
    std::ranges::stable_sort(ordered, {}, [](const TOffer* offer) { return Price(*offer); });
    return ordered;
}

// The cheapest offer regardless of asset type or counter; the popup's eligibility test plays no
// part here.
template <typename TBase, typename TOffer>
std::shared_ptr<const Data::OfferData> OfferManagerModuleTwin<TBase, TOffer>::OnSelectNextOfferData() const {
    const std::vector<TOffer*> ordered = PriceOrder();
    return ordered.empty() ? nullptr : std::make_shared<TOffer>(*ordered.front());
}

template <typename TBase, typename TOffer>
bool OfferManagerModuleTwin<TBase, TOffer>::OnHasActiveOffer() const {
    const std::vector<TOffer>* list = List();
    return list != nullptr && !list->empty();
}

template <typename TBase, typename TOffer>
bool OfferManagerModuleTwin<TBase, TOffer>::OnHasActiveOffer(const std::string& offerId) const {
    const std::vector<TOffer>* list = List();
    if (list == nullptr) return false;
    return std::ranges::any_of(*list, [&](const TOffer& offer) {
        // An offer whose product is not in the catalogue never matches, although the overload
        // without an id still counts it as active.
        const Swishvale::Backend::OfferStoreProductData* product = offer.OfferProductData();
        return product != nullptr && product->ProductId == offerId;
    });
}

// --- the automatic popup ---

template <typename TBase, typename TOffer>
bool OfferManagerModuleTwin<TBase, TOffer>::Eligible(const TOffer& offer, bool isInitial) const {
    // The exclusion comes first, so it holds for the initial popup as well.
    if (offer.Config.AssetType == ExcludedAssetType()) return false;
    // The initial popup ignores the offer's own counter. For the regular one a counter of 1 still
    // blocks, while 0 and below qualify.
    return isInitial || offer.RemainingGameCountToShowPopup <= 0;
}

// Returns the cheapest eligible offer; with equal prices, the one earlier in the list.
template <typename TBase, typename TOffer>
TOffer* OfferManagerModuleTwin<TBase, TOffer>::SelectAvailablePopupOfferData(bool isInitial) const {
    for (TOffer* offer : PriceOrder())
        if (Eligible(*offer, isInitial)) return offer;
    return nullptr;
}

template <typename TBase, typename TOffer>
bool OfferManagerModuleTwin<TBase, TOffer>::OnAllowShowOfferPopup(bool isInitial) {
    const std::vector<TOffer>* list = List();
    if (list == nullptr) return false;
    // The initial popup waits for a count of app starts kept once for the whole group, in place of
    // the counters of the single offers.
    if (isInitial) {
        const Data::OfferDataRepositoryCollection* offers =
            App::NeedData<App::RepositorySlot::Offer>(_className, "AllowShowOfferPopup");
        if (offers == nullptr || offers->RemainingGameOpenCountToShowPopup > 0) return false;
    }
    // Uses the same test as the selection, so a true answer means OnShowOfferPopup finds an offer
    // as long as the list and counters stay unchanged. An empty list gives false.
    return std::ranges::any_of(*list, [&](const TOffer& offer) { return Eligible(offer, isInitial); });
}

template <typename TBase, typename TOffer>
void OfferManagerModuleTwin<TBase, TOffer>::OnShowOfferPopup(bool isInitial) {
    TOffer* offer = SelectAvailablePopupOfferData(isInitial);
    if (offer == nullptr) return OnNoAvailableOffer();
    // Written through the pointer into the repository record, so it must precede the save. An
    // initial popup resets the counter too and so delays the offer's next regular popup.
    offer->RemainingGameCountToShowPopup = ResetCount(*offer);
    Data::OfferDataRepository::SaveRecord(_className, "ShowOfferPopup");
    ShowAutomaticPopup(*offer);
}

// A popup asked for by id skips the eligibility test and leaves the counter alone. An unknown id
// opens nothing.
template <typename TBase, typename TOffer>
void OfferManagerModuleTwin<TBase, TOffer>::OnShowOfferPopup(const std::string& id) {
    const std::vector<TOffer>* list = List();
    if (list == nullptr) return;
    auto it = std::ranges::find_if(*list, [&](const TOffer& offer) { return offer.Config.Id == id; });
    if (it != list->end()) ShowPopupFor(*it);
}

template <typename TBase, typename TOffer>
void OfferManagerModuleTwin<TBase, TOffer>::OnUpdateOfferPopupCounter() {
    // No lower bound: a counter below 0 stays eligible until its popup shows.
    if (std::vector<TOffer>* list = List()) {
        // Lowers every offer of the list, including the excluded asset type. A counter reset to 3
        // goes 2, 1, 0 and makes its offer eligible after the third call.
        for (TOffer& offer : *list) --offer.RemainingGameCountToShowPopup;
        Data::OfferDataRepository::SaveRecord(_className, "UpdateOfferPopupCounter");
    }
}

// --- the state update ---

template <typename TBase, typename TOffer>
void OfferManagerModuleTwin<TBase, TOffer>::OnRequestUpdateOfferState(Data::OfferState state,
                                                                      const std::string& offerId) {
    OnBeforeRequestUpdateOfferState();
    auto* command = Backend::Command<Backend::PFC_UpdateOfferState>();
    if (command == nullptr)
        return Core::Missing(_className, "RequestUpdateOfferState", "PFC_UpdateOfferState");
    Contracts::UpdateOfferState::Request request{offerId, state};
    // Both modules hear every answer, the one-time module first.
    KOfferManager& manager = this->_offerManager;
    // Captures only the manager, by reference, and looks the modules up when the answer arrives.
    // The manager must therefore outlive the request. The cast goes sideways from the module's
    // base to the handler interface and skips a module that is null or does not implement it.
    auto each = [&manager](auto handle) {
        for (Data::OfferType type : {Data::OfferType::OneTime, Data::OfferType::Permanent})
            if (auto* handler = dynamic_cast<IOfferStateReplyHandler*>(manager.Module(type)))
                handle(*handler);
    };
    command->Send(
        request, this,
        [each](const Reply& reply) {
            each([&](IOfferStateReplyHandler& handler) { handler.OnRequestSuccess_UpdateOfferState(reply); });
        },
        [each](const Platform::BackendError&) {
            each([](IOfferStateReplyHandler& handler) { handler.OnRequestFail_UpdateOfferState(); });
        });
}

template <typename TBase, typename TOffer>
void OfferManagerModuleTwin<TBase, TOffer>::OnRequestSuccess_UpdateOfferState(const Reply& reply) {
    // A refusal can arrive through the success path, so the status is checked before the data is
    // read. This branch ends without the manager's callback.
    if (reply.Status == Backend::PFCommandResponseState::Fail)
        return Helpers::PopupHelper::ShowErrorPopup(reply.StatusCode);
    constexpr const char* STEP = "OnRequestSuccess_UpdateOfferState";
    Data::OfferDataRepository* offers = App::NeedLoaded<App::RepositorySlot::Offer>(_className, STEP);
    const Data::OfferConfigDataRepositoryCollection* configs =
        App::NeedData<App::ConfigRepositorySlot::OfferConfig>(_className, STEP);
    // An answer without a group leaves the current offers as they are; the callback below is
    // raised all the same.
    if (offers != nullptr && configs != nullptr && reply.Data && reply.Data->OfferGroupData)
        offers->CreateOfferGroupData(*reply.Data->OfferGroupData, false, *configs);
    // Comes after the rebuild, so whoever reacts to the callback reads the new offers.
    this->_offerManager.RequestUpdateOfferStateCallback();
}

template <typename TBase, typename TOffer>
void OfferManagerModuleTwin<TBase, TOffer>::OnRequestFail_UpdateOfferState() {
    this->_offerManager.RequestUpdateOfferStateCallback();
}

// The member bodies live in this source file, so other files can link only against the
// instantiations listed here. Another pair of base and offer type needs its own line.
template class OfferManagerModuleTwin<KOfferManagerModuleOneTime, Data::OneTimeOfferData>;
template class OfferManagerModuleTwin<KOfferManagerModulePermanent, Data::PermanentOfferData>;

}  // namespace Tessaly::Swishvale::Application::Managers
