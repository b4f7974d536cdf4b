/*
 * Leads from an empty slot to the store through a chain of checks. A click stops at the first that
 * fails, in the order connection, store, offers; one that passes them is reported to Firebase and
 * then the lobby manager is asked to show the store. The view's data record carries no fields of
 * its own, so showing and hiding only attach and detach the click listener.
 */
#include "boxes/presentation/area/BoxAreaSlotViewState_Empty.h"

#include "app/AppManagerSlot.h"
#include "app/IOffers.h"
#include "app/Need.h"
#include "app/NoConnectionView.h"
#include "app/ServiceContainer.h"
#include "boxes/application/BoxManager.h"
#include "lobby/application/LobbyManager.h"
#include "lobby/application/LobbyManagerContainer.h"
#include "platform/animation/AnimationPlayer.h"
#include "platform/core/Log.h"
#include "platform/device/Device.h"
#include "platform/widgets/Button.h"
#include "services/analytics/AnalyticHelper.h"
#include "services/analytics/AnalyticService.h"
#include "services/analytics/FirebaseAnalyticHelper.h"
#include "services/analytics/FirebaseAnalyticModule.h"
#include "ui/controls/KButton.h"

namespace Tessaly::Swishvale::Lobby {
namespace {
constexpr const char* OWNER = "BoxAreaSlotViewState_Empty";
constexpr const char* STEP = "OnBtnEmptySlotClicked";
namespace Analytics = Infrastructure::Services::Analytics;
}  // namespace

void BoxAreaSlotViewState_Empty::SetSceneReferences(UI::Controls::KButton* btnEmptyBoxSlot) {
    _btnEmptyBoxSlot = btnEmptyBoxSlot;
}

void BoxAreaSlotViewState_Empty::OnShow() {
    if (auto* button = _btnEmptyBoxSlot.Get())
        button->AddOnClickListener([this] { OnBtnEmptySlotClicked(); });
}

void BoxAreaSlotViewState_Empty::OnHide() {
    if (auto* button = _btnEmptyBoxSlot.Get()) button->RemoveOnClickListener();
}

void BoxAreaSlotViewState_Empty::OnBtnEmptySlotClicked() {
    if (!App::NoConnectionView::CheckInternet(OWNER, STEP)) return;
    // Returning the void call lets the log line and the early exit share one statement.
    if (!App::ServiceContainer::IsStoreInitialized()) return Platform::Log::Info(STORE_NOT_INITIALIZED);
    const auto* offers = App::NeedAs<App::AppManagerSlot::Offer, Application::Managers::IOffers>(OWNER, STEP);
    // A missing offers manager and one that is not initialised end the click the same way, with
    // the same message.
    if (offers == nullptr || !offers->Initialized()) return Platform::Log::Info(OFFERS_NOT_INITIALIZED);
    // Analytics is optional: without the module the click still goes on to the store. Coming after
    // the checks, it counts only clicks that got past them.
    if (Analytics::FirebaseAnalyticModule* firebase = Analytics::AnalyticService::Firebase(OWNER, STEP))
        firebase->MenuButtonClick(Analytics::AnalyticHelper::GetMenuButtonClickEventData(
            Analytics::FirebaseAnalyticHelper::ButtonBoxSlotEmpty));
    if (auto* lobby = App::Need<LobbyManagerSlot::Lobby>(OWNER, STEP)) lobby->ShowStore();
}

}  // namespace Tessaly::Swishvale::Lobby
