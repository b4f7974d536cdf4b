#include "cards/presentation/CardsMenuController.h"

#include "app/AppManagerContainer.h"
#include "app/Feedback.h"
#include "app/Need.h"
#include "cards/application/CardBurnManager.h"
#include "cards/presentation/CardBurnMenuController.h"
#include "cards/presentation/CardBurnMenuModel.h"
#include "cards/presentation/CardBurnMenuView.h"
#include "framework/core/KMissing.h"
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
}

void CardsMenuController::OnDeInit() {
    if (_cardBurnMenuController) _cardBurnMenuController->DeInit();
}

void CardsMenuController::OnShow() {
    InitCardsMenuState();
}

void CardsMenuController::OnHide() {
    if (_cardBurnMenuController) _cardBurnMenuController->Hide();
}

void CardsMenuController::OnAddEvents() {
    if (CardsMenuView* view = View()) {
        _subscriptions.Add(view->OnBtnCardBurnClickedEvent, this, &CardsMenuController::OnBtnCardBurnClicked);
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
            return Core::Missing(OWNER, "InitCardsMenuState", "DezaZevorMenuController");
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
