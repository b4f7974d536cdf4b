// The match screen's stand-in on a match set up for court 1: the play field it places and
// shows, the round it starts, its score and time texts and its end-of-match line.

#include <gtest/gtest.h>

#include <string>

#include "MatchTestSupport.h"
#include "app/AppManagerContainer.h"
#include "app/AppStateManager.h"
#include "framework/core/KMissing.h"
#include "game/application/GameConfig.h"
#include "game/application/GameManagerContainer.h"
#include "game/application/input/InputManager.h"
#include "game/application/managers/GameManager.h"
#include "game/application/managers/GameStateManager.h"
#include "game/application/modules/GameScoreModule.h"
#include "game/application/modules/GameplayModule.h"
#include "game/presentation/GameController.h"
#include "game/presentation/ball/BallObjectFactory.h"
#include "game/presentation/gameplay/CourtLayout.h"
#include "game/presentation/gameplay/GameplayController.h"
#include "game/presentation/gameplay/GameplayView.h"
#include "game/presentation/pools/PoolContainer.h"
#include "platform/render/Camera.h"
#include "platform/scene/Scene.h"
#include "platform/scene/SceneManager.h"
#include "platform/scene/SceneObject.h"
#include "platform/widgets/WorldText.h"

namespace Tessaly::Swishvale::Game {
namespace {

using Common::UserType;

constexpr float FRAME = 0.125f;

class GameControllerTest : public Testing::MatchServicesFixture {
protected:
    GameControllerTest() {
        Platform::Camera::SetScreenSize({1920.0f, 1080.0f});
        managers =
            Platform::SceneObject::Create("AppManagerContainer")->AddBehaviour<App::AppManagerContainer>();
        managers->Init();
        auto* appState =
            managers->Object().CreateChild("AppStateManager")->AddBehaviour<App::AppStateManager>();
        managers->SetSceneManagers(nullptr, appState);
        Data::GameplayModeConfigData record;
        record.CourtId = "1";
        appState->OnStartMatchmaking(record);

        if (std::optional<CourtLayout> layout = CourtLayout::Load())
            BallObjectFactory::RegisterTemplate(layout->Ball);
        PoolContainer::Place(*engine.Scenes().ActiveScene(), PoolContainer::DefaultBallPoolData(), {});
        container = Testing::LaunchMatch();
        GameConfig::Init();
        engine.Tick(FRAME);

        screen = Platform::SceneObject::Create(GameController::VIEW_NAME)->AddBehaviour<GameController>();
        screen->Init();
    }
    ~GameControllerTest() override {
        screen->DeInit();
        container->DeInit();
    }

    std::string Text(const char* name) const {
        Platform::SceneObject* object =
            Platform::SceneObject::Find(std::string("GameView/MatchTexts/") + name);
        Platform::WorldText* text = object ? object->Get<Platform::WorldText>() : nullptr;
        return text ? text->GetText() : "<none>";
    }
    GameScoreModule* score() const {
        return dynamic_cast<GameScoreModule*>(container->Game()->Module(GameModuleSlot::Score));
    }
    GameplayModule* gameplay() const {
        return dynamic_cast<GameplayModule*>(container->Game()->Module(GameModuleSlot::Gameplay));
    }

    App::AppManagerContainer* managers = nullptr;
    GameManagerContainer* container = nullptr;
    GameController* screen = nullptr;
};

TEST_F(GameControllerTest, InitPlacesThePlayFieldFirstWithItsControllerAndShowStartsTheRound) {
    Platform::SceneObject& view = screen->Object();
    ASSERT_GE(view.ChildCount(), 2u);
    EXPECT_EQ(view.Child(0)->Name(), "GameplayView_1") << "the court is drawn first";
    ASSERT_NE(screen->GameplayFieldView(), nullptr);
    EXPECT_EQ(&screen->GameplayFieldView()->Object(), view.Child(0));
    ASSERT_NE(screen->Gameplay(), nullptr);
    EXPECT_EQ(screen->Gameplay()->View(), screen->GameplayFieldView());
    EXPECT_FALSE(screen->Gameplay()->Model()->AllowSnapInitialize) << "no level known, no assistance";
    EXPECT_EQ(Core::MissingLine::Count(log, "GameController", "GameplayView"), 0);

    EXPECT_FALSE(container->State()->Timer()->IsWorking());
    screen->Show();
    EXPECT_TRUE(screen->GameplayFieldView()->Visible());
    EXPECT_TRUE(container->State()->Timer()->IsWorking()) << "the countdown runs";
    EXPECT_EQ(Text("TxtPlayerScore"), "0");
    EXPECT_EQ(Text("TxtEnemyScore"), "0");
    EXPECT_EQ(Text("TxtTimeLeft"), std::to_string(container->State()->TurnDurationSeconds()));
}

TEST_F(GameControllerTest, TheTextsFollowTheScoresAndTheClockAndTheEndIsLoggedOnce) {
    screen->Show();
    engine.RunFor(5.0 + 2.0, FRAME);  // the countdown, then two seconds of the period
    ASSERT_EQ(container->State()->State(), GameState::Playing);
    EXPECT_EQ(Text("TxtTimeLeft"), std::to_string(container->State()->TurnDurationSeconds() - 2));

    score()->IncreaseScore(2, 1, UserType::Player);
    EXPECT_EQ(Text("TxtPlayerScore"), "3");
    score()->IncreaseScore(1, 0, UserType::Enemy);
    EXPECT_EQ(Text("TxtEnemyScore"), "1");

    gameplay()->TurnFinishSequence(false);
    ASSERT_EQ(container->State()->State(), GameState::Ended);
    EXPECT_EQ(log.Count("[GameController] - Match ended: Player 3 - Enemy 1, winner Player"), 1);
}

TEST_F(GameControllerTest, ALevelScoreIsTheOpponentsWin) {
    screen->Show();
    score()->IncreaseScore(2, 0, UserType::Player);
    score()->IncreaseScore(2, 0, UserType::Enemy);
    container->State()->FinishTurn(false);
    EXPECT_EQ(log.Count("[GameController] - Match ended: Player 2 - Enemy 2, winner Enemy"), 1);
}

}  // namespace
}  // namespace Tessaly::Swishvale::Game
