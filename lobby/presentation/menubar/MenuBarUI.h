#pragma once

#include <string>

#include "framework/core/KBehaviour.h"
#include "framework/core/KEventArgs.h"
#include "lobby/application/LobbyMenu.h"
#include "platform/core/Subscriptions.h"

namespace Tessaly::Platform {
class HorizontalLayoutGroup;
class SceneObject;
class Text;
}  // namespace Tessaly::Platform

namespace Tessaly::Swishvale::Components::UI {
class BorderedTextUIComponent;
}

namespace Tessaly::UI::Controls {
class KButton;
}

namespace Tessaly::Swishvale::Lobby {

// The lobby's bottom navigation bar: Home, Ranking, Play, Cards, Free TV, Settings, Shop and
// Missions. A tap asks the lobby manager for the screen (or opens the store or the missions
// popup); the bar follows the lobby's navigation state on every change event: hidden on the
// full-screen screens (matchmaking, card config / burn / DezaZevor, season pass, characters,
// the event screens), the selected tab's label and glow shown, the Play slot off where the
// player is already on the way to a match (the other buttons close up: spacing -400).
//
// The lobby root shows it (and again when the store overlay closes) and hides it; it listens
// only while shown. The store's lock follows the store service's initialised flag; the Shop's
// "free" badge shows while the free box is available and the store is ready, checked again at
// each free-box renewal and on the duration clock's tick while it is off. The tasks, the
// menu-state flags, Free TV and Blacktop are not built: their badges stay off, the missions
// text hidden, the Free TV counter "0", each with one skip line.
class MenuBarUI : public Core::Behaviours::KBehaviour<> {
public:
    using BorderedText = Components::UI::BorderedTextUIComponent;

    static constexpr const char* OBJECT_NAME = "MenuBarUI";
    static constexpr const char* CLICK_CLIP = "CommonButton_SfxAudioData";
    static constexpr const char* STORE_NOT_INITIALIZED = "Store is not Initialized!!";
    static constexpr const char* TASKS_POPUP = "TasksPopup";
    // Layout spacing of the button row with the Play slot shown and without it.
    static constexpr float SPACING_WITH_PLAY = 0.0f;
    static constexpr float SPACING_WITHOUT_PLAY = -400.0f;
    // Press animation: the tapped button grows to this scale, the previous one returns to 1.
    static constexpr float PRESSED_SCALE = 1.1f;
    static constexpr float PRESS_DURATION = 0.1f;
    // The missions text: every mission claimed, or some still open.
    static constexpr const char* MISSIONS_DONE_COLOR = "#58A55B";
    static constexpr const char* MISSIONS_OPEN_COLOR = "#FFBD00";

    // Press-animation targets: the name of the screen the tapped button opens.
    static constexpr const char* TARGET_HOME = "Home";
    static constexpr const char* TARGET_LEADERBOARD = "Leaderboard";
    static constexpr const char* TARGET_FREE_TV = "FreeTv";
    static constexpr const char* TARGET_SETTINGS = "Settings";
    static constexpr const char* TARGET_CARDS = "Cards";
    static constexpr const char* TARGET_PLAY_AREA = "PlayArea";

    // Builds the bar (object "MenuBarUI") under `parent`, hidden; the lobby root shows it.
    static MenuBarUI* Build(Platform::SceneObject& parent);

    struct SceneReferences {
        Platform::SceneObject* ContainerBackground = nullptr;
        Platform::SceneObject* ContainerContent = nullptr;
        Platform::SceneObject* GoPlayButtonContainer = nullptr;
        Platform::SceneObject* GoShopButtonLoadingIcon = nullptr;
        UI::Controls::KButton* BtnHomeMenu = nullptr;
        UI::Controls::KButton* BtnSettings = nullptr;
        UI::Controls::KButton* BtnShop = nullptr;
        UI::Controls::KButton* BtnRanking = nullptr;
        UI::Controls::KButton* BtnCards = nullptr;
        UI::Controls::KButton* BtnFreeTv = nullptr;
        UI::Controls::KButton* BtnPlay = nullptr;
        UI::Controls::KButton* BtnMissions = nullptr;
        BorderedText* TxtHomeButton = nullptr;
        BorderedText* TxtFreeTvButton = nullptr;
        BorderedText* TxtRankingButton = nullptr;
        BorderedText* TxtCardsButton = nullptr;
        BorderedText* TxtSettingsButton = nullptr;
        BorderedText* TxtStoreButton = nullptr;
        BorderedText* TxtMissionsButton = nullptr;
        BorderedText* TxtMissionInfo = nullptr;
        Platform::SceneObject* GoHomeGlow = nullptr;
        Platform::SceneObject* GoRankingGlow = nullptr;
        Platform::SceneObject* GoFreeTvGlow = nullptr;
        Platform::SceneObject* GoCardsGlow = nullptr;
        Platform::SceneObject* GoSettingsGlow = nullptr;
        Platform::SceneObject* GoStoreGlow = nullptr;
        Platform::SceneObject* GoShopLock = nullptr;
        Platform::SceneObject* GoShopFreeIndicatorContainer = nullptr;
        Platform::SceneObject* GoMissionsClaimIndicatorContainer = nullptr;
        Platform::SceneObject* GoCardsNewIndicatorContainer = nullptr;
        Platform::Text* TxtNotificationAmount = nullptr;
    };
    void SetSceneReferences(const SceneReferences& references) { _references = references; }
    const SceneReferences& References() const { return _references; }

    // The button row's layout, fetched at each show; nullptr before the first.
    Platform::HorizontalLayoutGroup* ContentLayoutGroup() const { return _contentLayoutGroup; }
    // The target of the button last enlarged ("Home" at every show).
    const std::string& LastClickedButtonTarget() const { return _lastClickedButtonTarget; }

    // --- the buttons' handlers ---
    void OnBtnHomeMenuClicked();
    void OnBtnSettingsClicked();
    void OnBtnCardsClicked();
    void OnBtnFreeTvClicked();
    // Needs the network: without it only the no-connection toast. Nothing on the leaderboard.
    void OnBtnRankingClicked();
    // Needs the network; completes the normal-match tutorial's first step when it runs.
    void OnBtnPlayClicked();
    // Only logs while the store is not initialised.
    void OnBtnShopClicked();
    void OnBtnMissionsClicked();

    // Shrinks the button of the last target back to 1 and grows the button of `target` to
    // 1.1 (each over 0.1 s; a target without a button skips its half).
    void MenuBarUIBtnAnimation(const std::string& target);

protected:
    void OnSetData(const Core::Behaviours::KObject&) override {}
    void OnShow() override;
    void OnRefresh() override;
    void OnHide() override;

private:
    // Bar visibility, then the selected tab's label and glow and the Shop lock.
    void InitMenuButtonState();
    bool IsBarHidden() const;
    void InitLabels(LobbyMenu menu, HomeMenu homeMenu);
    void InitGlows(LobbyMenu menu, HomeMenu homeMenu);
    void InitShopButtonLockState();
    // The Play slot and the row's spacing.
    void SetButtonVisibility();
    void InitShopButtonFreeIndicatorState();
    void InitMissionsButtonClaimIndicatorState();
    void InitMissionsInfoText();
    // The missions badge and text again, on every claim outcome, progress and start of the tasks.
    void OnTasksChanged();
    void InitCardsButtonNewIndicatorState();
    void InitFreeTvNotificationAmount();
    // Every button back to scale 1 over 0.1 s.
    void ResetAllButtonScales();
    UI::Controls::KButton* ButtonOfTarget(const std::string& target) const;

    void AddEvents();
    void RemoveEvents();
    void OnLobbyStateChanged(Core::KEventSender sender, const LobbyMenuChangedEventArgs& e);
    void OnCardsMenuChanged(Core::KEventSender sender, const CardsMenuChangedEventArgs& e);
    void OnHomeMenuChanged(Core::KEventSender sender, const HomeMenuChangedEventArgs& e);
    void OnPlayAreaMenuChanged(Core::KEventSender sender, const PlayAreaMenuChangedEventArgs& e);
    void OnEventsMenuChanged(Core::KEventSender sender, const EventsMenuChangedEventArgs& e);
    // Visibility and Play slot again, after any navigation change.
    void RefreshForNavigation();
    // Every button state and text again (the show's own set-up).
    void InitAll();
    // The store initialised: a full refresh.
    void OnStoreServiceInitializeSuccess(Core::KEventSender sender, const Core::KEventArgs& e);
    // The free box's renewal succeeded or failed: the Shop badge again.
    void OnFreeBoxRefreshed(Core::KEventSender sender, const Core::KEventArgs& e);
    void OnDurationManagerTimerTicked(Core::KEventSender sender, const Core::KEventArgs& e);
    // "Menu_Button_Click" with this button name.
    static void SendMenuButtonClick(const char* step, const std::string& buttonName);

    SceneReferences _references;
    Platform::Subscriptions _subscriptions;
    Platform::HorizontalLayoutGroup* _contentLayoutGroup = nullptr;
    std::string _lastClickedButtonTarget = TARGET_HOME;
};

}  // namespace Tessaly::Swishvale::Lobby
