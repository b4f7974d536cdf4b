#include "game/presentation/GameController.h"

#include <string>

#include "app/AppManagerContainer.h"
#include "app/AppStateManager.h"
#include "common/HoopSide.h"
#include "framework/core/KMissing.h"
#include "framework/core/MvcFactory.h"
#include "game/application/GameManagerContainer.h"
#include "game/application/managers/GameStateEventArgs.h"
#include "game/application/managers/GameStateManager.h"
#include "game/application/modules/GameBallModule.h"
#include "game/application/modules/GameScoreModule.h"
#include "game/application/modules/GameplayModule.h"
#include "game/presentation/cards/GameplayCardControllerModule.h"
#include "game/presentation/gameplay/GameplayController.h"
#include "game/presentation/gameplay/GameplayLookups.h"
#include "game/presentation/gameplay/GameplayModel.h"
#include "game/presentation/gameplay/GameplayView.h"
#include "game/presentation/gameplay/GameplayViewTemplate.h"
#include "game/presentation/hoopblock/GameHoopBlockActivationController.h"
#include "platform/core/Color.h"
#include "platform/core/Log.h"
#include "platform/scene/SceneObject.h"
#include "platform/widgets/WorldText.h"
#include "ui/controls/ScreenBuilder.h"

namespace Tessaly::Swishvale::Game {
namespace {

using Common::UserType;
namespace Lookups = GameplayLookups;

constexpr const char* OWNER = "GameController";
// Above the hoops, inside the camera's view of the court (5.4 units above its centre).
constexpr float TEXTS_Y = 4.7f;
constexpr float SCORE_X = 3.0f;
constexpr float SCORE_SIZE = 0.8f;
constexpr float TIME_SIZE = 0.6f;
constexpr Platform::Color TEXT_COLOR = Platform::Color::FromBytes(255, 255, 255);

Platform::WorldText* MakeText(Platform::SceneObject& parent, const char* name, Platform::Vec2 position,
                              float size, const std::string& text) {
    Platform::SceneObject* object = parent.CreateChild(name);
    object->GetTransform().SetLocalPosition(position);
    auto* label = object->AddBehaviour<Platform::WorldText>();
    label->SetFontSize(size);
    label->SetColor(TEXT_COLOR);
    label->SetSortingLayer("Gameplay");
    label->SetSortingOrder(10);  // over the court's markings
    label->SetText(text);
    return label;
}

}  // namespace

GameController::GameController() = default;
GameController::~GameController() = default;

void GameController::Init() {
    // The court's play field, under this object and drawn first; the screen's other inner
    // views are built on their own.
    App::AppStateManager* appState = App::AppManagerContainer::Find<App::AppManagerSlot::AppState>();
    if (appState == nullptr || !appState->CurrentGameplayModeConfigData()) {
        Core::Missing(OWNER, "Init", "GameplayModeConfigData");
    } else {
        const std::string courtId = appState->CurrentGameplayModeConfigData()->CourtId;
        Mvc::MvcFactory& factory = Mvc::MvcFactory::Instance();
        // Named as its template, so its paths are the court's own.
        GameplayView* view =
            factory.PlaceView<GameplayView>(Object(), GameplayViewTemplate::Template(courtId));
        if (view == nullptr) {
            Platform::Log::Error("[GameController] - Init: no play field for court {0}", courtId);
        } else {
            view->Object().SetAsFirstSibling();
            _gameplayView = Platform::Weak<GameplayView>(view);
            auto model = factory.CreateModel<GameplayModel>();
            if (GameBallModule* ball = Lookups::Ball())
                model->AllowSnapInitialize = ball->AllowSnap();
            else
                Core::Missing(OWNER, "Init", "GameBallModule");
            _gameplayController = factory.CreateController<GameplayController>(model, view);
        }
    }
    CreateTexts();
    CreateCanvas();
    CreateCardHand();
    CreateHoopBlockActivation();
    // The scoreboard takes the texts' place once it is built.
    Core::Missing(OWNER, "Init", "ScoreboardController");
}

void GameController::CreateCanvas() {
    Platform::SceneObject* canvas = Object().CreateChild(CANVAS_NAME);
    UI::Controls::ScreenBuilder::Canvas(*canvas, "AppFront", 10);
    _canvas = Platform::Weak<Platform::SceneObject>(canvas);
}

void GameController::CreateCardHand() {
    Platform::SceneObject* canvas = _canvas.Get();
    if (canvas == nullptr) return;
    Platform::SceneObject* hand = Object().CreateChild(GameplayCardControllerModule::OBJECT_NAME);
    _cardHand = Platform::Weak<GameplayCardControllerModule>(GameplayCardControllerModule::Build(*hand, *canvas));
}

void GameController::CreateHoopBlockActivation() {
    Platform::SceneObject* canvas = _canvas.Get();
    if (canvas == nullptr) return;
    Mvc::MvcFactory& factory = Mvc::MvcFactory::Instance();
    GameHoopBlockActivationView* view = factory.PlaceView<GameHoopBlockActivationView>(*canvas);
    if (view == nullptr) return;
    _hoopBlockActivationController = factory.CreateController<GameHoopBlockActivationController>(
        factory.CreateModel<GameHoopBlockActivationModel>(), view);
}

void GameController::CreateTexts() {
    Platform::SceneObject* texts = Object().CreateChild(TEXTS_NAME);
    // Each score stands on its user's half of the court.
    Common::HoopSide playerSide = Common::HoopSide::Left;
    if (GameplayModule* gameplay = Lookups::Gameplay()) playerSide = gameplay->HoopSideOf(UserType::Player);
    const float playerX = playerSide == Common::HoopSide::Left ? -SCORE_X : SCORE_X;
    _txtPlayerScore = Platform::Weak<Platform::WorldText>(
        MakeText(*texts, "TxtPlayerScore", {playerX, TEXTS_Y}, SCORE_SIZE, "0"));
    _txtEnemyScore = Platform::Weak<Platform::WorldText>(
        MakeText(*texts, "TxtEnemyScore", {-playerX, TEXTS_Y}, SCORE_SIZE, "0"));
    std::string time;
    if (GameStateManager* state = Lookups::StateManager())
        time = std::to_string(state->TurnDurationSeconds());
    _txtTimeLeft = Platform::Weak<Platform::WorldText>(
        MakeText(*texts, "TxtTimeLeft", {0.0f, TEXTS_Y}, TIME_SIZE, time));
}

void GameController::Show() {
    _isShown = true;
    Object().SetActive(true);
    if (_gameplayController) _gameplayController->Show();
    if (GameplayCardControllerModule* hand = _cardHand.Get()) hand->Show();
    if (_hoopBlockActivationController) _hoopBlockActivationController->Show();
    AddEvents();
    RefreshScores();
    if (GameplayModule* gameplay = Lookups::Gameplay())
        gameplay->StartRound();
    else
        Core::Missing(OWNER, "Show", "GameplayModule");
}

void GameController::DeInit() {
    RemoveEvents();
    if (GameplayCardControllerModule* hand = _cardHand.Get()) hand->Hide();
    if (_hoopBlockActivationController) {
        _hoopBlockActivationController->DeInit();
        _hoopBlockActivationController.reset();
    }
    if (_gameplayController) {
        _gameplayController->DeInit();
        _gameplayController.reset();
    }
    _isShown = false;
    Object().SetActive(false);
}

void GameController::OnDestroy() {
    // Gone without DeInit (the scene unloaded): the play field goes with this object, and the
    // controller's subscriptions are skipped once it is gone.
    RemoveEvents();
    _gameplayController.reset();
}

void GameController::AddEvents() {
    RemoveEvents();
    if (GameScoreModule* score = Lookups::Score())
        score->OnScoreChangedEvent.Add(this, &GameController::OnScoreChanged);
    else
        Core::Missing(OWNER, "AddEvents", "GameScoreModule");
    if (GameStateManager* state = Lookups::StateManager()) {
        state->OnRoundTimerTickedEvent.Add(this, &GameController::OnRoundTimerTicked);
        state->OnTurnFinishedEvent.Add(this, &GameController::OnTurnFinished);
    } else {
        Core::Missing(OWNER, "AddEvents", "GameStateManager");
    }
}

void GameController::RemoveEvents() {
    if (GameScoreModule* score = Lookups::Score())
        score->OnScoreChangedEvent.Remove(this, &GameController::OnScoreChanged);
    if (GameStateManager* state = Lookups::StateManager()) {
        state->OnRoundTimerTickedEvent.Remove(this, &GameController::OnRoundTimerTicked);
        state->OnTurnFinishedEvent.Remove(this, &GameController::OnTurnFinished);
    }
}

void GameController::RefreshScores() {
    GameScoreModule* score = Lookups::Score();
    if (score == nullptr) return;
    if (Platform::WorldText* text = _txtPlayerScore.Get())
        text->SetText(std::to_string(score->PlayerScore().Value));
    if (Platform::WorldText* text = _txtEnemyScore.Get())
        text->SetText(std::to_string(score->EnemyScore().Value));
}

void GameController::OnScoreChanged(Core::KEventSender, const ScoreChangedEventArgs&) {
    RefreshScores();
}

void GameController::OnRoundTimerTicked(Core::KEventSender, const RoundTimerTickedEventArgs& e) {
    if (Platform::WorldText* text = _txtTimeLeft.Get()) text->SetText(std::to_string(e.TimeLeft));
}

void GameController::OnTurnFinished(Core::KEventSender, const TurnFinishedEventArgs&) {
    GameScoreModule* score = Lookups::Score();
    if (score == nullptr) {
        Core::Missing(OWNER, "OnTurnFinished", "GameScoreModule");
        return;
    }
    RefreshScores();
    const int player = score->PlayerScore().Value;
    const int enemy = score->EnemyScore().Value;
    // A tie goes to the opponent, as the match result does.
    Platform::Log::Info("[GameController] - Match ended: Player {0} - Enemy {1}, winner {2}", player, enemy,
                        player > enemy ? "Player" : "Enemy");
}

}  // namespace Tessaly::Swishvale::Game
