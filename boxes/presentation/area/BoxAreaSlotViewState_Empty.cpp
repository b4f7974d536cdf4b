#include "boxes/presentation/area/BoxAreaSlotViewState_Empty.h"

#include "app/AppManagerSlot.h"
#include "app/Need.h"
#include "app/NoConnectionView.h"
#include "app/ServiceContainer.h"
#include "framework/core/KMissing.h"
#include "lobby/application/LobbyManagerContainer.h"
#include "platform/animation/AnimationPlayer.h"
#include "platform/core/Log.h"
#include "platform/device/Device.h"
#include "platform/widgets/Button.h"
#include "ui/controls/KButton.h"

namespace Tessaly::Swishvale::Lobby {
namespace {
constexpr const char* OWNER = "BoxAreaSlotViewState_Empty";
constexpr const char* STEP = "OnBtnEmptySlotClicked";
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
    if (!App::ServiceContainer::IsStoreInitialized()) return Platform::Log::Info(STORE_NOT_INITIALIZED);
    // The offer manager never counts as initialised while it is not built; once it is, the tap
    // sends "Menu_Button_Click" ("Box_Slot_Empty") and opens the lobby's store.
    App::Need<App::AppManagerSlot::Offer>(OWNER, STEP);
    Platform::Log::Info(OFFERS_NOT_INITIALIZED);
}

}  // namespace Tessaly::Swishvale::Lobby
