#pragma once

#include <vector>

#include "store/application/OfferManagerModuleTwin.h"

namespace Tessaly::Swishvale::Application::Managers {

// The one-time offers (starter and daily). Chosen automatically, any offer but a daily one
// opens "StarterOfferPopup" and gets its configured count back; by id, a starter offer opens
// "StarterOfferPopup", a daily one "DailyOfferPopup", any other none.
class OfferManagerModuleOneTime final
    : public OfferManagerModuleTwin<KOfferManagerModuleOneTime, Data::OneTimeOfferData> {
public:
    explicit OfferManagerModuleOneTime(KOfferManager& offerManager);

protected:
    Data::OfferAssetType ExcludedAssetType() const override { return Data::OfferAssetType::Daily; }
    void ShowAutomaticPopup(const Data::OneTimeOfferData& offer) override;
    int ResetCount(const Data::OneTimeOfferData& offer) const override;
    void ShowPopupFor(const Data::OneTimeOfferData& offer) override;
    std::vector<Data::OneTimeOfferData>* List() const override;
    void OnNoAvailableOffer() override;
    void OnBeforeRequestUpdateOfferState() override;
};

}  // namespace Tessaly::Swishvale::Application::Managers
