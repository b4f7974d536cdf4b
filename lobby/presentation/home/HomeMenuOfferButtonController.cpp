/*
 * Turns a press of the mega deal button into an analytics report and then a popup. OnAddEvents
 * subscribes to the view's event and OnRemoveEvents drops that subscription. The report goes out
 * before the checks, so a press that a check stops is still counted.
 */
#include "lobby/presentation/home/HomeMenuOfferButtonController.h"

#include "app/AppManagerSlot.h"
#include "app/IOffers.h"
#include "app/Need.h"
#include "app/NoConnectionView.h"
#include "app/ServiceContainer.h"
#include "platform/core/Log.h"
#include "services/analytics/AnalyticHelper.h"
#include "services/analytics/AnalyticService.h"
#include "services/analytics/FirebaseAnalyticModule.h"

namespace Tessaly::Swishvale::Lobby {
namespace {
constexpr const char* OWNER = "HomeMenuOfferButtonController";
}

void HomeMenuOfferButtonController::OnAddEvents() {
    // Without a view there is nothing to subscribe to, and the controller then hears no presses.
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
    // The method returns void, and so does the log call, so one statement both records the reason
    // and ends the press.
    if (!App::ServiceContainer::IsStoreInitialized()) return Platform::Log::Info(STORE_NOT_INITIALIZED);
    auto* offers = App::NeedAs<App::AppManagerSlot::Offer, Application::Managers::IOffers>(OWNER, STEP);
    if (offers == nullptr || !offers->Initialized()) return Platform::Log::Info(OFFERS_NOT_INITIALIZED);
    offers->ShowMegaDealOfferPopup();
}

}  // namespace Tessaly::Swishvale::Lobby
