#include "cards/presentation/CardsMenuController.h"

#include "app/AppManagerContainer.h"
#include "app/Feedback.h"
#include "app/Need.h"
#include "cards/application/CardBurnManager.h"
#include "cards/application/DezaZevorManager.h"
#include "cards/presentation/CardBurnMenuController.h"
#include "cards/presentation/CardBurnMenuModel.h"
#include "cards/presentation/CardBurnMenuView.h"
#include "cards/presentation/DezaZevorMenuController.h"
#include "cards/presentation/DezaZevorMenuModel.h"
#include "cards/presentation/DezaZevorMenuView.h"
#include "lobby/application/LobbyManager.h"
#include "lobby/application/LobbyManagerSlot.h"
#include "lobby/application/LobbyMenu.h"
#include "platform/scene/SceneObject.h"
#include "services/analytics/AnalyticHelper.h"
#include "services/analytics/AnalyticService.h"
#include "services/analytics/FirebaseAnalyticHelper.h"
#include "services/analytics/FirebaseAnalyticModule.h"
#include "ui/mvc/MvcFactory.h"

namespace Tessaly::Swishvale::Cards {
namespace {

namespace Analytics = Infrastructure::Services::Analytics;
using Lobby::CardsMenu;
using Lobby::LobbyManagerSlot;
using Lobby::LobbyMenu;

constexpr const char* OWNER = "CardsMenuController";

}  // namespace

CardsMenuController::CardsMenuController() = default;
CardsMenuController::~CardsMenuController() = default;

void CardsMenuController::OnInit() {
    const Mvc::MvcFactory& factory = Mvc::MvcFactory::Instance();
    CardsMenuView* view = View();
    _cardBurnMenuController = factory.CreateController<CardBurnMenuController>(
        factory.CreateModel<CardBurnMenuModel>(), view != nullptr ? view->CardBurnMenuView() : nullptr);
    _dezaZevorMenuController = factory.CreateController<DezaZevorMenuController>(
        factory.CreateModel<DezaZevorMenuModel>(), view != nullptr ? view->DezaZevorMenuView() : nullptr);
}

void CardsMenuController::OnDeInit() {
    if (_cardBurnMenuController) _cardBurnMenuController->DeInit();
    if (_dezaZevorMenuController) _dezaZevorMenuController->DeInit();
}

void CardsMenuController::OnShow() {
    InitCardsMenuState();
}

void CardsMenuController::OnHide() {
    if (_cardBurnMenuController) _cardBurnMenuController->Hide();
    if (_dezaZevorMenuController) _dezaZevorMenuController->Hide();
}

void CardsMenuController::OnAddEvents() {
    if (CardsMenuView* view = View()) {
        _subscriptions.Add(view->OnBtnCardBurnClickedEvent, this, &CardsMenuController::OnBtnCardBurnClicked);
        _subscriptions.Add(view->OnBtnDezaZevorClickedEvent, this,
                           &CardsMenuController::OnBtnDezaZevorClicked);
        if (Cards::CardBurnMenuView* burn = view->CardBurnMenuView())
            _subscriptions.Add(burn->OnCardBurnHideBtnClickedEvent, this,
                               &CardsMenuController::OnCardBurnHideBtnClicked);
    }
    if (auto* lobby = App::Need<LobbyManagerSlot::Lobby>(OWNER, "OnAddEvents"))
        _subscriptions.Add(lobby->OnCardsMenuChangedEvent, this, &CardsMenuController::OnCardsMenuChanged);
}

void CardsMenuController::OnRemoveEvents() {
    _subscriptions.Clear();
}

void CardsMenuController::InitCardsMenuState() {
    CardsMenuView* view = View();
    Platform::SceneObject* main = view != nullptr ? view->MainContainer() : nullptr;
    if (main != nullptr) main->SetActive(false);
    if (_cardBurnMenuController) _cardBurnMenuController->Hide();
    if (_dezaZevorMenuController) _dezaZevorMenuController->Hide();
    const auto* lobby = App::Need<LobbyManagerSlot::Lobby>(OWNER, "InitCardsMenuState");
    switch (lobby != nullptr ? lobby->CardsMenu() : CardsMenu::Info) {
        case CardsMenu::Info:
        case CardsMenu::Config:
            if (main != nullptr) main->SetActive(true);
            return;
        case CardsMenu::CardBurn:
            if (_cardBurnMenuController) _cardBurnMenuController->Show();
            return;
        case CardsMenu::DezaZevor:
            if (_dezaZevorMenuController) _dezaZevorMenuController->Show();
            return;
    }
}

void CardsMenuController::OnCardsMenuChanged(Core::KEventSender, const Lobby::CardsMenuChangedEventArgs&) {
    InitCardsMenuState();
}

void CardsMenuController::OnBtnCardBurnClicked(Core::KEventSender, const Core::KEventArgs&) {
    constexpr const char* STEP = "OnBtnCardBurnClicked";
    if (Analytics::FirebaseAnalyticModule* firebase = Analytics::AnalyticService::Firebase(OWNER, STEP))
        firebase->MenuButtonClick(Analytics::AnalyticHelper::GetMenuButtonClickEventData(
            Analytics::FirebaseAnalyticHelper::ButtonCardBurn));
    App::Feedback::PlayButtonFeedback(OWNER, STEP);
    if (auto* burn = App::Need<App::AppManagerSlot::CardBurn>(OWNER, STEP))
        burn->CacheLobbyMenu(LobbyMenu::Cards);
    if (auto* lobby = App::Need<LobbyManagerSlot::Lobby>(OWNER, STEP))
        lobby->ChangeCardsMenu(CardsMenu::CardBurn);
}

void CardsMenuController::OnBtnDezaZevorClicked(Core::KEventSender, const Core::KEventArgs&) {
    constexpr const char* STEP = "OnBtnDezaZevorClicked";
    if (Analytics::FirebaseAnalyticModule* firebase = Analytics::AnalyticService::Firebase(OWNER, STEP))
        firebase->MenuButtonClick(Analytics::AnalyticHelper::GetMenuButtonClickEventData(
            Analytics::FirebaseAnalyticHelper::ButtonDezaZevor));
    App::Feedback::PlayButtonFeedback(OWNER, STEP);
    if (auto* dezaZevor = App::Need<App::AppManagerSlot::DezaZevor>(OWNER, STEP))
        dezaZevor->CacheLobbyMenu(LobbyMenu::Cards);
    // The tab is Cards already.
    if (auto* lobby = App::Need<LobbyManagerSlot::Lobby>(OWNER, STEP))
        lobby->ChangeCardsMenu(CardsMenu::DezaZevor);
}

void CardsMenuController::OnCardBurnHideBtnClicked(Core::KEventSender, const Core::KEventArgs&) {
    constexpr const char* STEP = "OnCardBurnHideBtnClicked";
    App::Feedback::PlayButtonFeedback(OWNER, STEP);
    const auto* burn = App::Need<App::AppManagerSlot::CardBurn>(OWNER, STEP);
    auto* lobby = App::Need<LobbyManagerSlot::Lobby>(OWNER, STEP);
    if (burn == nullptr || lobby == nullptr) return;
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
