#include "matchmaking/presentation/MatchmakingMenuController.h"

#include "app/AppManagerContainer.h"
#include "app/AppStateManager.h"
#include "app/ServiceContainer.h"
#include "app/TransitionView.h"
#include "cards/application/helpers/CardSelectionHelper.h"
#include "common/TutorialPartId.h"
#include "framework/core/KMissing.h"
#include "framework/core/MvcFactory.h"
#include "matchmaking/application/helpers/MatchmakingHelper.h"
#include "matchmaking/application/managers/MatchmakingManager.h"
#include "matchmaking/application/modules/NormalModeMatchmakingModule.h"
#include "matchmaking/presentation/OpponentSearchBlacktopController.h"
#include "matchmaking/presentation/OpponentSearchNormalModeController.h"
#include "platform/core/Log.h"
#include "services/infrastructure/AudioService.h"
#include "tutorial/application/TutorialHelper.h"

namespace Tessaly::Swishvale::Matchmaking {
namespace {

using Lobby::MatchmakingMenu;

constexpr const char* OWNER = "MatchmakingMenuController";

// The players of the menu's model, as both search screens take them (no avatar ids).
void CopyPlayers(const MatchmakingMenuModel& from, OpponentSearchPlayersModel& to) {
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
    Core::Missing(OWNER, "InitializeCardSelectionMenuMVC", "CardSelectionMenuController");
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

void MatchmakingMenuController::DeInitializeCardSelectionMenuMVC() {}

void MatchmakingMenuController::DeInitializeOpponentSearchNormalModeMVC() {
    if (_opponentSearchNormalModeController) _opponentSearchNormalModeController->DeInit();
}

void MatchmakingMenuController::DeInitializeOpponentSearchBlacktopMVC() {
    if (_opponentSearchBlacktopController) _opponentSearchBlacktopController->DeInit();
}

void MatchmakingMenuController::OnShow() {
    App::ServiceContainer* services = App::ServiceContainer::Instance();
    if (auto* audio = services != nullptr ? services->Get<App::ServiceSlot::Audio>() : nullptr)
        audio->PlayAudioClip(SFX_SHOW);
    else
        Core::Missing(OWNER, "OnShow", "AudioService");
    // LobbyManager.MatchmakingMenu: without the lobby manager the menu opens on its first step.
    Core::Missing(OWNER, "InitMatchmakingMenuState", "LobbyManager");
    InitMatchmakingMenuState(MatchmakingMenu::OpponentSearch);
}

void MatchmakingMenuController::OnHide() {
    HideInnerMVCs();
}

void MatchmakingMenuController::OnAddEvents() {
    // LobbyManager.OnMatchmakingMenuChangedEvent += OnMatchmakingMenuChanged
    Core::Missing(OWNER, "OnAddEvents", "LobbyManager");
}

void MatchmakingMenuController::OnRemoveEvents() {}

void MatchmakingMenuController::OnMatchmakingMenuChanged(Core::KEventSender,
                                                         const Lobby::MatchmakingMenuChangedEventArgs& e) {
    InitMatchmakingMenuState(e.Menu);
}

void MatchmakingMenuController::HideInnerMVCs() {
    if (_opponentSearchNormalModeController) _opponentSearchNormalModeController->Hide();
    if (_opponentSearchBlacktopController) _opponentSearchBlacktopController->Hide();
}

void MatchmakingMenuController::InitMatchmakingMenuState(MatchmakingMenu menu) {
    HideInnerMVCs();
    switch (menu) {
        case MatchmakingMenu::OpponentSearch:
            return ShowOpponentSearch();
        case MatchmakingMenu::CardSelection:
            return ShowCardSelection();
    }
    Platform::Log::Warning("[{0}] - InitMatchmakingMenuState: no step {1}", OWNER, static_cast<int>(menu));
}

void MatchmakingMenuController::ShowOpponentSearch() {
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
    const auto* matchmaking = App::AppManagerContainer::Find<App::AppManagerSlot::Matchmaking>();
    if (matchmaking == nullptr) {
        Core::Missing(OWNER, "ShowOpponentSearchNormalMode", "MatchmakingManager");
    } else if (const auto& court = matchmaking->NormalModeMatchmakingModule().CurrentCourtConfigInfoData()) {
        model->CourtConfigInfoData = *court;
    } else {
        // The search still runs and hands over; it shows no fee and no reward.
        Platform::Log::Warning("[{0}] - ShowOpponentSearchNormalMode: no court is being entered", OWNER);
    }
    CopyPlayers(*_model, *model);
    _opponentSearchNormalModeController->SetModel(std::move(model));
    _opponentSearchNormalModeController->Show();
}

void MatchmakingMenuController::ShowOpponentSearchBlacktop() {
    auto model = Mvc::MvcFactory::Instance().CreateModel<OpponentSearchBlacktopModel>();
    const auto statistic =
        Application::Helpers::MatchmakingHelper::GetCurrentMatchLeaderboardStatisticsConfig();
    model->CrownAmount = statistic ? statistic->Value : 0;
    CopyPlayers(*_model, *model);
    _opponentSearchBlacktopController->SetModel(std::move(model));
    _opponentSearchBlacktopController->Show();
}

void MatchmakingMenuController::ShowCardSelection() {
    if (Application::Helpers::TutorialHelper::IsPartCompleted(Common::TutorialPartId::PlayNormalMode,
                                                              OWNER)) {
        // CardSelectionMenuController.Show with the OpponentInfo's figures, once it is built;
        // until then the decks are built as its confirm would, from an automatic selection.
        Core::Missing(OWNER, "ShowCardSelection", "CardSelectionMenuController");
        Application::Helpers::CardSelectionHelper::BuildAutoDecks();
    }
    StartMatch();
}

void MatchmakingMenuController::StartMatch() {
    const auto startGame = [] {
        if (App::AppStateManager* appState = App::AppManagerContainer::Find<App::AppManagerSlot::AppState>())
            appState->StartGame();
        else
            Core::Missing(OWNER, "StartMatch", "AppStateManager");
    };
    if (App::TransitionView* transition = App::TransitionView::Instance()) {
        transition->StartTransition(startGame);
        return;
    }
    // Nothing to cover the screen with: the match still starts.
    Core::Missing(OWNER, "StartMatch", "TransitionView");
    startGame();
}

}  // namespace Tessaly::Swishvale::Matchmaking
