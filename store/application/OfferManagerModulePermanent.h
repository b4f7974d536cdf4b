#pragma once

#include <vector>

#include "store/application/OfferManagerModuleTwin.h"

namespace Tessaly::Swishvale::Application::Managers {

// The permanent offers (super, mega and chest deals). Chosen automatically, any offer but a
// chest deal opens "SuperDealOfferPopup"; its counter goes back to the configured count while
// the one-time module has an offer, else to the alternate count. By id every offer opens
// "SuperDealOfferPopup".
class OfferManagerModulePermanent final
    : public OfferManagerModuleTwin<KOfferManagerModulePermanent, Data::PermanentOfferData> {
public:
    explicit OfferManagerModulePermanent(KOfferManager& offerManager);

protected:
    Data::OfferAssetType ExcludedAssetType() const override { return Data::OfferAssetType::ChestDeal; }
    void ShowAutomaticPopup(const Data::PermanentOfferData& offer) override;
    int ResetCount(const Data::PermanentOfferData& offer) const override;
    void ShowPopupFor(const Data::PermanentOfferData& offer) override;
    std::vector<Data::PermanentOfferData>* List() const override;
};

}  // namespace Tessaly::Swishvale::Application::Managers
