#pragma once

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>

#include "app/AppManagerContainer.h"
#include "app/AppStateManager.h"
#include "app/ConfigRepositoryContainer.h"
#include "app/RepositoryContainer.h"
#include "game/MatchTestSupport.h"
#include "game/application/GameManagerContainer.h"
#include "game/application/modules/GameStatsModule.h"
#include "game/presentation/gameplay/GameplayLookups.h"
#include "lobby/application/CurrencyManager.h"
#include "lobby/application/LevelManager.h"
#include "lobby/application/data/CourtConfigDataRepository.h"
#include "lobby/application/data/CurrencyDataRepository.h"
#include "lobby/application/data/LevelDataRepository.h"
#include "matchmaking/application/managers/GameEndMenuManager.h"
#include "matchmaking/presentation/gameend/hud/GameEndHudCoinBarUI.h"
#include "matchmaking/presentation/gameend/hud/GameEndHudController.h"
#include "matchmaking/presentation/gameend/hud/GameEndHudGemBarUI.h"
#include "matchmaking/presentation/gameend/hud/GameEndHudSeasonPassBarUI.h"
#include "matchmaking/presentation/gameend/hud/GameEndHudView.h"
#include "matchmaking/presentation/gameend/hud/GameEndHudXpBarUI.h"
#include "platform/render/Camera.h"
#include "platform/scene/SceneManager.h"
#include "platform/time/Engine.h"
#include "platform/tween/TweenRunner.h"
#include "platform/widgets/Slider.h"
#include "ui/controls/BorderedTextUIComponent.h"
#include "ui/mvc/MvcFactory.h"

namespace Tessaly::Swishvale::Matchmaking::Testing {

// A short frame, so the timed steps land within a hundredth of a second of their moment.
constexpr float FRAME = 0.01f;

// The match scene with its match-end menu manager, the level and currency managers over
// loaded player files, a level table of 100 x level experience per level, and two test
// courts: "C" (crown board first) and "R" (ring board first), both paying 120 coins for a win.
// The row is placed alone on a 1920 x 1080 screen, with its model for a normal match on "C"
// worth 100 experience for a win and 20 for a loss.
class GameEndHudFixture : public Game::Testing::MatchServicesFixture {
protected:
    using Slot = App::AppManagerSlot;
    using GameEndMenu = Application::Managers::GameEndMenu;

    static constexpr int GOLD = 120;

    GameEndHudFixture() {
        Platform::Camera::SetScreenSize({1920.0f, 1080.0f});
        engine.System<Platform::TweenRunner>();
        App::RepositoryContainer& players = App::RepositoryContainer::Instance();
        players.Init();
        players.LoadRepository(*players.GetRepositoryInfo(players.Get<App::RepositorySlot::Level>()));
        players.LoadRepository(*players.GetRepositoryInfo(players.Get<App::RepositorySlot::Currency>()));
        Data::LevelDataRepositoryCollection& levels =
            *players.Get<App::RepositorySlot::Level>()->DataCollection();
        levels.LevelInfoDataList = {{1, 100}, {2, 200}, {3, 300}, {4, 400}};

        managers->Set<Slot::Level>(std::make_unique<Application::Managers::LevelManager>());
        managers->Set<Slot::Currency>(std::make_unique<Application::Managers::CurrencyManager>());

        Data::CourtConfigInfoData crown;
        crown.Id = "C";
        crown.RewardConfig.CurrencyRewardConfigList = {{"GO", GOLD}};
        crown.RewardConfig.LeaderboardStatisticsConfigList = {{"Crown", 3}};
        Data::CourtConfigInfoData ring = crown;
        ring.Id = "R";
        ring.RewardConfig.LeaderboardStatisticsConfigList = {{"Ring", 3}};
        App::ConfigRepositoryContainer::Instance()
            .Get<App::ConfigRepositorySlot::CourtConfig>()
            ->DataCollection()
            ->CourtConfigInfoDataList = {crown, ring};
        Data::GameplayModeConfigData record;
        record.CourtId = "C";
        appState->OnStartMatchmaking(record);
        container = Game::Testing::LaunchMatch();
        engine.Tick(FRAME);

        model = std::make_shared<GameEndHudModel>();
        model->GameplayModeConfigData.CourtId = "C";
        model->GameplayModeConfigData.MatchType = Common::MatchType::NormalMode;
        model->GameplayModeConfigData.XpWinValue = 100;
        model->GameplayModeConfigData.XpLoseValue = 20;
    }
    ~GameEndHudFixture() override {
        if (controller) controller->DeInit();
        if (container != nullptr) container->DeInit();
        App::ConfigRepositoryContainer::Instance().Init();  // edited configs stay with the test
    }

    // The player's state after the match, as the managers hold it.
    static void SetAfterTheMatch(int level, int xp, int coins, int gems = 0) {
        App::RepositoryContainer& players = App::RepositoryContainer::Instance();
        players.Get<App::RepositorySlot::Level>()->DataCollection()->PlayerLevelData = {level, xp};
        players.Get<App::RepositorySlot::Currency>()->DataCollection()->CoinData.Value = coins;
        players.Get<App::RepositorySlot::Currency>()->DataCollection()->GemData.Value = gems;
    }
    void SetWinner(Common::UserType winner) {
        Game::GameManagerContainer::FindModule<Game::GameModuleSlot::GameStats>()->GameStats().Winner =
            winner;
    }

    // Places the row and shows it through its controller.
    void ShowRow() {
        Mvc::MvcFactory& factory = Mvc::MvcFactory::Instance();
        view = factory.PlaceView<GameEndHudView>(*engine.Scenes().ActiveScene());
        ASSERT_NE(view, nullptr);
        controller = factory.CreateController<GameEndHudController>(model, view);
        controller->Show();
    }

    Application::Managers::GameEndMenuManager& Menu() const { return *container->GameEndMenu(); }
    Application::Managers::CurrencyManager& Currency() const { return *managers->Get<Slot::Currency>(); }

    GameEndHudXpBarUI& Xp() const { return *view->XpBarUI(); }
    GameEndHudCoinBarUI& Coin() const { return *view->CoinBarUI(); }
    GameEndHudGemBarUI& Gem() const { return *view->GemBarUI(); }
    GameEndHudSeasonPassBarUI& SeasonPass() const { return *view->SeasonPassBarUI(); }
    std::string LevelText() const { return Xp().References().TxtLevel->Text(); }
    std::string XpText() const { return Xp().References().TxtXpProgress->Text(); }
    std::string CoinText() const { return Coin().References().TxtSoftCurrency->Text(); }

    // Runs frames until `done` holds or `seconds` have passed.
    void RunUntil(const std::function<bool()>& done, double seconds) {
        const double end = engine.Time() + seconds;
        while (!done() && engine.Time() < end) engine.Tick(FRAME);
    }
    void RunFor(double seconds) { engine.RunFor(seconds, FRAME); }

    Game::GameManagerContainer* container = nullptr;
    std::shared_ptr<GameEndHudModel> model;
    GameEndHudView* view = nullptr;
    std::unique_ptr<GameEndHudController> controller;
};

}  // namespace Tessaly::Swishvale::Matchmaking::Testing
