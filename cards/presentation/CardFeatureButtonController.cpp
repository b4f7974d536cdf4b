/*
 * Turns taps on the card feature buttons into analytics, feedback and navigation. Home's two
 * controllers and the Cards tab's DezaZevor one subscribe to their view's click event when events
 * are added and drop it when they are removed. A tap is first reported and answered through Press,
 * then the feature's manager is told which lobby menu it came from, and last the lobby is asked to
 * move. The report, the remembered menu and the move each look up their own service and are
 * skipped alone when it is absent, so a lost report does not stop the navigation.
 */
#include "cards/presentation/CardFeatureButtonController.h"

#include "app/AppManagerContainer.h"
#include "app/Feedback.h"
#include "app/Need.h"
#include "cards/application/CardBurnManager.h"
#include "cards/application/DezaZevorManager.h"
#include "cards/presentation/CardFeatureButtonView.h"
#include "lobby/application/LobbyManager.h"
#include "lobby/application/LobbyManagerSlot.h"
#include "lobby/application/LobbyMenu.h"
#include "services/analytics/AnalyticHelper.h"
#include "services/analytics/AnalyticService.h"
#include "services/analytics/FirebaseAnalyticHelper.h"
#include "services/analytics/FirebaseAnalyticModule.h"
#include "ui/screens/ScreenPartRegistry.h"

namespace Tessaly::Swishvale::Cards {
namespace {

namespace Analytics = Infrastructure::Services::Analytics;
using Lobby::CardsMenu;
using Lobby::LobbyManagerSlot;
using Lobby::LobbyMenu;

// "Menu_Button_Click" with the button's name, then the press feedback.
void Press(const char* owner, const char* step, const char* button) {
    // Without the Firebase module the click goes unreported, but the feedback below is still asked
    // for.
    if (Analytics::FirebaseAnalyticModule* firebase = Analytics::AnalyticService::Firebase(owner, step))
        firebase->MenuButtonClick(Analytics::AnalyticHelper::GetMenuButtonClickEventData(button));
    App::Feedback::PlayButtonFeedback(owner, step);
}

// From Home: the Cards tab (which opens on its collection), then the feature's screen in it.
void OpenFromHome(const char* owner, const char* step, CardsMenu feature) {
    if (auto* lobby = App::Need<LobbyManagerSlot::Lobby>(owner, step)) {
        // The tab has to change first: it opens on its collection, and only the second call then
        // replaces that with the feature.
        lobby->ChangeLobbyMenu(LobbyMenu::Cards);
        lobby->ChangeCardsMenu(feature);
    }
}

}  // namespace

// The feature buttons on the Home tab's main screen, after its own.
TESSALY_SCREEN_MENU(HomeMenuCardBurnButtonController, HomeMainScreen, 0);
TESSALY_SCREEN_MENU(HomeMenuDezaZevorButtonController, HomeMainScreen, 1);

void HomeMenuCardBurnButtonController::OnAddEvents() {
    // Without a view there is no event to subscribe to, and this controller handles no taps.
    if (HomeMenuCardBurnButtonView* view = View())
        _subscriptions.Add(view->OnBtnCardBurnClickedEvent, this,
                           &HomeMenuCardBurnButtonController::OnBtnCardBurnClicked);
}

void HomeMenuCardBurnButtonController::OnBtnCardBurnClicked(Core::KEventSender, const Core::KEventArgs&) {
    constexpr const char* OWNER = "HomeMenuCardBurnButtonController";
    constexpr const char* STEP = "OnBtnCardBurnClicked";
    Press(OWNER, STEP, Analytics::FirebaseAnalyticHelper::ButtonCardBurn);
    // Home is stored before the lobby moves, so code that runs while card burning opens already
    // finds it. A missing manager skips only this step; the lobby is still asked to switch.
    if (auto* burn = App::Need<App::AppManagerSlot::CardBurn>(OWNER, STEP))
        burn->CacheLobbyMenu(LobbyMenu::Home);
    OpenFromHome(OWNER, STEP, CardsMenu::CardBurn);
}

void HomeMenuDezaZevorButtonController::OnAddEvents() {
    if (HomeMenuDezaZevorButtonView* view = View())
        _subscriptions.Add(view->OnBtnDezaZevorClickedEvent, this,
                           &HomeMenuDezaZevorButtonController::OnBtnDezaZevorClicked);
}

void HomeMenuDezaZevorButtonController::OnBtnDezaZevorClicked(Core::KEventSender, const Core::KEventArgs&) {
    constexpr const char* OWNER = "HomeMenuDezaZevorButtonController";
    constexpr const char* STEP = "OnBtnDezaZevorClicked";
    Press(OWNER, STEP, Analytics::FirebaseAnalyticHelper::ButtonDezaZevor);
    // The menu is stored with DezaZevor's own manager, so the one given to the card-burn manager
    // is not involved.
    if (auto* dezaZevor = App::Need<App::AppManagerSlot::DezaZevor>(OWNER, STEP))
        dezaZevor->CacheLobbyMenu(LobbyMenu::Home);
    OpenFromHome(OWNER, STEP, CardsMenu::DezaZevor);
}

void CardsMenuDezaZevorButtonController::OnAddEvents() {
    if (CardsMenuDezaZevorButtonView* view = View())
        _subscriptions.Add(view->OnBtnDezaZevorClickedEvent, this,
                           &CardsMenuDezaZevorButtonController::OnBtnDezaZevorClicked);
}

void CardsMenuDezaZevorButtonController::OnBtnDezaZevorClicked(Core::KEventSender, const Core::KEventArgs&) {
    constexpr const char* OWNER = "CardsMenuDezaZevorButtonController";
    constexpr const char* STEP = "OnBtnDezaZevorClicked";
    Press(OWNER, STEP, Analytics::FirebaseAnalyticHelper::ButtonDezaZevor);
    // The feature can be opened from two places, so the stored value differs by button: Home's
    // handler stores Home, this one stores Cards.
    if (auto* dezaZevor = App::Need<App::AppManagerSlot::DezaZevor>(OWNER, STEP))
        dezaZevor->CacheLobbyMenu(LobbyMenu::Cards);
    // The tab is Cards already.
    if (auto* lobby = App::Need<LobbyManagerSlot::Lobby>(OWNER, STEP))
        lobby->ChangeCardsMenu(CardsMenu::DezaZevor);
}

}  // namespace Tessaly::Swishvale::Cards
