/*
 * Supplies the one-time side of the shared twin behaviour: the popup an offer opens, the count its
 * counter returns to and the repository list it is read from. The twin template picks the offer
 * and the moment, then calls these hooks. Both popup paths end in the same helper, which fills new
 * popup data and hands it to the popup queue.
 */
#include "store/application/OfferManagerModuleOneTime.h"

#include <memory>

#include "app/Need.h"
#include "app/RepositoryContainer.h"
#include "app/RepositorySlot.h"
#include "platform/core/Log.h"
#include "store/application/KOfferManager.h"
#include "store/application/data/OfferPopupData.h"
#include "ui/popups/PopupHelper.h"
#include "ui/popups/PopupManager.h"

namespace Tessaly::Swishvale::Application::Managers {
namespace {

constexpr const char* CLASS_NAME = "OfferManagerModuleOneTime";

// TPopupData must have a POPUP name and a OneTimeOfferData field. The record is assigned into the
// popup data, so a popup waiting in the queue does not depend on the repository list that the
// reference points into.
template <typename TPopupData>
void Open(const Data::OneTimeOfferData& offer) {
    auto data = std::make_shared<TPopupData>();
    data->OneTimeOfferData = offer;
    Helpers::PopupHelper::ShowOrAddToQueue(
        PopupManager::CreatePopupConfigData(TPopupData::POPUP, data, true));
}

}  // namespace

OfferManagerModuleOneTime::OfferManagerModuleOneTime(KOfferManager& offerManager)
    : OfferManagerModuleTwin(offerManager, Data::OfferType::OneTime, CLASS_NAME) {}

// Needs no switch on the asset type: the selection has already dropped daily offers, and whatever
// is left uses the starter popup.
void OfferManagerModuleOneTime::ShowAutomaticPopup(const Data::OneTimeOfferData& offer) {
    Open<Data::StarterOfferPopupData>(offer);
}

int OfferManagerModuleOneTime::ResetCount(const Data::OneTimeOfferData& offer) const {
    return offer.Config.RequiredGameCountToShowPopup;
}

void OfferManagerModuleOneTime::ShowPopupFor(const Data::OneTimeOfferData& offer) {
    switch (offer.Config.AssetType) {
        case Data::OfferAssetType::Starter:
            return Open<Data::StarterOfferPopupData>(offer);
        case Data::OfferAssetType::Daily:
            return Open<Data::DailyOfferPopupData>(offer);
        // An asset type without a popup of its own is ignored silently when asked for by id.
        default:
            return;
    }
}

// Gives the repository's own vector, not a copy, so counter changes made through it are the ones
// saved.
std::vector<Data::OneTimeOfferData>* OfferManagerModuleOneTime::List() const {
    Data::OfferDataRepository* offers =
        App::RepositoryContainer::Instance().Get<App::RepositorySlot::Offer>();
    return offers != nullptr ? offers->GetOneTimeOfferDataList() : nullptr;
}

void OfferManagerModuleOneTime::OnNoAvailableOffer() {
    Platform::Log::Info("There isn't any available one time offer");
}

void OfferManagerModuleOneTime::OnBeforeRequestUpdateOfferState() {
    Platform::Log::Info("OfferManagerModuleOneTime.RequestCommand_OfferAction_UpdateOfferState");
}

}  // namespace Tessaly::Swishvale::Application::Managers
