/*
 * Supplies the permanent side of the shared twin behaviour. Unlike the one-time side, the
 * automatic and the by-id path open the same popup, and the counter's reset value depends on the
 * state of the other module.
 */
#include "store/application/OfferManagerModulePermanent.h"

#include <memory>

#include "app/Need.h"
#include "app/RepositoryContainer.h"
#include "app/RepositorySlot.h"
#include "store/application/KOfferManager.h"
#include "store/application/data/OfferPopupData.h"
#include "ui/popups/PopupHelper.h"
#include "ui/popups/PopupManager.h"

namespace Tessaly::Swishvale::Application::Managers {
namespace {

constexpr const char* CLASS_NAME = "OfferManagerModulePermanent";

// The offer is assigned into new popup data, so a queued popup does not hold on to the
// repository's record.
void OpenSuperDeal(const Data::PermanentOfferData& offer) {
    auto data = std::make_shared<Data::SuperDealOfferPopupData>();
    data->PermanentOfferData = offer;
    Helpers::PopupHelper::ShowOrAddToQueue(
        PopupManager::CreatePopupConfigData(Data::SuperDealOfferPopupData::POPUP, data, true));
}

}  // namespace

OfferManagerModulePermanent::OfferManagerModulePermanent(KOfferManager& offerManager)
    : OfferManagerModuleTwin(offerManager, Data::OfferType::Permanent, CLASS_NAME) {}

void OfferManagerModulePermanent::ShowAutomaticPopup(const Data::PermanentOfferData& offer) {
    OpenSuperDeal(offer);
}

// Asks the one-time module at the moment of the reset; later changes there do not alter a count
// already set. With counts 5 and 2, the counter restarts at 5 while a one-time offer is active and
// at 2 otherwise, also when there is no one-time module.
int OfferManagerModulePermanent::ResetCount(const Data::PermanentOfferData& offer) const {
    const KOfferManagerModule* oneTime = _offerManager.OneTimeOfferManagerModule();
    return oneTime != nullptr && oneTime->HasActiveOffer()
               ? offer.Config.RequiredGameCountToShowPopup
               : offer.Config.RequiredAlternateGameCountToShowPopup;
}

void OfferManagerModulePermanent::ShowPopupFor(const Data::PermanentOfferData& offer) {
    OpenSuperDeal(offer);
}

// The caller gets the repository's own list and may change its counters in place; nullptr when the
// slot holds no repository.
std::vector<Data::PermanentOfferData>* OfferManagerModulePermanent::List() const {
    Data::OfferDataRepository* offers =
        App::RepositoryContainer::Instance().Get<App::RepositorySlot::Offer>();
    return offers != nullptr ? offers->GetPermanentOfferDataList() : nullptr;
}

}  // namespace Tessaly::Swishvale::Application::Managers
