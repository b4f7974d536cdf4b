/*
 * Runs the lobby's cards tab, which shows the card collection, the burn menu or the DezaZevor
 * menu. The lobby manager's CardsMenu value decides which, and InitCardsMenuState turns that value
 * into shown and hidden parts. Button handlers ask the lobby manager for a change, and its
 * OnCardsMenuChangedEvent leads back to InitCardsMenuState. The config editor is the exception:
 * its handler opens it directly over the collection. The five inner controllers are made in
 * OnInit; until then, calls on them are skipped.
 */
#include "cards/presentation/CardsMenuController.h"

#include <memory>

#include "app/AppConfig.h"
#include "app/AppManagerContainer.h"
#include "app/Feedback.h"
#include "app/Need.h"
#include "cards/application/CardBurnManager.h"
#include "cards/presentation/CardBurnMenuController.h"
#include "cards/presentation/CardBurnMenuModel.h"
#include "cards/presentation/CardBurnMenuView.h"
#include "cards/presentation/CardFeatureButtonController.h"
#include "cards/presentation/CardInfoPopup.h"
#include "cards/presentation/DezaZevorMenuController.h"
#include "cards/presentation/DezaZevorMenuModel.h"
#include "cards/presentation/DezaZevorMenuView.h"
#include "cards/presentation/config/CardConfigMenuController.h"
#include "cards/presentation/config/CardConfigMenuModel.h"
#include "cards/presentation/config/CardConfigMenuView.h"
#include "lobby/application/LobbyManager.h"
#include "lobby/application/LobbyManagerSlot.h"
#include "lobby/application/LobbyMenu.h"
#include "lobby/application/MenuStateManager.h"
#include "lobby/application/data/MenuStateInfoData.h"
#include "platform/animation/AnimationPlayer.h"
#include "platform/scene/SceneObject.h"
#include "platform/widgets/Button.h"
#include "services/analytics/AnalyticHelper.h"
#include "services/analytics/AnalyticService.h"
#include "services/analytics/FirebaseAnalyticHelper.h"
#include "services/analytics/FirebaseAnalyticModule.h"
#include "ui/controls/KButton.h"
#include "ui/mvc/MvcFactory.h"
#include "ui/popups/PopupManager.h"
#include "ui/screens/ScreenPartRegistry.h"

namespace Tessaly::Swishvale::Cards {
namespace {

namespace Analytics = Infrastructure::Services::Analytics;
using Lobby::CardsMenu;
using Lobby::LobbyManagerSlot;
using Lobby::LobbyMenu;

constexpr const char* OWNER = "CardsMenuController";

}  // namespace

TESSALY_SCREEN_MENU(CardsMenuController, LobbyTabs, Lobby::LobbyMenu::Cards);

CardsMenuController::CardsMenuController() = default;
CardsMenuController::~CardsMenuController() = default;

void CardsMenuController::OnInit() {
    InitializeInnerMVCs();
}

// Gives each inner controller a fresh model and the matching view taken from the outer view. With
// no outer view the factory gets nullptr instead, and the resulting pointers are checked before
// every later use.
void CardsMenuController::InitializeInnerMVCs() {
    const Mvc::MvcFactory& factory = Mvc::MvcFactory::Instance();
    CardsMenuView* view = View();
    _cardBurnButtonController = factory.CreateController<CardsMenuCardBurnButtonController>(
        factory.CreateModel<CardsMenuCardBurnButtonModel>(),
        view != nullptr ? view->CardBurnButtonView() : nullptr);
    _dezaZevorButtonController = factory.CreateController<CardsMenuDezaZevorButtonController>(
        factory.CreateModel<CardsMenuDezaZevorButtonModel>(),
        view != nullptr ? view->DezaZevorButtonView() : nullptr);
    _cardConfigMenuController = factory.CreateController<CardConfigMenuController>(
        factory.CreateModel<CardConfigMenuModel>(), view != nullptr ? view->CardConfigMenuView() : nullptr);
    _cardBurnMenuController = factory.CreateController<CardBurnMenuController>(
        factory.CreateModel<CardBurnMenuModel>(), view != nullptr ? view->CardBurnMenuView() : nullptr);
    _dezaZevorMenuController = factory.CreateController<DezaZevorMenuController>(
        factory.CreateModel<DezaZevorMenuModel>(), view != nullptr ? view->DezaZevorMenuView() : nullptr);
}

void CardsMenuController::OnDeInit() {
    DeInitializeInnerMVCs();
}

// Runs in the order of creation. The pointers are not reset, so the null checks elsewhere tell
// whether a controller was made, not whether it is still initialised.
void CardsMenuController::DeInitializeInnerMVCs() {
    if (_cardBurnButtonController) _cardBurnButtonController->DeInit();
    if (_dezaZevorButtonController) _dezaZevorButtonController->DeInit();
    if (_cardConfigMenuController) _cardConfigMenuController->DeInit();
    if (_cardBurnMenuController) _cardBurnMenuController->DeInit();
    if (_dezaZevorMenuController) _dezaZevorMenuController->DeInit();
}

// Builds the menu state first, then reports the tab's new indicator as shown, but only while the
// menu state manager still allows it. Without that manager the tab opens all the same.
void CardsMenuController::OnShow() {
    InitCardsMenuState();
    auto* menuState = App::Need<App::AppManagerSlot::MenuState>(OWNER, "OnShow");
    if (menuState != nullptr && menuState->AllowShowNewIndicator(Data::MenuStateId::CardsMenu))
        menuState->MenuStateNewIndicatorShown(Data::MenuStateId::CardsMenu);
}

// Hides all five without asking which is open. The main container is left as it is, because
// InitCardsMenuState sets it afresh at the next OnShow.
void CardsMenuController::OnHide() {
    if (_cardBurnButtonController) _cardBurnButtonController->Hide();
    if (_dezaZevorButtonController) _dezaZevorButtonController->Hide();
    if (_cardConfigMenuController) _cardConfigMenuController->Hide();
    if (_cardBurnMenuController) _cardBurnMenuController->Hide();
    if (_dezaZevorMenuController) _dezaZevorMenuController->Hide();
}

void CardsMenuController::OnAddEvents() {
    if (CardsMenuView* view = View()) {
        _subscriptions.Add(view->OnCardItemSlotBtnClickedEvent, this,
                           &CardsMenuController::OnCardItemSlotBtnClicked);
        _subscriptions.Add(view->OnBtnCardBurnClickedEvent, this, &CardsMenuController::OnBtnCardBurnClicked);
        _subscriptions.Add(view->OnBtnConfigClickedEvent, this, &CardsMenuController::OnBtnConfigClicked);
        // The burn view also serves an inner controller, but its hide button is handled here,
        // where leaving that menu becomes a change of the lobby's menu.
        if (Cards::CardBurnMenuView* burn = view->CardBurnMenuView())
            _subscriptions.Add(burn->OnCardBurnHideBtnClickedEvent, this,
                               &CardsMenuController::OnCardBurnHideBtnClicked);
    }
    // Outside the view check, so the lobby's changes are followed even when there is no view.
    if (auto* lobby = App::Need<LobbyManagerSlot::Lobby>(OWNER, "OnAddEvents"))
        _subscriptions.Add(lobby->OnCardsMenuChangedEvent, this, &CardsMenuController::OnCardsMenuChanged);
}

void CardsMenuController::OnRemoveEvents() {
    _subscriptions.Clear();
}

// Switches everything off, then on again only what the current state needs, so the result does not
// depend on what was open before. Going from CardBurn to Info, for example, hides the burn menu,
// then activates the main container and shows both buttons.
void CardsMenuController::InitCardsMenuState() {
    CardsMenuView* view = View();
    Platform::SceneObject* main = view != nullptr ? view->MainContainer() : nullptr;
    if (main != nullptr) main->SetActive(false);
    if (_cardBurnButtonController) _cardBurnButtonController->Hide();
    if (_dezaZevorButtonController) _dezaZevorButtonController->Hide();
    if (_cardConfigMenuController) _cardConfigMenuController->Hide();
    if (_cardBurnMenuController) _cardBurnMenuController->Hide();
    if (_dezaZevorMenuController) _dezaZevorMenuController->Hide();
    const auto* lobby = App::Need<LobbyManagerSlot::Lobby>(OWNER, "InitCardsMenuState");
    // A missing lobby manager counts as Info, so the collection still appears. There is no default
    // case: a CardsMenu value added without a case here leaves everything hidden.
    switch (lobby != nullptr ? lobby->CardsMenu() : CardsMenu::Info) {
        case CardsMenu::Info:
        // Config shows the same collection as Info and does not open the editor;
        // OnBtnConfigClicked does that afterwards. Returning to the tab while the state is Config
        // therefore shows the collection alone.
        case CardsMenu::Config:
            if (main != nullptr) main->SetActive(true);
            if (_cardBurnButtonController) _cardBurnButtonController->Show();
            if (_dezaZevorButtonController) _dezaZevorButtonController->Show();
            if (Platform::SceneObject* config = view != nullptr ? view->ConfigButtonContainer() : nullptr)
                config->SetActive(App::AppConfig::Current().SRDebugEnable);
            if (view != nullptr) view->Refresh();
            return;
        case CardsMenu::CardBurn:
            if (_cardBurnMenuController) _cardBurnMenuController->Show();
            return;
        case CardsMenu::DezaZevor:
            if (_dezaZevorMenuController) _dezaZevorMenuController->Show();
            return;
    }
}

// The arguments are ignored and the state is read from the lobby manager again, so the manager has
// to hold the new value before it raises the event.
void CardsMenuController::OnCardsMenuChanged(Core::KEventSender, const Lobby::CardsMenuChangedEventArgs&) {
    InitCardsMenuState();
}

void CardsMenuController::OnCardItemSlotBtnClicked(Core::KEventSender,
                                                   const CardsMenuItemSlotBtnClickedEventArgs& e) {
    auto data = std::make_shared<CardInfoPopupData>();
    data->CardId = e.CardId;
    // At once, never queued: the popup manager refuses it while it is open.
    if (auto* popups = App::Need<App::AppManagerSlot::Popup>(OWNER, "OnCardItemSlotBtnClicked"))
        popups->Show(Application::Managers::PopupManager::CreatePopupConfigData(CardInfoPopup::POPUP_NAME,
                                                                                data, false));
}

// Analytics, the return menu and the menu change are each guarded on their own, so a missing
// service does not keep the others from running.
void CardsMenuController::OnBtnCardBurnClicked(Core::KEventSender, const Core::KEventArgs&) {
    constexpr const char* STEP = "OnBtnCardBurnClicked";
    if (Analytics::FirebaseAnalyticModule* firebase = Analytics::AnalyticService::Firebase(OWNER, STEP))
        firebase->MenuButtonClick(Analytics::AnalyticHelper::GetMenuButtonClickEventData(
            Analytics::FirebaseAnalyticHelper::ButtonCardBurn));
    App::Feedback::PlayButtonFeedback(OWNER, STEP);
    // Records the Cards tab as the place to return to, which OnCardBurnHideBtnClicked reads back.
    // Without this, a value cached earlier, such as Home, would take the player there instead. It
    // is set before the change that opens the burn menu.
    if (auto* burn = App::Need<App::AppManagerSlot::CardBurn>(OWNER, STEP))
        burn->CacheLobbyMenu(LobbyMenu::Cards);
    if (auto* lobby = App::Need<LobbyManagerSlot::Lobby>(OWNER, STEP))
        lobby->ChangeCardsMenu(CardsMenu::CardBurn);
}

void CardsMenuController::OnBtnConfigClicked(Core::KEventSender, const Core::KEventArgs&) {
    constexpr const char* STEP = "OnBtnConfigClicked";
    // Only a developer build shows the button; a stray tap elsewhere opens nothing.
    if (!App::AppConfig::Current().SRDebugEnable) return;
    App::Feedback::PlayButtonFeedback(OWNER, STEP);
    // The change first: its state rule hides the editor, which is then shown over the collection.
    if (auto* lobby = App::Need<LobbyManagerSlot::Lobby>(OWNER, STEP))
        lobby->ChangeCardsMenu(CardsMenu::Config);
    // The state has already changed by now, so without an editor the player just stays on the
    // collection.
    if (!_cardConfigMenuController) return;
    // Already in Config the change raises nothing: hidden here, so it is never shown twice over.
    _cardConfigMenuController->Hide();
    _cardConfigMenuController->Show();
}

// Leaves the burn menu for the tab cached when it was opened. Unlike OnBtnCardBurnClicked, it
// needs both managers: if either is missing, only the button feedback happens.
void CardsMenuController::OnCardBurnHideBtnClicked(Core::KEventSender, const Core::KEventArgs&) {
    constexpr const char* STEP = "OnCardBurnHideBtnClicked";
    App::Feedback::PlayButtonFeedback(OWNER, STEP);
    const auto* burn = App::Need<App::AppManagerSlot::CardBurn>(OWNER, STEP);
    auto* lobby = App::Need<LobbyManagerSlot::Lobby>(OWNER, STEP);
    if (burn == nullptr || lobby == nullptr) return;
    // Only Cards and Home are accepted as places to return to; with another cached value no menu
    // changes. This class itself caches only Cards.
    switch (burn->CachedLobbyMenu()) {
        case LobbyMenu::Cards:
            return lobby->ChangeLobbyMenu(LobbyMenu::Cards);
        case LobbyMenu::Home:
            return lobby->ChangeLobbyMenu(LobbyMenu::Home);
        default:
            return;
    }
}

}  // namespace Tessaly::Swishvale::Cards
