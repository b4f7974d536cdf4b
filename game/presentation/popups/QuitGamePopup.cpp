/*
 * Runs the leave-the-match popup from showing to quitting. Showing it puts the game state
 * manager's pause menu state to Enabled, writes the cost text and then subscribes; hiding it
 * reverses the state and drops the subscriptions. Cancel and a finished turn only hide the popup,
 * while Quit hides it and passes a static step to the screen transition. That step needs no popup
 * instance, because it may run after the popup has gone. Managers are looked up at each use and a
 * missing one skips only its own step.
 */
#include "game/presentation/popups/QuitGamePopup.h"

#include <optional>

#include "app/AppManagerContainer.h"
#include "app/AppStateManager.h"
#include "app/Feedback.h"
#include "app/Need.h"
#include "app/TransitionView.h"
#include "framework/core/KMissing.h"
#include "game/application/GamePauseMenuState.h"
#include "game/application/managers/GameStateEventArgs.h"
#include "game/application/managers/GameStateManager.h"
#include "game/presentation/gameplay/GameplayLookups.h"
#include "lobby/application/CurrencyManager.h"
#include "matchmaking/application/helpers/MatchmakingHelper.h"
#include "matchmaking/application/managers/MatchmakingManager.h"
#include "matchmaking/application/modules/NormalModeMatchmakingModule.h"
#include "platform/animation/AnimationPlayer.h"
#include "platform/core/Log.h"
#include "platform/widgets/Button.h"
#include "ui/controls/BorderedTextUIComponent.h"
#include "ui/controls/KButton.h"
#include "ui/popups/PopupRegistry.h"

namespace Tessaly::Swishvale::Game {

TESSALY_POPUP(QuitGamePopup, Game);

namespace {

using Application::Managers::CurrencyManager;
using UI::Controls::KButton;

constexpr const char* OWNER = "QuitGamePopup";

// The fee line of a normal court, or nothing when its currency is neither coins nor gems.
std::optional<std::string> FeeLine(const Data::CourtEntryCurrencyRequirementsConfig& fee) {
    // A fee of 50 in gold gives "YOU WILL LOSE 50 COINS AND" plus a line break, so that the caller
    // can put the streak line directly after it.
    const std::string amount = std::to_string(fee.Value);
    if (fee.VCType == CurrencyManager::VIRTUAL_CURRENCY_GOLD)
        return "YOU WILL LOSE " + amount + " COINS AND\n";
    if (fee.VCType == CurrencyManager::VIRTUAL_CURRENCY_GEM) return "YOU WILL LOSE " + amount + " GEMS AND\n";
    return std::nullopt;
}

// The step name tells the lookup which caller asked. Without a state manager the pause menu state
// stays as it was and the popup carries on.
void SetPauseMenuState(GamePauseMenuState state, const char* step) {
    if (GameStateManager* manager = App::Need<MatchManagerSlot::State>(OWNER, step))
        manager->ChangeGamePauseMenuState(state);
}

}  // namespace

// The controls are held as weak references, so each later use has to ask Get() again and skip a
// control that is gone.
void QuitGamePopup::SetReferences(Components::UI::BorderedTextUIComponent* txtInfo, KButton* btnQuit,
                                  KButton* btnCancel) {
    _txtInfo = txtInfo;
    _btnQuit = btnQuit;
    _btnCancel = btnCancel;
}

void QuitGamePopup::OnShow() {
    Init();
    AddEvents();
}

// Resets the state that Init set. Each showing must end here, or the pause menu state would stay
// Enabled after the popup closed.
void QuitGamePopup::OnHide() {
    SetPauseMenuState(GamePauseMenuState::Disabled, "OnHide");
    RemoveEvents();
}

// The text is built anew at each showing, so it follows the match type and court of that moment.
void QuitGamePopup::Init() {
    SetPauseMenuState(GamePauseMenuState::Enabled, "Init");
    if (auto* info = _txtInfo.Get()) info->SetText(InfoText());
}

// Builds the text in two or three lines. A court fee of 50 gems reads "IF YOU LEAVE THE GAME",
// "YOU WILL LOSE 50 GEMS AND", "YOUR CURRENT WIN STREAK". Each path without a usable fee returns
// the two-line form, whose streak line carries its own "YOU WILL LOSE".
std::string QuitGamePopup::InfoText() {
    const std::string first = INFO_FIRST;
    // Blacktop is settled before the court lookup, so it never logs the warning about a missing
    // court.
    if (Application::Helpers::MatchmakingHelper::GetCurrentMatchType() == Common::MatchType::Blacktop)
        return first + INFO_STREAK_ONLY;

    const Data::CourtConfigInfoData* court = nullptr;
    if (auto* matchmaking = App::Need<App::AppManagerSlot::Matchmaking>(OWNER, "InfoText")) {
        const auto& current = matchmaking->NormalModeMatchmakingModule().CurrentCourtConfigInfoData();
        if (current) court = &*current;
    }
    if (court == nullptr) {
        // Without the court the fee is unknown; a made-up amount would be worse than none.
        Platform::Log::Warning("[{0}] - InfoText: no current normal-mode court, the fee is left out", OWNER);
        return first + INFO_STREAK_ONLY;
    }
    const std::optional<std::string> fee =
        FeeLine(court->CourtEntryRequirementsConfig.CurrencyRequirementsConfig);
    if (!fee) {
        // A fee line with no currency name would read "YOU WILL LOSE 50 AND".
        Platform::Log::Warning(
            "[{0}] - InfoText: court {1} has the entry currency \"{2}\", the fee is left out", OWNER,
            court->Id, court->CourtEntryRequirementsConfig.CurrencyRequirementsConfig.VCType);
        return first + INFO_STREAK_ONLY;
    }
    return first + *fee + INFO_STREAK;
}

void QuitGamePopup::OnAddEvents() {
    // Being called twice in a row must not leave two listeners or two subscriptions, so the
    // earlier set is dropped first.
    if (_isSubscribed) OnRemoveEvents();
    // The listeners live in the buttons and capture a weak reference, so a click after the popup
    // is destroyed does nothing.
    Platform::Weak<QuitGamePopup> self(this);
    if (KButton* quit = _btnQuit.Get())
        quit->AddOnClickListener([self] {
            if (QuitGamePopup* popup = self.Get()) popup->OnBtnQuitClicked();
        });
    if (KButton* cancel = _btnCancel.Get())
        cancel->AddOnClickListener([self] {
            if (QuitGamePopup* popup = self.Get()) popup->OnBtnCancelClicked();
        });
    if (GameStateManager* manager = App::Need<MatchManagerSlot::State>(OWNER, "OnAddEvents")) {
        _subscriptions.Add(manager->OnTurnFinishedEvent, this, &QuitGamePopup::OnTurnFinished);
    }
    // Set even when a button or the manager was missing; removal checks each button again by
    // itself.
    _isSubscribed = true;
}

void QuitGamePopup::OnRemoveEvents() {
    if (!_isSubscribed) return;
    _isSubscribed = false;
    if (KButton* quit = _btnQuit.Get()) quit->RemoveOnClickListener();
    if (KButton* cancel = _btnCancel.Get()) cancel->RemoveOnClickListener();
    _subscriptions.Clear();
}

void QuitGamePopup::OnTurnFinished(Core::KEventSender, const TurnFinishedEventArgs&) {
    // The match can end while the player is still deciding, and then there is nothing left to
    // quit.
    if (Visible()) Hide();
}

void QuitGamePopup::OnBtnCancelClicked() {
    Hide();
}

void QuitGamePopup::OnBtnQuitClicked() {
    // The popup is closed before the transition starts, so the remaining steps must not count on
    // it being shown.
    Hide();
    if (App::TransitionView* transition = App::TransitionView::Instance()) {
        transition->StartTransition(&QuitGamePopup::QuitWhenCovered);
    } else {
        // Nothing covers the screen, but the player asked to leave: leave at once.
        Core::Missing(OWNER, "OnBtnQuitClicked", "TransitionView");
        QuitWhenCovered();
    }
}

void QuitGamePopup::QuitWhenCovered() {
    App::Feedback::StopClip(OWNER, COMBO_FLAME_LOOP_CLIP);
    // The state manager quits the match before the app state manager is told to. The two lookups
    // are independent, so the second call is still made when the first manager is missing.
    if (GameStateManager* manager = App::Need<MatchManagerSlot::State>(OWNER, "QuitWhenCovered"))
        manager->QuitGame();
    if (App::AppStateManager* appState = App::Need<App::AppManagerSlot::AppState>(OWNER, "QuitWhenCovered"))
        appState->QuitGame();
}

}  // namespace Tessaly::Swishvale::Game
