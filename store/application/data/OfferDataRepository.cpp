/*
 * Keeps the player's offers in step with the backend's offer states and finds the catalogue
 * product behind each offer. CreateOfferGroupData filters the backend's entries through the
 * configurations and the catalogue, carries old popup counters over by configuration id, then
 * swaps the new group in and saves. The list getters hand out pointers into the stored group, so
 * pointers taken before a rebuild must not be used after it.
 */
#include "store/application/data/OfferDataRepository.h"

#include <algorithm>
#include <utility>

#include "app/Need.h"
#include "app/RepositorySlot.h"
#include "backend/data/PlayFabDataStore.h"
#include "store/application/data/OfferConfigDataRepository.h"

namespace Tessaly::Swishvale::Data {
namespace {

// The result points into the static product list, so it lasts only as long as that list is left
// unchanged.
const Backend::OfferStoreProductData* FindProduct(const std::string& id) {
    const auto& products = Backend::PlayFabDataStore::OfferProducts;
    auto it = std::ranges::find_if(products, [&](const auto& product) { return product.ProductId == id; });
    return it != products.end() ? &*it : nullptr;
}

// The enabled configuration with that id, nullptr when there is none.
template <typename TConfig>
const TConfig* EnabledConfig(const std::vector<TConfig>& configs, const std::string& id) {
    // Only the first configuration with the id is looked at: if that one is disabled, a later
    // enabled one with the same id is not found.
    auto it = std::ranges::find_if(configs, [&](const TConfig& config) { return config.Id == id; });
    return it != configs.end() && it->State ? &*it : nullptr;
}

// The counter of the previous group's offer with that configuration id, if it holds one.
template <typename TOffer>
std::optional<int> PreviousCounter(const std::vector<TOffer>* previous, const std::string& id) {
    // An empty result means "no earlier offer", which differs from a counter of 0: a stored 0 is
    // carried over as it is.
    if (previous == nullptr) return std::nullopt;
    auto it = std::ranges::find_if(*previous, [&](const TOffer& offer) { return offer.Config.Id == id; });
    if (it == previous->end()) return std::nullopt;
    return it->RemainingGameCountToShowPopup;
}

}  // namespace

const Backend::OfferStoreProductData* OfferData::OfferProductData() const {
    const OfferConfigData* config = BaseConfig();
    // The empty id is refused before the search, so a bare or unfilled record cannot match a
    // product.
    return config != nullptr && !config->Id.empty() ? FindProduct(config->Id) : nullptr;
}

std::vector<OneTimeOfferData>* OfferDataRepository::GetOneTimeOfferDataList() {
    OfferDataRepositoryCollection* collection = DataCollection();
    if (collection == nullptr || !collection->OfferGroupData) return nullptr;
    return &collection->OfferGroupData->OneTimeOfferDataList;
}

std::vector<PermanentOfferData>* OfferDataRepository::GetPermanentOfferDataList() {
    OfferDataRepositoryCollection* collection = DataCollection();
    if (collection == nullptr || !collection->OfferGroupData) return nullptr;
    return &collection->OfferGroupData->PermanentOfferDataList;
}

void OfferDataRepository::CreateOfferGroupData(const Contracts::OfferGroupData& group, bool isInitial,
                                               const OfferConfigDataRepositoryCollection& configs) {
    OfferDataRepositoryCollection* collection = DataCollection();
    if (collection == nullptr) return;
    // The pointers below refer to the old group inside the collection, so that group must stay
    // untouched until the new one is complete.
    const std::optional<Data::OfferGroupData>& previous = collection->OfferGroupData;
    const std::vector<OneTimeOfferData>* previousOneTime =
        previous ? &previous->OneTimeOfferDataList : nullptr;
    const std::vector<PermanentOfferData>* previousPermanent =
        previous ? &previous->PermanentOfferDataList : nullptr;

    Data::OfferGroupData rebuilt;
    for (const Contracts::OfferData& entry : group.OneTimeOfferDataList) {
        if (entry.State != OfferState::Initialized) continue;
        const OfferConfigData* config = EnabledConfig(configs.OneTimeOfferConfigList, entry.Id);
        // An offer that has no product to sell is left out, even if it is enabled.
        if (config == nullptr || FindProduct(entry.Id) == nullptr) continue;
        OneTimeOfferData offer;
        offer.OfferState = OfferState::Initialized;
        offer.Config = *config;
        offer.RemainingGameCountToShowPopup = config->RequiredGameCountToShowPopup;
        if (!isInitial)
            offer.RemainingGameCountToShowPopup =
                PreviousCounter(previousOneTime, config->Id).value_or(offer.RemainingGameCountToShowPopup);
        rebuilt.OneTimeOfferDataList.push_back(std::move(offer));
    }

    // This must come after the one-time loop, because it depends on what that loop let in.
    const bool alternate =
        rebuilt.OneTimeOfferDataList.empty() || (previousOneTime != nullptr && previousOneTime->empty());
    for (const Contracts::PermanentOfferData& entry : group.PermanentOfferDataList) {
        if (entry.State != OfferState::Initialized) continue;
        const PermanentOfferConfigData* config = EnabledConfig(configs.PermanentOfferConfigList, entry.Id);
        if (config == nullptr || FindProduct(entry.Id) == nullptr) continue;
        PermanentOfferData offer;
        offer.OfferState = OfferState::Initialized;
        offer.Config = *config;
        // With a normal count of 5 and an alternate count of 2, a new offer starts at 2 when no
        // one-time offer runs. On a later rebuild, a counter already down to 1 stays 1.
        offer.RemainingGameCountToShowPopup =
            alternate ? config->RequiredAlternateGameCountToShowPopup : config->RequiredGameCountToShowPopup;
        if (!isInitial)
            offer.RemainingGameCountToShowPopup =
                PreviousCounter(previousPermanent, config->Id).value_or(offer.RemainingGameCountToShowPopup);
        rebuilt.PermanentOfferDataList.push_back(std::move(offer));
    }
    // Ends the life of the old lists, so no previous counter can be read from here on.
    collection->OfferGroupData = std::move(rebuilt);
    Save();
}

void OfferDataRepository::SaveRecord(const char* owner, const char* step) {
    if (auto* offers = App::NeedLoaded<App::RepositorySlot::Offer>(owner, step)) offers->Save();
}

}  // namespace Tessaly::Swishvale::Data
