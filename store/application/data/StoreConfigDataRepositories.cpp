/*
 * Fills the offer and store configurations from the backend's title data. The offer hook replaces
 * the priority order and the popup count, then sorts each offer by its type into one of three
 * lists, converting text names to enum values on the way. The store hook leaves the reading of its
 * record to the title data reader. Without offer title data the collection is left as it was.
 */
#include <optional>
#include <string>
#include <utility>

#include "backend/titledata/PlayFabTitleDataStore.h"
#include "framework/data/KTitleDataReader.h"
#include "platform/core/Log.h"
#include "store/application/data/OfferConfigDataRepository.h"
#include "store/application/data/StoreConfigDataRepository.h"

// The inject hooks of the offer and store configs.
namespace Tessaly::Swishvale::Data {
namespace {

using Tessaly::Data::KTitleDataReader;

// The fields every offer configuration shares; an AssetType that does not parse is Starter.
template <typename T>
T Converted(const Backend::PlayFabOfferConfigData& from, OfferType type) {
    // Used for one-time and permanent offers. The type is passed in already parsed, so the text is
    // not read a second time.
    T config;
    config.Id = from.Id;
    config.Name = from.Name;
    config.State = from.State;
    config.Type = type;
    config.AssetType =
        Platform::EnumFromName<OfferAssetType>(from.AssetType).value_or(OfferAssetType::Starter);
    config.SaleMultiplierValue = from.SaleMultiplierValue;
    config.RequiredGameCountToShowPopup = from.RequiredGameCountToShowPopup;
    return config;
}

}  // namespace

void OfferConfigDataRepository::OnInjectDataCollection(OfferConfigDataRepositoryCollection& collection) {
    const auto& title = Backend::PlayFabTitleDataStore::PlayFabOfferConfigTitleData;
    if (title == nullptr) {
        Platform::Log::Info(
            "[{0}] - OnInjectDataCollection: no title data (Key: OfferConfig_v2); the shipped values stay",
            ClassName());
        return;
    }
    // The lists are emptied only after the null check, so title data replaces the shipped entries
    // instead of adding to them.
    collection.OfferTypePriority.clear();
    for (const std::string& name : title->OfferTypePriority) {
        // The order of the names is kept and unknown ones close up: a known, an unknown and a
        // known name give two entries in that order.
        if (auto type = Platform::EnumFromName<OfferType>(name))
            collection.OfferTypePriority.push_back(*type);
    }
    collection.RemainingGameOpenCountToShowPopup = title->RemainingGameOpenCountToShowPopup;
    collection.OneTimeOfferConfigList.clear();
    collection.PermanentOfferConfigList.clear();
    collection.LimitedOfferConfigList.clear();
    for (const auto& offer : title->OfferConfigList) {
        if (offer == nullptr) continue;
        // A Type that does not parse skips the offer; LimitedOneTime enters no list.
        const std::optional<OfferType> type = Platform::EnumFromName<OfferType>(offer->Type);
        if (!type) continue;
        switch (*type) {
            case OfferType::OneTime:
                collection.OneTimeOfferConfigList.push_back(Converted<OfferConfigData>(*offer, *type));
                break;
            case OfferType::Permanent: {
                auto config = Converted<PermanentOfferConfigData>(*offer, *type);
                // The alternate count exists only in the derived record. If the entry is of the
                // base kind, the cast gives null and the configuration keeps its default count.
                if (const auto* permanent =
                        dynamic_cast<const Backend::PlayFabPermanentOfferConfigData*>(offer.get()))
                    config.RequiredAlternateGameCountToShowPopup =
                        permanent->RequiredAlternateGameCountToShowPopup;
                collection.PermanentOfferConfigList.push_back(std::move(config));
                break;
            }
            case OfferType::Limited: {
                // Filled by hand with four shared fields plus the duration; the asset type, sale
                // multiplier and popup count are not taken over from the title data.
                LimitedOfferConfigData config;
                config.Id = offer->Id;
                config.Name = offer->Name;
                config.State = offer->State;
                config.Type = *type;
                if (const auto* limited =
                        dynamic_cast<const Backend::PlayFabLimitedOfferConfigData*>(offer.get()))
                    config.Duration = limited->Duration;
                collection.LimitedOfferConfigList.push_back(std::move(config));
                break;
            }
            // Listed so that the switch names this kind too, although it stores nothing.
            case OfferType::LimitedOneTime:
                break;
        }
    }
}

void StoreConfigDataRepository::OnInjectDataCollection(StoreConfigDataCollection& collection) {
    KTitleDataReader::TakeRecord(ClassName(), "StoreConfig", collection);
}

}  // namespace Tessaly::Swishvale::Data
