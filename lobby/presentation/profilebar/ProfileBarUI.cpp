/*
 * Decides which bars the lobby strip shows and keeps them in step with navigation. BarsOf turns
 * the lobby's current menus into a set of flags, and InitContent hides the bars and then shows the
 * flagged ones. Showing the strip runs InitContent and subscribes it to the lobby's menu events;
 * hiding the strip drops those subscriptions. When the store opens, the strip sets a layout of its
 * own without the flags, and when it closes InitContent brings the navigation layout back.
 */
#include "lobby/presentation/profilebar/ProfileBarUI.h"

#include "app/AppManagerSlot.h"
#include "app/Need.h"
#include "framework/core/KExtensions.h"
#include "framework/core/KMissing.h"
#include "lobby/application/LobbyManager.h"
#include "lobby/application/LobbyManagerContainer.h"
#include "lobby/presentation/profilebar/CoinBarUI.h"
#include "lobby/presentation/profilebar/ConnectBarUI.h"
#include "lobby/presentation/profilebar/CrownBarUI.h"
#include "lobby/presentation/profilebar/DailyRewardsBarUI.h"
#include "lobby/presentation/profilebar/GemBarUI.h"
#include "lobby/presentation/profilebar/NewsletterBarUI.h"
#include "lobby/presentation/profilebar/ProfileBarLookups.h"
#include "lobby/presentation/profilebar/RingBarUI.h"
#include "lobby/presentation/profilebar/WinStreakBarUI.h"
#include "lobby/presentation/profilebar/XpBarUI.h"
#include "matchmaking/application/IBlacktop.h"
#include "platform/animation/AnimationPlayer.h"
#include "platform/scene/SceneObject.h"
#include "platform/sdk/Facebook.h"
#include "platform/widgets/Button.h"
#include "ui/controls/KButton.h"

namespace Tessaly::Swishvale::Lobby {
namespace {

using Application::Managers::LobbyManager;

constexpr const char* OWNER = "ProfileBarUI";

// The bars one navigation state shows.
struct VisibleBars {
    // The win-streak and daily-rewards bars have no flag here, so InitContent never turns them on.
    bool Xp = false;
    bool Coin = false;
    bool Gem = false;
    bool Crown = false;
    bool Ring = false;
    bool Newsletter = false;
    bool Connect = false;
};

constexpr VisibleBars NONE{};
constexpr VisibleBars XP_COIN_GEM{.Xp = true, .Coin = true, .Gem = true};

// Picks the bars of the Home tab from its inner menu; the play area and the events go one level
// deeper. For example, PlayArea with NormalMode gives xp, coins, crowns and rings, while PlayArea
// with another mode gives xp, coins and gems.
VisibleBars HomeBars(const LobbyManager& lobby) {
    switch (lobby.HomeMenu()) {
        case HomeMenu::Main:
            return {.Xp = true, .Coin = true, .Gem = true, .Newsletter = true, .Connect = true};
        case HomeMenu::PlayArea:
            // The court list shows the crowns and rings its courts are played for.
            if (lobby.PlayAreaMenu() == PlayAreaMenu::NormalMode)
                return {.Xp = true, .Coin = true, .Crown = true, .Ring = true};
            return XP_COIN_GEM;
        case HomeMenu::Events:
            return lobby.EventsMenu() == EventsMenu::Main ? XP_COIN_GEM : NONE;
        case HomeMenu::Leaderboard:
        case HomeMenu::SeasonPass:
        case HomeMenu::Character:
            return NONE;
    }
    // Reached only by a value that no case names; such a menu shows no bars. With no default
    // label, a compiler can warn when a new menu is left out of the switch.
    return NONE;
}

// Maps the lobby's top-level menu to bars. Home and Cards depend on their sub-menus; the other
// menus each have one fixed set.
VisibleBars BarsOf(const LobbyManager& lobby) {
    switch (lobby.LobbyMenu()) {
        case LobbyMenu::Home:
            return HomeBars(lobby);
        case LobbyMenu::Profile:
        case LobbyMenu::Settings:
        case LobbyMenu::FreeTv:
            return XP_COIN_GEM;
        case LobbyMenu::Matchmaking:
            return NONE;
        case LobbyMenu::Cards:
            switch (lobby.CardsMenu()) {
                case CardsMenu::Info:
                    return XP_COIN_GEM;
                case CardsMenu::CardBurn:
                    return {.Coin = true, .Gem = true};
                case CardsMenu::Config:
                case CardsMenu::DezaZevor:
                    return NONE;
            }
            return NONE;
    }
    return NONE;
}

// Works for any bar type with Show and Hide. A bar the scene does not have is skipped, so the
// setters below need no null checks.
template <typename TBar>
void SetVisibility(TBar* bar, bool visible) {
    if (bar == nullptr) return;
    if (visible)
        bar->Show();
    else
        bar->Hide();
}

// A player signed in with Facebook has no need of the invitation to connect.
bool IsFacebookLoggedIn() {
    // Read at each call, so a login made while the connect bar is on takes effect the next time
    // that bar's visibility is set.
    return Platform::Facebook::IsLoggedIn();
}

}  // namespace

void ProfileBarUI::OnShow() {
    InitContent();
    // InitContent leaves this bar alone, so it is reset here, once per show. A later navigation
    // change therefore does not undo a caller that has turned it on.
    SetWinStreakBarUIVisibility(false);
    AddEvents();
}

void ProfileBarUI::OnHide() {
    // This leaves the win-streak bar and the back button as they are; the next OnShow switches
    // both off.
    HideBars();
    RemoveEvents();
}

void ProfileBarUI::InitContent() {
    SetBackButtonVisibility(false);
    // Hidden before the manager lookup, so without a lobby manager the strip ends up empty and
    // does not keep the bars of the previous menu. A bar that belongs to both the old and the new
    // menu gets a Hide followed by a Show.
    HideBars();
    const LobbyManager* lobby = App::Need<LobbyManagerSlot::Lobby>(OWNER, "InitContent");
    if (lobby == nullptr) return;
    const VisibleBars bars = BarsOf(*lobby);
    // On the main home menu this turns on xp, coins, gems and news, and the connect bar only if
    // there is no Facebook login.
    SetXpBarUIVisibility(bars.Xp);
    SetCoinBarUIVisibility(bars.Coin);
    SetGemBarUIVisibility(bars.Gem);
    SetCrownBarUIVisibility(bars.Crown);
    SetRingBarUIVisibility(bars.Ring);
    SetNewsletterBarUIVisibility(bars.Newsletter);
    SetConnectBarUIVisibility(bars.Connect);
}

void ProfileBarUI::HideProfileBarUI() {
    SetBackButtonVisibility(false);
    HideBars();
}

void ProfileBarUI::HideBars() {
    SetXpBarUIVisibility(false);
    SetCoinBarUIVisibility(false);
    SetGemBarUIVisibility(false);
    SetCrownBarUIVisibility(false);
    SetRingBarUIVisibility(false);
    SetNewsletterBarUIVisibility(false);
    SetConnectBarUIVisibility(false);
    SetDailyRewardsUIVisibility(false);
}

void ProfileBarUI::SetBackButtonVisibility(bool visible) {
    if (_references.BackButtonContainer != nullptr) _references.BackButtonContainer->SetActive(visible);
}

void ProfileBarUI::SetXpBarUIVisibility(bool visible) {
    SetVisibility(_references.XpBar, visible);
}

void ProfileBarUI::SetCoinBarUIVisibility(bool visible) {
    SetVisibility(_references.CoinBar, visible);
}

void ProfileBarUI::SetGemBarUIVisibility(bool visible) {
    SetVisibility(_references.GemBar, visible);
}

void ProfileBarUI::SetCrownBarUIVisibility(bool visible) {
    SetVisibility(_references.CrownBar, visible);
}

void ProfileBarUI::SetRingBarUIVisibility(bool visible) {
    SetVisibility(_references.RingBar, visible);
}

void ProfileBarUI::SetWinStreakBarUIVisibility(bool visible) {
    SetVisibility(_references.WinStreakBar, visible);
}

void ProfileBarUI::SetNewsletterBarUIVisibility(bool visible) {
    SetVisibility(_references.NewsletterBar, visible);
}

void ProfileBarUI::SetConnectBarUIVisibility(bool visible) {
    SetVisibility(_references.ConnectBar, visible && !IsFacebookLoggedIn());
}

void ProfileBarUI::SetDailyRewardsUIVisibility(bool visible) {
    // The argument is tested first, so hiding the bar does not ask the daily-rewards manager.
    SetVisibility(_references.DailyRewardsBar,
                  visible && DailyRewardsBarUI::AllowShowDailyRewards(OWNER, "SetDailyRewardsUIVisibility"));
}

void ProfileBarUI::AddEvents() {
    // Starting from an empty list keeps a repeated show from subscribing twice.
    RemoveEvents();
    if (LobbyManager* lobby = App::Need<LobbyManagerSlot::Lobby>(OWNER, "AddEvents")) {
        // One generic lambda fits events with different argument types. The arguments can be
        // ignored because InitContent reads the current menus from the lobby manager.
        auto initContent = [this](Core::KEventSender, const auto&) { InitContent(); };
        _subscriptions.Add(lobby->OnLobbyStateChangedEvent, this, initContent);
        _subscriptions.Add(lobby->OnHomeMenuChangedEvent, this, initContent);
        _subscriptions.Add(lobby->OnMatchmakingMenuChangedEvent, this, initContent);
        _subscriptions.Add(lobby->OnCardsMenuChangedEvent, this, initContent);
        _subscriptions.Add(lobby->OnPlayAreaMenuChangedEvent, this, initContent);
        _subscriptions.Add(lobby->OnEventsMenuChangedEvent, this, initContent);
        // Has its own handler, because its argument tells opening from closing and the store
        // layout does not come from BarsOf.
        _subscriptions.Add(lobby->OnStoreStateChangedEvent, this, &ProfileBarUI::OnStoreStateChanged);
    }
    if (_references.BtnBack != nullptr)
        _references.BtnBack->AddOnClickListener([this] { OnBtnBackClicked(); });
    if (_references.ConnectBar != nullptr)
        _subscriptions.Add(_references.ConnectBar->OnBtnConnectClickedEvent, this,
                           &ProfileBarUI::OnConnectBarClicked);
    // The court info panel's entry animation hides the bar and brings it back.
    if (auto* blacktop = App::NeedAs<App::AppManagerSlot::Blacktop, Application::Managers::IBlacktop>(
            OWNER, "AddEvents")) {
        _subscriptions.Add(blacktop->BlacktopEntryAnimationHideProfileBarEvent(), this,
                           [this](Core::KEventSender, const Core::KEventArgs&) { HideProfileBarUI(); });
        _subscriptions.Add(blacktop->BlacktopEntryAnimationShowProfileBarEvent(), this,
                           [this](Core::KEventSender, const Core::KEventArgs&) { InitContent(); });
    }
}

void ProfileBarUI::RemoveEvents() {
    // Drops the lobby, connect-bar and blacktop subscriptions together. The back button's listener
    // is not held in this list, so it is removed separately.
    _subscriptions.Clear();
    if (_references.BtnBack != nullptr) _references.BtnBack->RemoveOnClickListener();
}

void ProfileBarUI::OnStoreStateChanged(Core::KEventSender, const StoreStateChangedEventArgs& e) {
    // The store has closed: go back to the bars of the current menu, which also switches the back
    // button off.
    if (!e.StoreVisibilityState) {
        InitContent();
        return;
    }
    // All eight bars are set one by one, since the menu beneath the store may have left any of
    // them on or off. The win-streak bar keeps its state.
    SetBackButtonVisibility(true);
    SetXpBarUIVisibility(false);
    SetCoinBarUIVisibility(true);
    SetGemBarUIVisibility(true);
    SetCrownBarUIVisibility(false);
    SetRingBarUIVisibility(false);
    SetNewsletterBarUIVisibility(false);
    SetConnectBarUIVisibility(false);
    SetDailyRewardsUIVisibility(false);
}

void ProfileBarUI::OnConnectBarClicked(Core::KEventSender, const Core::KEventArgs&) {
    // Passes the tap on with the strip as sender, so a listener need not know the connect bar.
    Extensions::KExtensions::Raise(OnBtnConnectClickedEvent, this);
}

void ProfileBarUI::OnBtnBackClicked() {
    // Only asks the lobby to close the store; the bars are put back by OnStoreStateChanged, not
    // here.
    if (LobbyManager* lobby = App::Need<LobbyManagerSlot::Lobby>(OWNER, "OnBtnBackClicked"))
        lobby->HideStore();
}

}  // namespace Tessaly::Swishvale::Lobby
