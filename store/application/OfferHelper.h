#pragma once

#include <optional>
#include <vector>

#include "store/application/KOfferManagerModule.h"
#include "store/application/data/OfferDataRepository.h"

namespace Tessaly::Swishvale::Application::Helpers {

// Gives untyped offers (OfferManager::GetOfferDataList) back their kind.
class OfferHelper {
public:
    // One entry per element, in order: the element itself when it is a OneTimeOfferData, an
    // empty record (no configuration, no product) when it is none or another kind. No list
    // (the offers were never loaded) gives an empty list.
    static std::vector<Data::OneTimeOfferData> CreateOneTimeOfferDataListFromDynamic(
        const std::optional<Managers::OfferDataList>& offers);
    // The same for PermanentOfferData.
    static std::vector<Data::PermanentOfferData> CreatePermanentOfferDataListFromDynamic(
        const std::optional<Managers::OfferDataList>& offers);
};

}  // namespace Tessaly::Swishvale::Application::Helpers
