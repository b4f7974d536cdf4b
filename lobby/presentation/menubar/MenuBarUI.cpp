/*
 * Draws the lobby's menu bar from the current state of several managers and turns its taps into
 * menu changes. Showing the bar caches the layout group, redraws everything through InitAll and
 * then subscribes; hiding it drops the listeners and subscriptions. A tap does not move labels or
 * glows itself: it asks the lobby manager for another menu, and the manager's change events come
 * back through RefreshForNavigation, which reads the new state. The Init methods recompute their
 * part from scratch, so they can run again at any time. Managers are looked up at each use and may
 * be absent, in which case the part that depends on them is hidden, shows zero or does nothing.
 */
#include "lobby/presentation/menubar/MenuBarUI.h"

#include <initializer_list>
#include <memory>
#include <string>

#include "app/AppManagerContainer.h"
#include "app/Feedback.h"
#include "app/Need.h"
#include "app/NoConnectionView.h"
#include "app/PlayNormalModeTutorialSteps.h"
#include "app/ServiceContainer.h"
#include "app/TutorialHelper.h"
#include "app/timing/DurationManager.h"
#include "freetv/application/FreeTVRewardManager.h"
#include "lobby/application/ILobbyBoxes.h"
#include "lobby/application/LobbyManager.h"
#include "lobby/application/LobbyManagerContainer.h"
#include "lobby/application/MenuStateManager.h"
#include "lobby/application/data/MenuStateInfoData.h"
#include "matchmaking/application/IBlacktop.h"
#include "passes/application/TasksManager.h"
#include "passes/application/TasksPopupData.h"
#include "passes/application/data/TasksDataRepository.h"
#include "platform/animation/AnimationPlayer.h"
#include "platform/core/Log.h"
#include "platform/device/Device.h"
#include "platform/scene/SceneObject.h"
#include "platform/tween/Tweens.h"
#include "platform/widgets/Button.h"
#include "platform/widgets/HorizontalLayoutGroup.h"
#include "platform/widgets/Text.h"
#include "services/analytics/AnalyticHelper.h"
#include "services/analytics/AnalyticService.h"
#include "services/analytics/FirebaseAnalyticHelper.h"
#include "services/analytics/FirebaseAnalyticModule.h"
#include "store/application/services/StoreService.h"
#include "ui/controls/BorderedTextUIComponent.h"
#include "ui/controls/KButton.h"
#include "ui/popups/KPopupData.h"
#include "ui/popups/PopupHelper.h"
#include "ui/popups/PopupManager.h"

namespace Tessaly::Swishvale::Lobby {
namespace {

namespace Analytics = Infrastructure::Services::Analytics;
using Application::Managers::LobbyManager;
using UI::Controls::KButton;

// Passed with a step name, normally the calling method's, to the lookups, feedback and connection
// checks below.
constexpr const char* OWNER = "MenuBarUI";
// The normal-match tutorial's step that waits for the Play tap.
constexpr int TUTORIAL_PLAY_STEP = 1;

// Shared by the lock, the free badge and the tap handler, so the three agree on when the Shop can
// be used.
bool IsStoreInitialized() {
    return App::ServiceContainer::IsStoreInitialized();
}

// Accepts null so that callers can pass references straight from _references, and can loop over
// them, without a check at each call.
void SetActive(Platform::SceneObject* object, bool active) {
    if (object != nullptr) object->SetActive(active);
}

// Same null tolerance for labels; the component itself has no switch here, so the scene object
// that carries it is toggled.
void SetActive(Components::UI::BorderedTextUIComponent* text, bool active) {
    if (text != nullptr) text->Object().SetActive(active);
}

// Runs over PRESS_DURATION from whatever scale the button has now, so an interrupted press
// continues from its midpoint instead of jumping. A null button is ignored, which
// MenuBarUIBtnAnimation relies on for targets that have no button.
void TweenScale(KButton* button, float scale) {
    if (button == nullptr) return;
    Platform::SceneObject* object = &button->Object();
    // A press during the previous tween takes over: both writing the scale would fight.
    Platform::Tweens::Kill(object);
    // The tween is started on the same object that Kill received; the two must stay on one target,
    // or the old tween would survive.
    Platform::Tweens::Scale(object, scale, MenuBarUI::PRESS_DURATION);
}

}  // namespace

// --- showing and hiding ---

void MenuBarUI::OnShow() {
    // Must be cached before InitAll, because SetButtonVisibility sets the spacing through it. It
    // stays null when the container is missing, and the spacing is then left alone.
    _contentLayoutGroup = _references.ContainerContent != nullptr
                              ? _references.ContainerContent->Get<Platform::HorizontalLayoutGroup>()
                              : nullptr;
    // Each show starts with Home as the button to release, so the first tap on another button
    // tweens Home back to 1.0 whatever was tapped before the bar was last hidden.
    _lastClickedButtonTarget = TARGET_HOME;
    // State is read before subscribing; from then on the events keep it current.
    InitAll();
    AddEvents();
}

// Full redraw, used on show and again when the store finishes initialising. The steps don't read
// each other's results, except that the lock state is set inside InitMenuButtonState and so is
// skipped while the bar is hidden.
void MenuBarUI::InitAll() {
    InitMenuButtonState();
    InitShopButtonFreeIndicatorState();
    InitMissionsButtonClaimIndicatorState();
    InitCardsButtonNewIndicatorState();
    InitFreeTvNotificationAmount();
    SetButtonVisibility();
    InitMissionsInfoText();
}

// Recounts the Free TV rewards and nothing else; the other parts follow their events.
void MenuBarUI::OnRefresh() {
    InitFreeTvNotificationAmount();
}

// The click callbacks and subscriptions capture this object, so they have to be released here,
// while it is still alive.
void MenuBarUI::OnHide() {
    RemoveEvents();
}

// --- bar state ---

void MenuBarUI::InitMenuButtonState() {
    // Both containers go off first, so each early return below leaves the bar hidden without
    // further work.
    SetActive(_references.ContainerBackground, false);
    SetActive(_references.ContainerContent, false);
    // Without the lobby manager there is nothing to follow: the bar stays hidden.
    const LobbyManager* lobby = App::Need<LobbyManagerSlot::Lobby>(OWNER, "InitMenuButtonState");
    if (lobby == nullptr) return;
    // Labels, glows and the lock are not updated while the bar is hidden. That is fine because
    // every path that shows it again passes through this method and sets them then.
    if (IsBarHidden()) return;
    SetActive(_references.ContainerBackground, true);
    SetActive(_references.ContainerContent, true);
    InitLabels(lobby->LobbyMenu(), lobby->HomeMenu());
    InitGlows(lobby->LobbyMenu(), lobby->HomeMenu());
    // Done on each visible redraw, so a store that became ready while the bar was hidden is
    // unlocked as soon as the bar returns.
    InitShopButtonLockState();
}

// Decides by walking down the menu levels: lobby menu first, then the sub-menu that belongs to it.
// A sub-menu value is consulted only under its own parent, since it may still hold an earlier
// choice when another parent is open. For example Home, then Events, then KingsCup hides the bar,
// while Cards with EventsMenu still at KingsCup does not.
bool MenuBarUI::IsBarHidden() const {
    // Dereferenced without a check: the caller must already have found the lobby manager, as
    // InitMenuButtonState does just before the call.
    const LobbyManager& lobby = *LobbyManagerContainer::Find<LobbyManagerSlot::Lobby>();
    switch (lobby.LobbyMenu()) {
        case LobbyMenu::Matchmaking:
            return true;
        // The cards section keeps the bar except in these three sub-menus.
        case LobbyMenu::Cards:
            return lobby.CardsMenu() == CardsMenu::Config || lobby.CardsMenu() == CardsMenu::CardBurn ||
                   lobby.CardsMenu() == CardsMenu::DezaZevor;
        case LobbyMenu::Home:
            switch (lobby.HomeMenu()) {
                case HomeMenu::SeasonPass:
                case HomeMenu::Character:
                    return true;
                // Just the four listed events take the whole screen from the bar; with any other
                // EventsMenu value it stays visible.
                case HomeMenu::Events:
                    return lobby.EventsMenu() == EventsMenu::KingsCup ||
                           lobby.EventsMenu() == EventsMenu::GOAT ||
                           lobby.EventsMenu() == EventsMenu::CasinoRoyale ||
                           lobby.EventsMenu() == EventsMenu::WorldTour;
                // Within the play area only Blacktop can hide the bar, and then only while its
                // views are visible. That visibility can change without a menu change, which is
                // why AddEvents also listens to the manager's visibility event.
                case HomeMenu::PlayArea:
                    if (lobby.PlayAreaMenu() != PlayAreaMenu::Blacktop) return false;
                    // No Blacktop views without the manager.
                    if (const auto* blacktop =
                            App::NeedAs<App::AppManagerSlot::Blacktop, Application::Managers::IBlacktop>(
                                OWNER, "InitMenuButtonState"))
                        return blacktop->IsBlacktopViewsVisible();
                    return false;
                default:
                    return false;
            }
        default:
            return false;
    }
}

// Clears all labels and then turns on at most one, so the previous menu needs no tracking. Null
// labels in the list are skipped by SetActive.
void MenuBarUI::InitLabels(LobbyMenu menu, HomeMenu homeMenu) {
    for (BorderedText* label :
         {_references.TxtHomeButton, _references.TxtFreeTvButton, _references.TxtRankingButton,
          _references.TxtCardsButton, _references.TxtSettingsButton, _references.TxtStoreButton,
          _references.TxtMissionsButton})
        SetActive(label, false);
    switch (menu) {
        case LobbyMenu::Home:
            // The leaderboard is a sub-menu of Home but has its own button, so Home with
            // Leaderboard lights the ranking label and every other Home sub-menu lights the Home
            // label.
            SetActive(
                homeMenu == HomeMenu::Leaderboard ? _references.TxtRankingButton : _references.TxtHomeButton,
                true);
            break;
        case LobbyMenu::Settings:
            SetActive(_references.TxtSettingsButton, true);
            break;
        case LobbyMenu::Cards:
            SetActive(_references.TxtCardsButton, true);
            break;
        case LobbyMenu::FreeTv:
            SetActive(_references.TxtFreeTvButton, true);
            break;
        // Neither menu has a button on the bar, so no label is lit.
        case LobbyMenu::Profile:
        case LobbyMenu::Matchmaking:
            break;
    }
}

// Follows the same mapping as InitLabels. The two switches must be changed together, or the label
// and the glow would point at different buttons.
void MenuBarUI::InitGlows(LobbyMenu menu, HomeMenu homeMenu) {
    for (Platform::SceneObject* glow :
         {_references.GoHomeGlow, _references.GoRankingGlow, _references.GoFreeTvGlow,
          _references.GoSettingsGlow, _references.GoStoreGlow, _references.GoCardsGlow})
        SetActive(glow, false);
    switch (menu) {
        case LobbyMenu::Home:
            SetActive(homeMenu == HomeMenu::Leaderboard ? _references.GoRankingGlow : _references.GoHomeGlow,
                      true);
            break;
        case LobbyMenu::Settings:
            SetActive(_references.GoSettingsGlow, true);
            break;
        case LobbyMenu::Cards:
            SetActive(_references.GoCardsGlow, true);
            break;
        case LobbyMenu::FreeTv:
            SetActive(_references.GoFreeTvGlow, true);
            break;
        case LobbyMenu::Profile:
        case LobbyMenu::Matchmaking:
            break;
    }
}

// Lock, loading icon and interactability come from one reading of the store state, so they can't
// disagree: not initialised gives lock on, icon on and taps off, and initialised gives the
// reverse.
void MenuBarUI::InitShopButtonLockState() {
    const bool initialized = IsStoreInitialized();
    SetActive(_references.GoShopLock, !initialized);
    SetActive(_references.GoShopButtonLoadingIcon, !initialized);
    if (_references.BtnShop != nullptr) _references.BtnShop->SetInteractable(initialized);
}

// Shows the Play button and adapts the row to it. Under Home it appears for Main, Leaderboard and
// Events, and so not for PlayArea, which is where the button leads; the other listed lobby menus
// always have it. Without a lobby manager it stays hidden.
void MenuBarUI::SetButtonVisibility() {
    SetActive(_references.GoPlayButtonContainer, false);
    bool showPlay = false;
    if (const LobbyManager* lobby = App::Need<LobbyManagerSlot::Lobby>(OWNER, "SetButtonVisibility")) {
        switch (lobby->LobbyMenu()) {
            case LobbyMenu::Home:
                showPlay = lobby->HomeMenu() == HomeMenu::Main ||
                           lobby->HomeMenu() == HomeMenu::Leaderboard ||
                           lobby->HomeMenu() == HomeMenu::Events;
                break;
            case LobbyMenu::Profile:
            case LobbyMenu::Matchmaking:
            case LobbyMenu::Settings:
            case LobbyMenu::Cards:
            case LobbyMenu::FreeTv:
                showPlay = true;
                break;
        }
    }
    SetActive(_references.GoPlayButtonContainer, showPlay);
    // Asks the object instead of reusing showPlay: with a missing container showPlay may be true
    // although nothing is displayed, and the row must then use the spacing without Play.
    const bool playShown =
        _references.GoPlayButtonContainer != nullptr && _references.GoPlayButtonContainer->ActiveSelf();
    if (_contentLayoutGroup != nullptr)
        _contentLayoutGroup->SetSpacing(playShown ? SPACING_WITH_PLAY : SPACING_WITHOUT_PLAY);
}

// The badge needs both conditions, a free box and an initialised store. It is therefore recomputed
// on box refreshes, on store initialisation through InitAll and, while it is off, on timer ticks.
void MenuBarUI::InitShopButtonFreeIndicatorState() {
    const auto* boxes = App::NeedAs<App::AppManagerSlot::Box, Application::Managers::ILobbyBoxes>(
        OWNER, "InitShopButtonFreeIndicatorState");
    // The free box is taken in the store: the badge waits for the store to be ready.
    const bool available = boxes != nullptr && boxes->IsFreeBoxAvailable();
    SetActive(_references.GoShopFreeIndicatorContainer, available && IsStoreInitialized());
}

// One claimable mission is enough to light the badge. With no tasks manager or an empty mission
// list it goes off.
void MenuBarUI::InitMissionsButtonClaimIndicatorState() {
    auto* tasks = App::Need<App::AppManagerSlot::Tasks>(OWNER, "InitMissionsButtonClaimIndicatorState");
    bool claimable = false;
    if (tasks != nullptr)
        for (const Data::TaskData& mission : tasks->GetActiveTasksList(Data::TaskType::Mission))
            claimable = claimable || mission.State == Data::TaskState::Claimable;
    SetActive(_references.GoMissionsClaimIndicatorContainer, claimable);
}

// Shows progress as claimed/total. With one mission Claimed, one Claimable and one in another
// state, claimed is 1 and total is 3, giving "1/3" in #FFBD00; three Claimed missions give "3/3"
// in #58A55B.
void MenuBarUI::InitMissionsInfoText() {
    auto* tasks = App::Need<App::AppManagerSlot::Tasks>(OWNER, "InitMissionsInfoText");
    int claimed = 0;
    bool anyNotClaimable = false;
    int total = 0;
    if (tasks != nullptr)
        for (const Data::TaskData& mission : tasks->GetActiveTasksList(Data::TaskType::Mission)) {
            ++total;
            claimed += mission.State == Data::TaskState::Claimed ? 1 : 0;
            // A Claimed mission also counts as not claimable, so the text still shows once
            // everything is claimed. It disappears only when all missions are waiting to be
            // claimed or the list is empty.
            anyNotClaimable = anyNotClaimable || mission.State != Data::TaskState::Claimable;
        }
    SetActive(_references.TxtMissionInfo, anyNotClaimable);
    // Returning here also keeps an empty list from being written as "0/0".
    if (!anyNotClaimable || _references.TxtMissionInfo == nullptr) return;
    _references.TxtMissionInfo->SetText(std::to_string(claimed) + "/" + std::to_string(total));
    _references.TxtMissionInfo->SetTextColor(claimed == total ? "#58A55B" : "#FFBD00");
}

// Badge and text are derived from the same mission list, so both are redone together; updating one
// alone could leave a claim badge beside an outdated count.
void MenuBarUI::OnTasksChanged() {
    InitMissionsButtonClaimIndicatorState();
    InitMissionsInfoText();
}

void MenuBarUI::InitCardsButtonNewIndicatorState() {
    // No flags, no badge.
    const auto* menuState =
        App::Need<App::AppManagerSlot::MenuState>(OWNER, "InitCardsButtonNewIndicatorState");
    SetActive(_references.GoCardsNewIndicatorContainer,
              menuState != nullptr && menuState->AllowShowNewIndicator(Data::MenuStateId::CardsMenu));
}

// Writes the number even when it is 0; visibility is not touched here.
void MenuBarUI::InitFreeTvNotificationAmount() {
    // No rewards without the Free TV manager.
    auto* freeTv = App::Need<App::AppManagerSlot::FreeTVReward>(OWNER, "InitFreeTvNotificationAmount");
    const int amount = freeTv != nullptr ? freeTv->AvailableFreeTVRewardAmount() : 0;
    if (_references.TxtNotificationAmount != nullptr)
        _references.TxtNotificationAmount->SetText(std::to_string(amount));
}

// --- press animation ---

KButton* MenuBarUI::ButtonOfTarget(const std::string& target) const {
    if (target == TARGET_HOME) return _references.BtnHomeMenu;
    if (target == TARGET_LEADERBOARD) return _references.BtnRanking;
    if (target == TARGET_FREE_TV) return _references.BtnFreeTv;
    if (target == TARGET_SETTINGS) return _references.BtnSettings;
    if (target == TARGET_CARDS) return _references.BtnCards;
    return nullptr;
}

// Releases the last pressed button and then enlarges or shrinks the new one to PRESSED_SCALE. The
// order matters when both are the same button: the second call kills the release tween and the
// button ends pressed, whereas the reverse order would leave it at 1.0.
void MenuBarUI::MenuBarUIBtnAnimation(const std::string& target) {
    TweenScale(ButtonOfTarget(_lastClickedButtonTarget), 1.0f);
    TweenScale(ButtonOfTarget(target), PRESSED_SCALE);
    // Remembered even if the target has no button. After Play, whose target ButtonOfTarget does
    // not map, the old button has been released and the next tap finds nothing to release.
    _lastClickedButtonTarget = target;
}

// Returns the listed buttons to normal size without touching _lastClickedButtonTarget. The next
// tap may then release a button already at 1.0, which changes nothing visible.
void MenuBarUI::ResetAllButtonScales() {
    for (KButton* button :
         {_references.BtnHomeMenu, _references.BtnShop, _references.BtnRanking, _references.BtnFreeTv,
          _references.BtnSettings, _references.BtnCards, _references.BtnMissions})
        TweenScale(button, 1.0f);
}

// --- events ---

void MenuBarUI::AddEvents() {
    // A second show without a hide between must not double every tap.
    RemoveEvents();
    // Skips buttons that are not set, so a bar with fewer buttons still connects the rest.
    const auto listen = [](KButton* button, KButton::Callback callback) {
        if (button != nullptr) button->AddOnClickListener(std::move(callback));
    };
    listen(_references.BtnHomeMenu, [this] { OnBtnHomeMenuClicked(); });
    listen(_references.BtnSettings, [this] { OnBtnSettingsClicked(); });
    listen(_references.BtnShop, [this] { OnBtnShopClicked(); });
    listen(_references.BtnRanking, [this] { OnBtnRankingClicked(); });
    listen(_references.BtnCards, [this] { OnBtnCardsClicked(); });
    listen(_references.BtnFreeTv, [this] { OnBtnFreeTvClicked(); });
    listen(_references.BtnPlay, [this] { OnBtnPlayClicked(); });
    listen(_references.BtnMissions, [this] { OnBtnMissionsClicked(); });

    // All five navigation events are needed because IsBarHidden and SetButtonVisibility read
    // different menu levels, and a change at one level need not be reported by another. A manager
    // absent at this moment, here or below, is not subscribed until AddEvents runs again.
    if (LobbyManager* lobby = App::Need<LobbyManagerSlot::Lobby>(OWNER, "AddEvents")) {
        _subscriptions.Add(lobby->OnLobbyStateChangedEvent, this, &MenuBarUI::OnLobbyStateChanged);
        _subscriptions.Add(lobby->OnCardsMenuChangedEvent, this, &MenuBarUI::OnCardsMenuChanged);
        _subscriptions.Add(lobby->OnHomeMenuChangedEvent, this, &MenuBarUI::OnHomeMenuChanged);
        _subscriptions.Add(lobby->OnPlayAreaMenuChangedEvent, this, &MenuBarUI::OnPlayAreaMenuChanged);
        _subscriptions.Add(lobby->OnEventsMenuChangedEvent, this, &MenuBarUI::OnEventsMenuChanged);
    }
    // Success and failure share one handler, which simply asks the manager again whether a free
    // box is available.
    if (auto* boxes =
            App::NeedAs<App::AppManagerSlot::Box, Application::Managers::ILobbyBoxes>(OWNER, "AddEvents")) {
        _subscriptions.Add(boxes->FreeBoxRefreshSucceededEvent(), this, &MenuBarUI::OnFreeBoxRefreshed);
        _subscriptions.Add(boxes->FreeBoxRefreshFailedEvent(), this, &MenuBarUI::OnFreeBoxRefreshed);
    }
    if (auto* clock = App::Need<App::AppManagerSlot::Duration>(OWNER, "AddEvents"))
        _subscriptions.Add(clock->OnDurationManagerTimerTickedEvent, this,
                           &MenuBarUI::OnDurationManagerTimerTicked);
    // A store that initialises while the bar is up unlocks the Shop button.
    if (auto* store = App::Need<App::ServiceSlot::Store>(OWNER, "AddEvents"))
        _subscriptions.Add(store->OnStoreServiceInitializeSuccessEvent, this,
                           &MenuBarUI::OnStoreServiceInitializeSuccess);
    if (auto* tasks = App::Need<App::AppManagerSlot::Tasks>(OWNER, "AddEvents")) {
        // The generic argument lets one lambda serve events with different argument types. The
        // arguments are ignored because OnTasksChanged rereads the whole list, so failed claims
        // can be handled the same way as successful ones.
        auto refresh = [this](Core::KEventSender, const auto&) { OnTasksChanged(); };
        _subscriptions.Add(tasks->OnTaskRewardClaimSucceededEvent, this, refresh);
        _subscriptions.Add(tasks->OnTaskRewardClaimFailedEvent, this, refresh);
        _subscriptions.Add(tasks->OnTaskBigRewardClaimSucceededEvent, this, refresh);
        _subscriptions.Add(tasks->OnTaskBigRewardClaimFailedEvent, this, refresh);
        _subscriptions.Add(tasks->OnTaskProgressIncreasedEvent, this, refresh);
        _subscriptions.Add(tasks->OnTasksStartedEvent, this, refresh);
    }
    // The Free TV badge recounts on fresh data and on every paid reward.
    if (auto* freeTv = App::Need<App::AppManagerSlot::FreeTVReward>(OWNER, "AddEvents")) {
        auto recount = [this](Core::KEventSender, const auto&) { InitFreeTvNotificationAmount(); };
        _subscriptions.Add(freeTv->OnGetFreeTVRewardDataSuccessEvent, this, recount);
        _subscriptions.Add(freeTv->OnGiveFreeTVCurrencyRewardSuccessEvent, this, recount);
        _subscriptions.Add(freeTv->OnGiveFreeTVCardRewardSuccessEvent, this, recount);
        _subscriptions.Add(freeTv->OnGiveFreeTVBoxRewardDataSuccessEvent, this, recount);
        _subscriptions.Add(freeTv->OnGiveFreeTVCharacterCardPackRewardDataSuccessEvent, this, recount);
    }
    if (auto* blacktop =
            App::NeedAs<App::AppManagerSlot::Blacktop, Application::Managers::IBlacktop>(OWNER, "AddEvents"))
        _subscriptions.Add(blacktop->BlacktopViewsVisibilityChangedEvent(), this,
                           [this](Core::KEventSender, const Core::KEventArgs&) { InitMenuButtonState(); });
    // The Cards new flag.
    if (auto* menuState = App::Need<App::AppManagerSlot::MenuState>(OWNER, "AddEvents"))
        _subscriptions.Add(
            menuState->OnNewIndicatorUpdatedEvent, this,
            [this](Core::KEventSender, const Core::KEventArgs&) { InitCardsButtonNewIndicatorState(); });
}

// Exact counterpart of AddEvents: a button given a listener there must be listed here too, or its
// callback would outlive the hide. Safe to call with nothing registered, as AddEvents does on the
// first show.
void MenuBarUI::RemoveEvents() {
    for (KButton* button :
         {_references.BtnHomeMenu, _references.BtnSettings, _references.BtnShop, _references.BtnRanking,
          _references.BtnCards, _references.BtnFreeTv, _references.BtnPlay, _references.BtnMissions})
        if (button != nullptr) button->RemoveOnClickListener();
    _subscriptions.Clear();
}

// Redraws everything because readiness affects both the lock and the free badge.
void MenuBarUI::OnStoreServiceInitializeSuccess(Core::KEventSender, const Core::KEventArgs&) {
    InitAll();
}

void MenuBarUI::OnFreeBoxRefreshed(Core::KEventSender, const Core::KEventArgs&) {
    InitShopButtonFreeIndicatorState();
}

void MenuBarUI::OnDurationManagerTimerTicked(Core::KEventSender, const Core::KEventArgs&) {
    // Each second only while the badge waits for a free box that is already there (its
    // period ended between two renewals).
    const auto* boxes = App::FindAs<App::AppManagerSlot::Box, Application::Managers::ILobbyBoxes>();
    const Platform::SceneObject* badge = _references.GoShopFreeIndicatorContainer;
    // Ticks can only turn the badge on; once it is active the condition fails and they cost no
    // more than this check. Turning it off is left to the box refresh events.
    if (boxes != nullptr && boxes->IsFreeBoxAvailable() && badge != nullptr && !badge->ActiveSelf())
        InitShopButtonFreeIndicatorState();
}

void MenuBarUI::OnLobbyStateChanged(Core::KEventSender, const LobbyMenuChangedEventArgs& e) {
    RefreshForNavigation();
    // Profile has no button on the bar, so none should stay at the pressed scale.
    if (e.Menu == LobbyMenu::Profile) ResetAllButtonScales();
}

void MenuBarUI::OnCardsMenuChanged(Core::KEventSender, const CardsMenuChangedEventArgs&) {
    RefreshForNavigation();
}

void MenuBarUI::OnHomeMenuChanged(Core::KEventSender, const HomeMenuChangedEventArgs&) {
    RefreshForNavigation();
}

void MenuBarUI::OnPlayAreaMenuChanged(Core::KEventSender, const PlayAreaMenuChangedEventArgs&) {
    RefreshForNavigation();
}

void MenuBarUI::OnEventsMenuChanged(Core::KEventSender, const EventsMenuChangedEventArgs&) {
    RefreshForNavigation();
}

// Common answer to every navigation event. Both steps read the lobby manager afresh, so the event
// arguments aren't needed and repeated events for one navigation give the same result.
void MenuBarUI::RefreshForNavigation() {
    InitMenuButtonState();
    SetButtonVisibility();
}

// --- buttons ---

void MenuBarUI::SendMenuButtonClick(const char* step, const std::string& buttonName) {
    if (Analytics::FirebaseAnalyticModule* module = Analytics::AnalyticService::Firebase(OWNER, step))
        module->MenuButtonClick(Analytics::AnalyticHelper::GetMenuButtonClickEventData(buttonName));
}

// Pattern for the plain menu buttons: feedback, analytics, press animation, then the menu change.
// The animation runs even if the lobby manager is missing.
void MenuBarUI::OnBtnHomeMenuClicked() {
    App::Feedback::PlayButtonFeedback(OWNER, "OnBtnHomeMenuClicked");
    SendMenuButtonClick("OnBtnHomeMenuClicked", Analytics::FirebaseAnalyticHelper::ButtonHome);
    MenuBarUIBtnAnimation(TARGET_HOME);
    if (LobbyManager* lobby = App::Need<LobbyManagerSlot::Lobby>(OWNER, "OnBtnHomeMenuClicked"))
        lobby->ChangeLobbyMenu(LobbyMenu::Home);
}

void MenuBarUI::OnBtnSettingsClicked() {
    App::Feedback::PlayButtonFeedback(OWNER, "OnBtnSettingsClicked");
    SendMenuButtonClick("OnBtnSettingsClicked", Analytics::FirebaseAnalyticHelper::ButtonSettings);
    MenuBarUIBtnAnimation(TARGET_SETTINGS);
    if (LobbyManager* lobby = App::Need<LobbyManagerSlot::Lobby>(OWNER, "OnBtnSettingsClicked"))
        lobby->ChangeLobbyMenu(LobbyMenu::Settings);
}

void MenuBarUI::OnBtnCardsClicked() {
    App::Feedback::PlayButtonFeedback(OWNER, "OnBtnCardsClicked");
    SendMenuButtonClick("OnBtnCardsClicked", Analytics::FirebaseAnalyticHelper::ButtonCards);
    MenuBarUIBtnAnimation(TARGET_CARDS);
    if (LobbyManager* lobby = App::Need<LobbyManagerSlot::Lobby>(OWNER, "OnBtnCardsClicked"))
        lobby->ChangeLobbyMenu(LobbyMenu::Cards);
}

void MenuBarUI::OnBtnFreeTvClicked() {
    App::Feedback::PlayButtonFeedback(OWNER, "OnBtnFreeTvClicked");
    SendMenuButtonClick("OnBtnFreeTvClicked", Analytics::FirebaseAnalyticHelper::ButtonFreeTv);
    MenuBarUIBtnAnimation(TARGET_FREE_TV);
    if (LobbyManager* lobby = App::Need<LobbyManagerSlot::Lobby>(OWNER, "OnBtnFreeTvClicked"))
        lobby->ChangeLobbyMenu(LobbyMenu::FreeTv);
}

void MenuBarUI::OnBtnRankingClicked() {
    // Sent before the checks below, so taps made offline or while the leaderboard is already open
    // are reported too.
    SendMenuButtonClick("OnBtnRankingClicked", Analytics::FirebaseAnalyticHelper::ButtonRanking);
    App::Feedback::PlayButtonFeedback(OWNER, "OnBtnRankingClicked");
    LobbyManager* lobby = App::Need<LobbyManagerSlot::Lobby>(OWNER, "OnBtnRankingClicked");
    if (lobby == nullptr) return;
    // Already there: leaving now avoids a connection check and a second navigation to the same
    // place.
    if (lobby->LobbyMenu() == LobbyMenu::Home && lobby->HomeMenu() == HomeMenu::Leaderboard) return;
    if (!App::NoConnectionView::CheckInternet(OWNER, "OnBtnRankingClicked")) return;
    MenuBarUIBtnAnimation(TARGET_LEADERBOARD);
    // Two steps, since the leaderboard is a sub-menu of Home: the parent menu is opened first and
    // the sub-menu chosen within it.
    lobby->ChangeLobbyMenu(LobbyMenu::Home);
    lobby->ChangeHomeMenu(HomeMenu::Leaderboard);
}

void MenuBarUI::OnBtnPlayClicked() {
    SendMenuButtonClick("OnBtnPlayClicked", Analytics::FirebaseAnalyticHelper::ButtonPlay);
    // Comes before the tutorial step, so an offline tap that goes nowhere does not complete it.
    if (!App::NoConnectionView::CheckInternet(OWNER, "OnBtnPlayClicked")) return;
    if (Application::Helpers::TutorialHelper::IsPlayNormalModeStepInProgress(TUTORIAL_PLAY_STEP, OWNER)) {
        Application::Helpers::PlayNormalModeTutorialSteps::CompleteStep(
            OWNER, "OnBtnPlayClicked", Analytics::FirebaseAnalyticHelper::Tutorial_Step_6);
    }
    App::Feedback::PlayButtonFeedback(OWNER, "OnBtnPlayClicked");
    // Play is not scaled itself; this call just releases the button pressed before.
    MenuBarUIBtnAnimation(TARGET_PLAY_AREA);
    LobbyManager* lobby = App::Need<LobbyManagerSlot::Lobby>(OWNER, "OnBtnPlayClicked");
    if (lobby == nullptr) return;
    // Parent menu first, then its sub-menu, as for the leaderboard.
    lobby->ChangeLobbyMenu(LobbyMenu::Home);
    lobby->ChangeHomeMenu(HomeMenu::PlayArea);
}

void MenuBarUI::OnBtnShopClicked() {
    // Repeats the condition of InitShopButtonLockState at the moment of the tap, because the
    // button's interactable flag is only as fresh as the last redraw. A tap refused here gives no
    // feedback and sends no analytics.
    if (!IsStoreInitialized()) {
        Platform::Log::Info(STORE_NOT_INITIALIZED);
        return;
    }
    App::Feedback::PlayButtonFeedback(OWNER, "OnBtnShopClicked");
    if (Analytics::FirebaseAnalyticModule* module =
            Analytics::AnalyticService::Firebase(OWNER, "OnBtnShopClicked"))
        module->MenuButtonClick(Analytics::AnalyticHelper::GetStoreButtonClickEventData(
            Analytics::FirebaseAnalyticHelper::ButtonStore));
    // The store is opened through its own call and not as a lobby menu, so this handler leaves the
    // press animation and the last clicked target as they were.
    if (LobbyManager* lobby = App::Need<LobbyManagerSlot::Lobby>(OWNER, "OnBtnShopClicked"))
        lobby->ShowStore();
}

// Opens a popup over the current menu, so there is no navigation and no press animation.
void MenuBarUI::OnBtnMissionsClicked() {
    SendMenuButtonClick("OnBtnMissionsClicked", Analytics::FirebaseAnalyticHelper::ButtonMissions);
    App::Feedback::PlayButtonFeedback(OWNER, "OnBtnMissionsClicked");
    // The popup reads its missions from the tasks manager: the record's task stays empty.
    Application::Helpers::PopupHelper::ShowOrAddToQueue(
        Application::Managers::PopupManager::CreatePopupConfigData(
            TASKS_POPUP, std::make_shared<Data::TasksPopupData>(), true));
}

}  // namespace Tessaly::Swishvale::Lobby
