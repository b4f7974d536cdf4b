/*
 * Drives the matchmaking menu as a sequence of steps, each shown by one of three inner screens:
 * two opponent searches, picked by the match type, and a card selection. The inner controllers are
 * created once in OnInit and get a freshly filled model each time they are shown. The step comes
 * from the lobby manager, read directly when the menu opens and through its change event
 * afterwards; both ways end in InitMatchmakingMenuState, which hides the three screens before
 * showing one. The search screens take their players from this menu's own model, while the card
 * selection asks the opponent manager. While the normal-mode tutorial part is not completed, the
 * card step starts the match instead of showing cards.
 */
#include "matchmaking/presentation/MatchmakingMenuController.h"

#include "app/AppManagerContainer.h"
#include "app/AppStateManager.h"
#include "app/Need.h"
#include "app/ServiceContainer.h"
#include "app/TransitionView.h"
#include "cards/presentation/CardSelectionMenuController.h"
#include "cards/presentation/CardSelectionMenuModel.h"
#include "cards/presentation/CardSelectionMenuView.h"
#include "common/TutorialPartId.h"
#include "framework/core/KMissing.h"
#include "ui/mvc/MvcFactory.h"
#include "lobby/application/LobbyManager.h"
#include "lobby/application/LobbyManagerContainer.h"
#include "matchmaking/application/helpers/MatchmakingHelper.h"
#include "matchmaking/application/managers/MatchmakingManager.h"
#include "matchmaking/application/managers/OpponentManager.h"
#include "matchmaking/application/modules/NormalModeMatchmakingModule.h"
#include "matchmaking/presentation/OpponentSearchBlacktopController.h"
#include "matchmaking/presentation/OpponentSearchNormalModeController.h"
#include "platform/core/Log.h"
#include "services/infrastructure/AudioService.h"
#include "app/TutorialHelper.h"

namespace Tessaly::Swishvale::Matchmaking {
namespace {

using Lobby::MatchmakingMenu;

// Names this class in log lines and service lookups. StartMatch's callback keeps this pointer,
// which stays valid because a string literal lives as long as the program.
constexpr const char* OWNER = "MatchmakingMenuController";

// The players of the menu's model, as both search screens take them (no avatar ids).
void CopyPlayers(const MatchmakingMenuModel& from, OpponentSearchPlayersModel& to) {
    // Copies field by field, so a player field added to both models reaches the search screens
    // only once it is added here too.
    to.PlayerName = from.PlayerName;
    to.PlayerLevel = from.PlayerLevel;
    to.PlayerCharacterData = from.PlayerCharacterData;
    to.PlayerWinStreak = from.PlayerWinStreak;
    to.PlayerShotCount1PointRatio = from.PlayerShotCount1PointRatio;
    to.PlayerShotCount2PointRatio = from.PlayerShotCount2PointRatio;
    to.PlayerShotCount3PointRatio = from.PlayerShotCount3PointRatio;
    to.OpponentName = from.OpponentName;
    to.OpponentLevel = from.OpponentLevel;
    to.OpponentCharacterData = from.OpponentCharacterData;
    to.OpponentWinStreak = from.OpponentWinStreak;
    to.OpponentShotCount1PointRatio = from.OpponentShotCount1PointRatio;
    to.OpponentShotCount2PointRatio = from.OpponentShotCount2PointRatio;
    to.OpponentShotCount3PointRatio = from.OpponentShotCount3PointRatio;
}

}  // namespace

MatchmakingMenuController::MatchmakingMenuController() = default;
MatchmakingMenuController::~MatchmakingMenuController() = default;

void MatchmakingMenuController::OnInit() {
    InitializeInnerMVCs();
}

void MatchmakingMenuController::InitializeInnerMVCs() {
    InitializeCardSelectionMenuMVC();
    InitializeOpponentSearchNormalModeMVC();
    InitializeOpponentSearchBlacktopMVC();
}

void MatchmakingMenuController::InitializeCardSelectionMenuMVC() {
    const Mvc::MvcFactory& factory = Mvc::MvcFactory::Instance();
    MatchmakingMenuView* view = View();
    // The controller is created even when the menu has no view; it is then handed a null inner
    // view. The model given here is a placeholder that ShowCardSelection replaces before each
    // show.
    _cardSelectionMenuController = factory.CreateController<Cards::CardSelectionMenuController>(
        factory.CreateModel<Cards::CardSelectionMenuModel>(),
        view != nullptr ? view->CardSelectionMenuView() : nullptr);
}

void MatchmakingMenuController::InitializeOpponentSearchNormalModeMVC() {
    const Mvc::MvcFactory& factory = Mvc::MvcFactory::Instance();
    MatchmakingMenuView* view = View();
    _opponentSearchNormalModeController = factory.CreateController<OpponentSearchNormalModeController>(
        factory.CreateModel<OpponentSearchNormalModeModel>(),
        view != nullptr ? view->OpponentSearchNormalModeView() : nullptr);
}

void MatchmakingMenuController::InitializeOpponentSearchBlacktopMVC() {
    const Mvc::MvcFactory& factory = Mvc::MvcFactory::Instance();
    MatchmakingMenuView* view = View();
    _opponentSearchBlacktopController = factory.CreateController<OpponentSearchBlacktopController>(
        factory.CreateModel<OpponentSearchBlacktopModel>(),
        view != nullptr ? view->OpponentSearchBlacktopView() : nullptr);
}

void MatchmakingMenuController::OnDeInit() {
    DeInitializeInnerMVCs();
}

void MatchmakingMenuController::DeInitializeInnerMVCs() {
    DeInitializeCardSelectionMenuMVC();
    DeInitializeOpponentSearchNormalModeMVC();
    DeInitializeOpponentSearchBlacktopMVC();
}

void MatchmakingMenuController::DeInitializeCardSelectionMenuMVC() {
    // The null check covers a menu that is taken down without OnInit having created its screens.
    // DeInit does not reset the pointer, so the controller object itself stays held.
    if (_cardSelectionMenuController) _cardSelectionMenuController->DeInit();
}

void MatchmakingMenuController::DeInitializeOpponentSearchNormalModeMVC() {
    if (_opponentSearchNormalModeController) _opponentSearchNormalModeController->DeInit();
}

void MatchmakingMenuController::DeInitializeOpponentSearchBlacktopMVC() {
    if (_opponentSearchBlacktopController) _opponentSearchBlacktopController->DeInit();
}

void MatchmakingMenuController::OnShow() {
    if (auto* audio = App::Need<App::ServiceSlot::Audio>(OWNER, "OnShow")) audio->PlayAudioClip(SFX_SHOW);
    // Without the lobby manager the menu opens on its first step.
    Application::Managers::LobbyManager* lobby =
        App::Need<Lobby::LobbyManagerSlot::Lobby>(OWNER, "InitMatchmakingMenuState");
    // The change event tells only of later changes, so the step already in force has to be read
    // here.
    InitMatchmakingMenuState(lobby != nullptr ? lobby->MatchmakingMenu() : MatchmakingMenu::OpponentSearch);
}

void MatchmakingMenuController::OnHide() {
    HideInnerMVCs();
}

void MatchmakingMenuController::OnAddEvents() {
    // With no lobby manager nothing is subscribed, and the menu stays on the step OnShow chose.
    if (Application::Managers::LobbyManager* lobby =
            App::Need<Lobby::LobbyManagerSlot::Lobby>(OWNER, "OnAddEvents"))
        _subscriptions.Add(lobby->OnMatchmakingMenuChangedEvent, this,
                           &MatchmakingMenuController::OnMatchmakingMenuChanged);
}

void MatchmakingMenuController::OnRemoveEvents() {
    _subscriptions.Clear();
}

void MatchmakingMenuController::OnMatchmakingMenuChanged(Core::KEventSender,
                                                         const Lobby::MatchmakingMenuChangedEventArgs& e) {
    InitMatchmakingMenuState(e.Menu);
}

void MatchmakingMenuController::HideInnerMVCs() {
    // Hide is called on all three, whichever is showing, so it also reaches screens that were
    // never shown.
    if (_cardSelectionMenuController) _cardSelectionMenuController->Hide();
    if (_opponentSearchNormalModeController) _opponentSearchNormalModeController->Hide();
    if (_opponentSearchBlacktopController) _opponentSearchBlacktopController->Hide();
}

// Hiding comes first, so a step without a case leaves no inner screen up. Entering the same step
// again hides its screen and shows it with a new model.
void MatchmakingMenuController::InitMatchmakingMenuState(MatchmakingMenu menu) {
    HideInnerMVCs();
    switch (menu) {
        case MatchmakingMenu::OpponentSearch:
            return ShowOpponentSearch();
        case MatchmakingMenu::CardSelection:
            return ShowCardSelection();
    }
    // Reached only by a value outside the cases above, since each of them returns; a value of 7
    // would log "no step 7".
    Platform::Log::Warning("[{0}] - InitMatchmakingMenuState: no step {1}", OWNER, static_cast<int>(menu));
}

void MatchmakingMenuController::ShowOpponentSearch() {
    // This is the one check of the menu's model: both search methods below dereference it
    // unchecked, so they must be entered through here.
    if (!_model) {
        Platform::Log::Warning("[{0}] - ShowOpponentSearch: no menu model, no search shown", OWNER);
        return;
    }
    switch (_model->MatchType) {
        case Common::MatchType::NormalMode:
            return ShowOpponentSearchNormalMode();
        case Common::MatchType::Blacktop:
            return ShowOpponentSearchBlacktop();
    }
    Platform::Log::Warning("[{0}] - ShowOpponentSearch: no search screen for match type {1}", OWNER,
                           static_cast<int>(_model->MatchType));
}

void MatchmakingMenuController::ShowOpponentSearchNormalMode() {
    auto model = Mvc::MvcFactory::Instance().CreateModel<OpponentSearchNormalModeModel>();
    const auto* matchmaking =
        App::Need<App::AppManagerSlot::Matchmaking>(OWNER, "ShowOpponentSearchNormalMode");
    // The empty branch keeps the warning below for a manager that is there but has no court.
    // Without a manager, the new model's court data stays as it was created.
    if (matchmaking == nullptr) {
    } else if (const auto& court = matchmaking->NormalModeMatchmakingModule().CurrentCourtConfigInfoData()) {
        // Copied by value, so the screen keeps its court even if the module later moves on to
        // another.
        model->CourtConfigInfoData = *court;
    } else {
        // The search still runs and hands over; it shows no fee and no reward.
        Platform::Log::Warning("[{0}] - ShowOpponentSearchNormalMode: no court is being entered", OWNER);
    }
    CopyPlayers(*_model, *model);
    // The model must be complete by now: the move gives it away, and Show comes after so that the
    // screen has this match's data.
    _opponentSearchNormalModeController->SetModel(std::move(model));
    _opponentSearchNormalModeController->Show();
}

void MatchmakingMenuController::ShowOpponentSearchBlacktop() {
    auto model = Mvc::MvcFactory::Instance().CreateModel<OpponentSearchBlacktopModel>();
    const auto statistic =
        Application::Helpers::MatchmakingHelper::GetCurrentMatchLeaderboardStatisticsConfig();
    // A statistic with value 12 gives a crown amount of 12; with no statistic configured the
    // screen gets 0 and the search still runs.
    model->CrownAmount = statistic ? statistic->Value : 0;
    CopyPlayers(*_model, *model);
    _opponentSearchBlacktopController->SetModel(std::move(model));
    _opponentSearchBlacktopController->Show();
}

void MatchmakingMenuController::ShowCardSelection() {
    // At this point InitMatchmakingMenuState has already hidden the inner screens, so none of them
    // is up while the match starts.
    if (!Application::Helpers::TutorialHelper::IsPartCompleted(Common::TutorialPartId::PlayNormalMode, OWNER))
        return StartMatch(OWNER);
    auto model = Mvc::MvcFactory::Instance().CreateModel<Cards::CardSelectionMenuModel>();
    // Without the opponent manager the selection still runs; its opponent panel stays empty.
    const auto* opponents = App::Need<App::AppManagerSlot::Opponent>(OWNER, "ShowCardSelection");
    // Both a missing manager and a missing opponent give null here; the branch below tells them
    // apart and warns only about the second. The menu's own model is not used, so this step also
    // works without one.
    if (const Data::OpponentInfo* opponent = opponents != nullptr ? opponents->OpponentInfo() : nullptr) {
        model->OpponentCharacterData = opponent->CharacterData;
        // The profile name is optional; an opponent without one gets an empty name.
        model->OpponentName = opponent->ProfileData.Name.value_or("");
        model->OpponentLevel = opponent->Level;
        model->OpponentWinStreak = opponent->WinStreak;
        model->OpponentShotCount1PointRatio = opponent->ShotCount1PointRatio;
        model->OpponentShotCount2PointRatio = opponent->ShotCount2PointRatio;
        model->OpponentShotCount3PointRatio = opponent->ShotCount3PointRatio;
    } else if (opponents != nullptr) {
        Platform::Log::Warning("[{0}] - ShowCardSelection: no opponent was generated, its panel stays empty",
                               OWNER);
    }
    _cardSelectionMenuController->SetModel(std::move(model));
    _cardSelectionMenuController->Show();
}

void MatchmakingMenuController::StartMatch(const char* owner) {
    // Captures only the owner pointer and not the controller, so it does not depend on this menu
    // still existing when the transition runs it. The state manager is looked up at that moment;
    // if there is none, no game starts.
    const auto startGame = [owner] {
        if (App::AppStateManager* appState = App::Need<App::AppManagerSlot::AppState>(owner, "StartMatch"))
            appState->StartGame();
    };
    if (App::TransitionView* transition = App::TransitionView::Instance()) {
        transition->StartTransition(startGame);
        // Leaves before the direct call below, which would otherwise start the game a second time.
        return;
    }
    // Nothing to cover the screen with: the match still starts.
    Core::Missing(owner, "StartMatch", "TransitionView");
    startGame();
}

}  // namespace Tessaly::Swishvale::Matchmaking
