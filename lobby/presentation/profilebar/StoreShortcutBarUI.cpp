/*
 * Shows a currency balance and turns a tap into a jump to that currency's store page. Showing the
 * bar fills it first and then subscribes; balance changes come back through InitTexts, while the
 * store's flag is read on show and again at the tap. The concrete bar supplies the balance and its
 * change event through two virtual methods.
 */
#include "lobby/presentation/profilebar/StoreShortcutBarUI.h"

#include <string>

#include "app/AppManagerContainer.h"
#include "app/Feedback.h"
#include "app/IPurchases.h"
#include "app/Need.h"
#include "app/TutorialHelper.h"
#include "common/StoreProductType.h"
#include "framework/core/KMissing.h"
#include "lobby/application/LobbyManager.h"
#include "lobby/application/LobbyManagerSlot.h"
#include "lobby/presentation/profilebar/ProfileBarLookups.h"
#include "platform/animation/AnimationPlayer.h"
#include "platform/core/Log.h"
#include "platform/scene/SceneObject.h"
#include "platform/widgets/Button.h"
#include "ui/controls/BorderedTextUIComponent.h"
#include "ui/controls/KButton.h"

namespace Tessaly::Swishvale::Lobby {

namespace Lookups = ProfileBarLookups;

void StoreShortcutBarUI::OnShow() {
    Init();
    AddEvents();
}

void StoreShortcutBarUI::Init() {
    InitTexts();
    InitButtonState();
}

void StoreShortcutBarUI::InitTexts() {
    if (_parts.Text != nullptr) _parts.Text->SetText(std::to_string(Balance()));
}

void StoreShortcutBarUI::InitButtonState() {
    const bool initialized = Lookups::IsStoreInitialized();
    if (_parts.ImgPlus != nullptr) _parts.ImgPlus->SetActive(initialized);
    if (_parts.Button != nullptr) _parts.Button->SetInteractable(initialized);
}

void StoreShortcutBarUI::AddEvents() {
    // Drops earlier listeners first, so a second show without a hide between does not answer one
    // tap or one change twice.
    RemoveEvents();
    if (_parts.Button != nullptr) _parts.Button->AddOnClickListener([this] { OnBtnClicked(); });
    // The concrete bar adds to the same list that RemoveEvents clears, so this subscription needs
    // no clean-up of its own.
    AddBalanceChanged(_subscriptions);
    // The tutorial's first box hands out coins and gems: the balance again.
    if (auto* given = Application::Helpers::TutorialHelper::BoxInitialRewardsGivenEvent())
        _subscriptions.Add(*given, this,
                           [this](Core::KEventSender, const Core::KEventArgs&) { InitTexts(); });
    else
        Core::Missing("StoreShortcutBarUI", "AddTutorialBoxInitialRewardsGiven",
                      "TutorialManager (OnTutorialBoxInitialRewardsGivenEvent)");
}

void StoreShortcutBarUI::RemoveEvents() {
    if (_parts.Button != nullptr) _parts.Button->RemoveOnClickListener();
    _subscriptions.Clear();
}

void StoreShortcutBarUI::OnBtnClicked() {
    // Read again here because the button's state dates from the last InitButtonState call.
    if (!Lookups::IsStoreInitialized()) {
        Platform::Log::Info(STORE_NOT_INITIALIZED);
        return;
    }
    App::Feedback::PlayButtonFeedback(_owner, "OnBtnClicked", true);
    Lookups::SendMenuButtonClick(_owner, "OnBtnClicked", _buttonName);
    // A null lobby manager skips just the opening; the page request below still runs.
    if (Application::Managers::LobbyManager* lobby =
            App::Need<LobbyManagerSlot::Lobby>(_owner, "OnBtnClicked"))
        lobby->ShowStore();
    // Compares the text, not the pointers: "Gem" asks for the gem page, and any other product type
    // falls to gold.
    if (auto* purchases = App::FindAs<App::AppManagerSlot::Purchase, Application::Managers::IPurchases>())
        purchases->StoreMenuSnapRequest(std::string_view(_productType) == "Gem"
                                            ? Store::StoreProductType::Gem
                                            : Store::StoreProductType::Gold);
}

}  // namespace Tessaly::Swishvale::Lobby
