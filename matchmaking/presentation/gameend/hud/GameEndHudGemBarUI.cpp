/*
 * Keeps the gem text equal to the currency manager's balance while the bar is shown and leads to
 * the store's gem page on a click. Unlike the coin bar it has no reward to hold back, so it needs
 * no follow flag: show, gem events and the tutorial's box rewards all end in SetGemText, which
 * reads the balance anew. Subscriptions are made at show and dropped at hide, and the read at show
 * makes up for changes in between.
 */
#include "matchmaking/presentation/gameend/hud/GameEndHudGemBarUI.h"

#include <string>

#include "app/AppManagerContainer.h"
#include "app/IPurchases.h"
#include "app/Need.h"
#include "common/StoreProductType.h"
#include "framework/core/KMissing.h"
#include "lobby/application/CurrencyManager.h"
#include "matchmaking/presentation/gameend/hud/GameEndHudCoinBarUI.h"
#include "matchmaking/presentation/gameend/hud/GameEndHudLookups.h"
#include "platform/animation/AnimationPlayer.h"
#include "platform/core/Lifetime.h"
#include "platform/core/Log.h"
#include "platform/scene/SceneObject.h"
#include "platform/widgets/Button.h"
#include "tutorial/application/TutorialManager.h"
#include "ui/controls/BorderedTextUIComponent.h"
#include "ui/controls/KButton.h"

namespace Tessaly::Swishvale::Matchmaking {
namespace {

namespace Lookups = GameEndHudLookups;
constexpr const char* OWNER = "GameEndHudGemBarUI";

}  // namespace

void GameEndHudGemBarUI::OnShow() {
    SetGemText();
    InitButtonCoinState();
    AddEvents();
}

void GameEndHudGemBarUI::SetGemText() {
    // Without a currency manager GemBalance gives 0, and the bar shows that.
    if (_references.TxtGem != nullptr)
        _references.TxtGem->SetText(std::to_string(Lookups::GemBalance(OWNER, "SetGemText")));
}

void GameEndHudGemBarUI::InitButtonCoinState() {
    const bool initialized = Lookups::IsStoreInitialized();
    if (_references.ImgPlus != nullptr) _references.ImgPlus->SetActive(initialized);
    if (_references.BtnGem != nullptr) _references.BtnGem->SetInteractable(initialized);
}

void GameEndHudGemBarUI::AddEvents() {
    // Shared by the click and tutorial callbacks below, both of which may be called after the bar
    // is gone and then do nothing.
    Platform::Weak<GameEndHudGemBarUI> self(this);
    if (_references.BtnGem != nullptr) {
        _references.BtnGem->AddOnClickListener([self] {
            if (GameEndHudGemBarUI* bar = self.Get()) bar->OnBtnGemClicked();
        });
    }
    // Cleared before either manager is looked up, so a repeated call never adds to old
    // subscriptions, even when one of the managers is absent.
    _subscriptions.Clear();
    if (auto* currency = App::Need<App::AppManagerSlot::Currency>(OWNER, "AddEvents")) {
        _subscriptions.Add(currency->OnGemValueChangedEvent, this, &GameEndHudGemBarUI::OnGemValueChanged);
    }
    // The tutorial manager is optional for the bar: if it is absent that is reported, and the gem
    // subscription made above still stands.
    if (auto* tutorial = App::AppManagerContainer::Find<App::AppManagerSlot::Tutorial>())
        _subscriptions.Add(tutorial->OnTutorialBoxInitialRewardsGivenEvent, this,
                           [self](Core::KEventSender, const Core::KEventArgs&) {
                               if (GameEndHudGemBarUI* bar = self.Get()) bar->SetGemText();
                           });
    else
        Core::Missing("GameEndHudGemBarUI", "AddTutorialBoxInitialRewardsGiven",
                      "TutorialManager (OnTutorialBoxInitialRewardsGivenEvent)");
}

void GameEndHudGemBarUI::RemoveEvents() {
    if (_references.BtnGem != nullptr) _references.BtnGem->RemoveOnClickListener();
    _subscriptions.Clear();
}

void GameEndHudGemBarUI::OnGemValueChanged(Core::KEventSender,
                                           const Application::Managers::GemValueChangedEventArgs&) {
    // The event serves only as a signal; its arguments are not used, so the text has a single
    // source, the manager's current balance.
    SetGemText();
}

void GameEndHudGemBarUI::OnBtnGemClicked() {
    // The store is checked again here because the button's state dates from the last init or show.
    if (!Lookups::IsStoreInitialized()) {
        Platform::Log::Info(GameEndHudCoinBarUI::STORE_NOT_INITIALIZED);
        return;
    }
    Lookups::PlayButtonFeedback(OWNER);
    Lookups::ChangeGameEndMenu(OWNER, Application::Managers::GameEndMenu::Store);
    if (auto* store = App::FindAs<App::AppManagerSlot::Purchase, Application::Managers::IPurchases>())
        store->StoreMenuSnapRequest(Store::StoreProductType::Gem);
}

}  // namespace Tessaly::Swishvale::Matchmaking
