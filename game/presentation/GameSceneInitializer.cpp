/*
 * Brings the match scene up and takes it down again. OnCreate starts the match managers and builds
 * the GameController, OnStart shows the scene, and OnShow shows the controller, ends the
 * transition, trims resources and requests the data needed after the match. A scene change
 * de-initialises the managers and animations and then hides this object, which destroys the
 * controller. Because only OnCreate builds that controller, showing again after a hide has no
 * match screen to show.
 */
#include "game/presentation/GameSceneInitializer.h"

#include "app/AppController.h"
#include "app/AppManagerContainer.h"
#include "app/AppSceneController.h"
#include "app/AppSceneName.h"
#include "app/AppStateManager.h"
#include "app/IMatchEvents.h"
#include "app/IMatchLeaderboards.h"
#include "app/Need.h"
#include "app/PlayNormalModeTutorialSteps.h"
#include "app/ServiceContainer.h"
#include "app/TransitionView.h"
#include "app/TutorialHelper.h"
#include "characters/application/CharacterManager.h"
#include "common/TutorialPartId.h"
#include "framework/audio/AudioHelper.h"
#include "framework/core/KMissing.h"
#include "game/application/GameConfig.h"
#include "game/application/GameManagerContainer.h"
#include "game/presentation/GameController.h"
#include "game/presentation/GameModel.h"
#include "game/presentation/GameView.h"
#include "game/presentation/animations/GameAnimationController.h"
#include "game/presentation/gameplay/GameplayLookups.h"
#include "matchmaking/application/helpers/MatchmakingHelper.h"
#include "matchmaking/application/managers/OpponentManager.h"
#include "platform/scene/Scene.h"
#include "platform/scene/SceneObject.h"
#include "services/infrastructure/AudioService.h"
#include "ui/assets/ResourceService.h"
#include "ui/assets/ResourceServiceExtensions.h"
#include "ui/mvc/MvcFactory.h"
#include "ui/views/CurrencyAnimationUI.h"

namespace Tessaly::Swishvale::Game {

namespace {
constexpr const char* OWNER = "GameSceneInitializer";

// The player's standing on the match's leaderboard, read as the match starts so the game-end
// popup can show the climb.
void RequestMatchEndLeaderboard() {
    using Helper = Application::Helpers::MatchmakingHelper;
    const std::optional<Data::CourtLeaderboardStatisticsConfig> statistic =
        Helper::GetCurrentMatchLeaderboardStatisticsConfig();
    // A match whose court has no leaderboard statistic sends no request at all.
    if (!statistic) return;
    // Nothing here waits for the answer. After a win, GameController sends the same request again
    // if no player entry has been cached by then.
    if (auto* leaderboards =
            App::NeedAs<App::AppManagerSlot::Leaderboard, Application::Managers::IMatchLeaderboards>(
                OWNER, "OnShow"))
        leaderboards->RequestCommand_GetMatchEndLeaderboard(
            Helper::GetCurrentMatchType(), statistic->StatName, GameplayLookups::CurrentCourtId());
}
}  // namespace

GameSceneInitializer::GameSceneInitializer() = default;
GameSceneInitializer::~GameSceneInitializer() = default;

void GameSceneInitializer::OnCreate() {
    // The managers come up before the controller is created, because GameController looks up the
    // score, stats, ball and gameplay modules while it builds and shows its screens.
    if (GameManagerContainer* container = GameManagerContainer::Instance()) {
        container->Init();
        container->Launch();
    } else {
        Core::Missing(OWNER, "OnCreate", "GameManagerContainer");
    }
    CreateGameController();
    if (App::AppController* app = App::AppController::Instance())
        app->SetActiveAppState(App::AppState::Game);
    else
        Core::Missing(OWNER, "OnCreate", "AppController");
    if (GameAnimationController* animations = GameAnimationController::Instance())
        animations->Init();
    else
        Core::Missing(OWNER, "OnCreate", "GameAnimationController");
}

void GameSceneInitializer::CreateGameController() {
    Mvc::MvcFactory& factory = Mvc::MvcFactory::Instance();
    auto model = factory.CreateModel<GameModel>();
    // The model is filled before it is handed to the controller. The player's side gets a copy of
    // the equipped character; a side whose manager or data is missing stays null.
    if (const auto* characters = App::Need<App::AppManagerSlot::Character>(OWNER, "CreateGameController"))
        model->PlayerCharacterData = characters->CopyOfEquippedCharacterData();
    if (auto* opponents = App::Need<App::AppManagerSlot::Opponent>(OWNER, "CreateGameController")) {
        if (const Data::OpponentInfo* opponent = opponents->OpponentInfo())
            model->OpponentCharacterData = opponent->CharacterData;
    }
    Platform::Scene* scene = Object().GetScene();
    GameView* view = scene != nullptr ? factory.PlaceView<GameView>(*scene) : nullptr;
    // Without the view _gameController stays null. OnShow then skips it, and as
    // GameController::OnShow is what starts the round, no round starts either.
    if (view == nullptr) return;
    _gameController = factory.CreateController<GameController>(model, view);
}

void GameSceneInitializer::OnStart() {
    Show();
}

void GameSceneInitializer::OnShow() {
    if (UI::Views::CurrencyAnimationUI* layer = UI::Views::CurrencyAnimationUI::Instance())
        layer->SetCamera();
    else
        Core::Missing(OWNER, "OnShow", "CurrencyAnimationUI");

    // This also starts the round, through GameController::OnShow, so everything below runs with
    // the round already under way.
    if (_gameController) _gameController->Show();

    if (App::AppSceneController* scenes = App::AppSceneController::Instance()) {
        // Cleared first, so showing twice still leaves a single subscription and one teardown per
        // scene change.
        _subscriptions.Clear();
        _subscriptions.Add(scenes->OnAppSceneChanged, this, &GameSceneInitializer::OnAppSceneChanged);
    } else {
        Core::Missing(OWNER, "OnShow", "AppSceneController");
    }

    if (App::TransitionView* transition = App::TransitionView::Instance()) {
        // Comes after the controller is shown, so the match screen is in place by the time the
        // transition ends.
        if (transition->AllowEndTransition()) transition->EndTransition();
    }

    const std::string courtId = GameplayLookups::CurrentCourtId();
    if (auto* resources = App::Need<App::ServiceSlot::Resource>(OWNER, "OnShow"))
        Infrastructure::Services::ResourceServiceExtensions::ReleaseAllResourcePacksExcept(
            *resources, App::AppSceneName::Game, courtId);

    // The player's event row as it stands before the match, for the game-end board.
    if (auto* events =
            App::NeedAs<App::AppManagerSlot::Events, Application::Managers::IMatchEvents>(OWNER, "OnShow"))
        if (events->AllowShowEventGameEndLeaderboardPopup()) events->CachePlayerLeaderboardEntryData();
    RequestMatchEndLeaderboard();
    // The tutorial's last PlayNormalMode step is the first match itself.
    if (Application::Helpers::TutorialHelper::IsPartInProgress(Common::TutorialPartId::PlayNormalMode, OWNER))
        Application::Helpers::PlayNormalModeTutorialSteps::CompleteStep(OWNER, "OnShow");

    // The tables are first read when the first balls spawn, as the turn starts 5 s later.
    GameConfig::Init();
    if (auto* audio = App::Need<App::ServiceSlot::Audio>(OWNER, "OnShow")) {
        // Has to come before the court music starts, since stopping all clips afterwards would
        // silence that as well.
        audio->StopAllAudioClips();
        audio->PlayAudioClip(Tessaly::Services::Audio::AudioHelper::GetCourtMusic(courtId), true);
    }
}

void GameSceneInitializer::OnAppSceneChanged(Core::KEventSender, const App::AppSceneChangedEventArgs&) {
    // The managers and animations are de-initialised while the GameController still exists; Hide
    // comes last because OnHide destroys it.
    if (GameManagerContainer* container = GameManagerContainer::Instance()) container->DeInit();
    if (GameAnimationController* animations = GameAnimationController::Instance()) animations->DeInit();
    Hide();
}

void GameSceneInitializer::OnHide() {
    if (_gameController) {
        // DeInit runs before the pointer is released, so the controller closes its inner screens
        // and clears Instance() while it is still whole. The null test lets a second hide pass
        // without effect.
        _gameController->DeInit();
        _gameController.reset();
    }
    // This can run from inside OnAppSceneChanged, in which case the subscription is dropped while
    // its own event is being raised.
    _subscriptions.Clear();
}

}  // namespace Tessaly::Swishvale::Game
