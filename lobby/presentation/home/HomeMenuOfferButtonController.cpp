#include "lobby/presentation/home/HomeMenuOfferButtonController.h"

#include <memory>

#include "app/AppManagerContainer.h"
#include "app/Need.h"
#include "app/NoConnectionView.h"
#include "app/ServiceContainer.h"
#include "platform/core/Log.h"
#include "services/analytics/AnalyticHelper.h"
#include "services/analytics/AnalyticService.h"
#include "services/analytics/FirebaseAnalyticModule.h"
#include "store/application/OfferHelper.h"
#include "store/application/OfferManager.h"
#include "store/application/data/OfferPopupData.h"
#include "ui/popups/PopupHelper.h"
#include "ui/popups/PopupManager.h"

namespace Tessaly::Swishvale::Lobby {
namespace {
constexpr const char* OWNER = "HomeMenuOfferButtonController";
}

void HomeMenuOfferButtonController::OnAddEvents() {
    if (HomeMenuOfferButtonView* view = View())
        _subscriptions.Add(view->OnBtnMegaDealClickedEvent, this,
                           &HomeMenuOfferButtonController::OnBtnMegaDealClickedHeard);
}

void HomeMenuOfferButtonController::OnRemoveEvents() {
    _subscriptions.Clear();
}

void HomeMenuOfferButtonController::OnBtnMegaDealClicked() {
    constexpr const char* STEP = "OnBtnMegaDealClicked";
    namespace Analytics = Infrastructure::Services::Analytics;
    if (auto* firebase = Analytics::AnalyticService::Firebase(OWNER, STEP))
        firebase->MenuButtonClick(Analytics::AnalyticHelper::GetMenuButtonClickEventData(BUTTON_NAME));
    if (!App::NoConnectionView::CheckInternet(OWNER, STEP)) return;
    if (!App::ServiceContainer::IsStoreInitialized()) return Platform::Log::Info(STORE_NOT_INITIALIZED);
    const auto* offers = App::Need<App::AppManagerSlot::Offer>(OWNER, STEP);
    if (offers == nullptr || !offers->Initialized()) return Platform::Log::Info(OFFERS_NOT_INITIALIZED);
    for (const Data::PermanentOfferData& offer :
         Application::Helpers::OfferHelper::CreatePermanentOfferDataListFromDynamic(
             offers->GetOfferDataList(Data::OfferType::Permanent))) {
        if (offer.Config.AssetType != Data::OfferAssetType::MegaDeal) continue;
        auto data = std::make_shared<Data::MegaDealOfferPopupData>();
        data->PermanentOfferData = offer;
        Application::Helpers::PopupHelper::ShowOrAddToQueue(
            Application::Managers::PopupManager::CreatePopupConfigData(Data::MegaDealOfferPopupData::POPUP,
                                                                       data, true));
        return;
    }
}

}  // namespace Tessaly::Swishvale::Lobby
