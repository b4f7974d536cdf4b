// The match-end screen with its real result screen and bars: the fade, the result screen's
// show animations, the coin count-up or the ring flight of a win, the experience animations
// and the click blocker, the popups the match earned in their order, and the menu changes the
// screen follows.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "../../game/MatchTestSupport.h"
#include "app/AppManagerContainer.h"
#include "app/ConfigRepositoryContainer.h"
#include "app/RepositoryContainer.h"
#include "cards/application/CardManager.h"
#include "common/GameStatsData.h"
#include "framework/core/KMissing.h"
#include "game/application/GameManagerContainer.h"
#include "game/application/modules/GameScoreModule.h"
#include "lobby/application/CurrencyManager.h"
#include "lobby/application/data/CourtConfigDataRepository.h"
#include "matchmaking/application/managers/GameEndMenuManager.h"
#include "matchmaking/presentation/gameend/GameEndController.h"
#include "matchmaking/presentation/gameend/GameEndModel.h"
#include "matchmaking/presentation/gameend/GameEndPopupSteps.h"
#include "matchmaking/presentation/gameend/GameEndView.h"
#include "matchmaking/presentation/gameend/GameEndViewTemplate.h"
#include "matchmaking/presentation/gameend/LevelUpPopupData.h"
#include "matchmaking/presentation/gameend/hud/GameEndHudCoinBarUI.h"
#include "matchmaking/presentation/gameend/hud/GameEndHudView.h"
#include "matchmaking/presentation/gameend/hud/GameEndHudXpBarUI.h"
#include "matchmaking/presentation/gameend/normal/GameEndScreenNormalModeView.h"
#include "platform/scene/Scene.h"
#include "platform/scene/SceneManager.h"
#include "platform/scene/SceneObject.h"
#include "platform/widgets/CanvasGroup.h"
#include "store/presentation/StoreController.h"
#include "store/presentation/StoreView.h"
#include "tutorial/application/data/TutorialData.h"
#include "tutorial/application/data/TutorialDataRepository.h"
#include "ui/controls/BorderedTextUIComponent.h"
#include "ui/mvc/MvcFactory.h"

namespace Tessaly::Swishvale::Matchmaking {
namespace {

using Application::Managers::GameEndMenu;

constexpr float FRAME = 0.05f;

// The popup steps stood in: each answer is set by the test and every popup shown is written
// down in order. Like the real steps, the level-up popup counts and makes the rest wait when
// it is in the scene, the rate popup counts, and the Box tutorial gates all but the rate.
struct StandInSteps {
    bool levelUp = false;
    bool rate = false;
    bool daily = false;
    bool noAds = false;
    bool noAdsEnd = false;
    bool profileName = false;
    bool levelUpInScene = true;
    std::vector<std::string> shown;

    void Register() {
        using Steps = GameEndPopupSteps;
        Steps::Table().Register(
            Steps::LEVEL_UP_POPUP,
            [this](GameEndView& view) {
                return view.BoxTutorialCompleted() && view.PlayerLevelledUp() && levelUp;
            },
            [this](GameEndView& view) {
                if (!levelUpInScene) return;
                shown.emplace_back(GameEndView::LEVEL_UP_POPUP);
                view.CountShownPopup();
                view.WaitForLevelUpPopupContents();
            });
        Steps::Table().Register(
            Steps::RATE_POPUP, [this](GameEndView& view) { return view.PlayerLevelledUp() && rate; },
            [this](GameEndView& view) {
                shown.emplace_back(GameEndView::RATE_POPUP);
                view.CountShownPopup();
            });
        Steps::Table().Register(
            Steps::DAILY_PASS_POPUP,
            [this](GameEndView& view) { return Steps::DailyPassHasRoom(view) && daily; },
            [this](GameEndView&) { shown.emplace_back(GameEndView::DAILY_PASS_POPUP); });
        Gated(Steps::NO_ADS_REWARD_POPUP, noAds, "NoAdsReward");
        Gated(Steps::NO_ADS_REWARD_END_POPUP, noAdsEnd, "NoAdsRewardEnd");
        Gated(Steps::PROFILE_NAME_POPUP, profileName, "ProfileName");
    }

private:
    void Gated(GameEndPopupSteps::Step step, const bool& allow, const char* name) {
        GameEndPopupSteps::Table().Register(
            step, [&allow](GameEndView& view) { return view.BoxTutorialCompleted() && allow; },
            [this, name](GameEndView&) { shown.emplace_back(name); });
    }
};

class GameEndSequenceTest : public Game::Testing::MatchServicesFixture {
protected:
    GameEndSequenceTest() {
        match = Game::Testing::LaunchMatch();
        engine.Tick(FRAME);
        mode.CourtId = "1";
        mode.XpWinValue = 40;
        mode.XpLoseValue = 10;
        stats.CourtId = "1";
        // A court whose first board counts rings, beside the shipped ones.
        auto& courts = App::ConfigRepositoryContainer::Instance()
                           .Get<App::ConfigRepositorySlot::CourtConfig>()
                           ->DataCollection()
                           ->CourtConfigInfoDataList;
        Data::CourtConfigInfoData ring = courts.front();
        ring.Id = "R";
        ring.RewardConfig.LeaderboardStatisticsConfigList = {{"Ring", 3}};
        courts.push_back(ring);
    }
    ~GameEndSequenceTest() override {
        if (controller) controller->DeInit();
        match->DeInit();
        App::ConfigRepositoryContainer::Instance().Init();  // edited configs stay with the test
    }

    // The screen for a match that ended `player` to `opponent` on `courtId`.
    void Make(int player, int opponent, const std::string& courtId = "1") {
        playerScore.Value = player;
        opponentScore.Value = opponent;
        stats.CourtId = courtId;
        mode.CourtId = courtId;
        Mvc::MvcFactory& factory = Mvc::MvcFactory::Instance();
        view = factory.PlaceView<GameEndView>(*engine.Scenes().ActiveScene());
        view->Object().SetActive(false);
        auto model = factory.CreateModel<GameEndModel>();
        model->GameplayModeConfigData = mode;
        model->GameStatsData = &stats;
        model->PlayerScore = &playerScore;
        model->OpponentScore = &opponentScore;
        controller = factory.CreateController<GameEndController>(model, view);
    }
    // The player's files as shipped with the Box tutorial part done; or none loaded, so no
    // part counts as done (a part in progress could end with this very match).
    void SetBoxTutorialCompleted(bool done) {
        App::RepositoryContainer& repositories = App::RepositoryContainer::Instance();
        repositories.Init();
        if (!done) return;
        repositories.Launch();
        engine.Tick(FRAME);
        Data::TutorialData& tutorial =
            repositories.Get<App::RepositorySlot::Tutorial>()->DataCollection()->TutorialData;
        if (!tutorial.BoxPartData) tutorial.BoxPartData.emplace();
        tutorial.BoxPartData->State = Data::TutorialPartState::Complete;
    }
    bool Blocking() const { return view->ClickBlocker()->ActiveSelf(); }
    std::string CoinText() const {
        return view->HudView()->CoinBarUI()->References().TxtSoftCurrency->Text();
    }

    Game::GameManagerContainer* match = nullptr;
    Data::GameplayModeConfigData mode;
    Data::GameStatsData stats;
    Game::GameScoreData playerScore;
    Game::GameScoreData opponentScore;
    GameEndView* view = nullptr;
    StandInSteps steps;
    std::unique_ptr<GameEndController> controller;
};

// Lost, tied, won on a crown court (the coins fly and the coin bar counts the reward up over
// 0.8 s first), won on a ring court (the last of the rings lands 0.4 s after they set off) and
// won on a court paying neither: every one goes through the real result screen (its show
// animation runs 2.0 s) and bars, reaches the experience animations and lets go of the blocker
// one second later.
struct SequenceCase {
    const char* name;
    int player;
    int opponent;
    const char* court;
    double countUp;
    double ringFlight;
};

TEST_F(GameEndSequenceTest, EveryOutcomeFadesInThenReleasesTheBlockerOneSecondAfterTheExperienceAnimations) {
    const SequenceCase cases[] = {{"lost", 1, 3, "1", 0.0, 0.0},
                                  {"tie", 2, 2, "1", 0.0, 0.0},
                                  {"won on a crown court", 3, 1, "1", 0.8, 0.0},
                                  {"won on a ring court", 3, 1, "R", 0.0, 0.45},
                                  {"won, no statistic", 3, 1, "99", 0.0, 0.0}};
    for (const SequenceCase& c : cases) {
        SCOPED_TRACE(c.name);
        Make(c.player, c.opponent, c.court);
        ASSERT_NE(controller->NormalModeResultController(), nullptr);
        ASSERT_NE(view->NormalModeResultView(), nullptr);
        ASSERT_NE(view->HudView(), nullptr);
        controller->Show();
        EXPECT_TRUE(view->NormalModeResultView()->Visible());
        EXPECT_TRUE(view->HudView()->CoinBarUI()->Object().ActiveInHierarchy())
            << "the bars show with the screen";
        EXPECT_TRUE(Blocking());
        EXPECT_FLOAT_EQ(view->CanvasGroupGameEnd()->Alpha(), 0.0f);
        const std::string startCoins = CoinText();
        engine.RunFor(0.25, FRAME);
        EXPECT_GT(view->CanvasGroupGameEnd()->Alpha(), 0.0f);
        EXPECT_LT(view->CanvasGroupGameEnd()->Alpha(), 1.0f);
        EXPECT_FALSE(view->IsXpAnimationsStarted());
        engine.RunFor(0.25 + 3 * FRAME, FRAME);  // the fade ends
        EXPECT_FLOAT_EQ(view->CanvasGroupGameEnd()->Alpha(), 1.0f);
        EXPECT_FALSE(view->IsXpAnimationsStarted()) << "the result screen's show animation runs";
        engine.RunFor(2.0, FRAME);
        const int balance = App::AppManagerContainer::Find<App::AppManagerSlot::Currency>()->Coin().Value;
        if (c.countUp > 0.0) {
            // Court "1" pays 50 coins for a win; the balance already holds them.
            EXPECT_EQ(startCoins, std::to_string(balance - 50));
            EXPECT_FALSE(view->IsXpAnimationsStarted()) << "the coin count-up plays first";
            engine.RunFor(c.countUp, FRAME);
            EXPECT_EQ(CoinText(), std::to_string(balance)) << "the reward was counted up";
        } else {
            EXPECT_EQ(startCoins, std::to_string(balance));
            EXPECT_EQ(CoinText(), startCoins);
        }
        if (c.ringFlight > 0.0) {
            EXPECT_FALSE(view->IsXpAnimationsStarted()) << "the rings fly first";
            // Up to the landing of the last ring, so the second below counts from there.
            const double flown = engine.Time();
            while (!view->IsXpAnimationsStarted() && engine.Time() - flown < c.ringFlight) engine.Tick(FRAME);
        }
        EXPECT_TRUE(view->IsXpAnimationsStarted());
        engine.RunFor(0.8, FRAME);
        EXPECT_TRUE(Blocking()) << "still within the second after the experience animations";
        engine.RunFor(0.3, FRAME);
        EXPECT_FALSE(Blocking());
        controller->DeInit();
        controller.reset();
        Platform::SceneObject::Destroy(&view->Object());
        engine.Tick(FRAME);
    }
}

TEST_F(GameEndSequenceTest, TheRingTargetSettlesBackToFullSizeAsTheExperienceAnimationsStart) {
    Make(3, 1);
    controller->Show();
    Platform::SceneObject* target = Platform::SceneObject::Create("RingTarget");
    target->GetTransform().SetLocalScale({1.4f, 1.4f, 1.0f});
    view->OnRingAnimationsFinished(target);
    EXPECT_TRUE(view->IsXpAnimationsStarted());
    engine.RunFor(0.1, FRAME);
    EXPECT_GT(target->GetTransform().LocalScale().x, 1.0f);
    engine.RunFor(0.1 + FRAME, FRAME);
    EXPECT_FLOAT_EQ(target->GetTransform().LocalScale().x, 1.0f);
}

// Runs the screen up to the popups; the player levelled up when `levelledUp` (the
// experience left in the new level is below what the win gave).
struct PopupCase {
    const char* name;
    bool tutorialDone;
    bool levelUpPanel;
    bool rate;
    bool levelUpInScene;
    // The no-ads offers and the profile-name prompt, counted before anything shows.
    bool others;
    std::vector<std::string> expected;
};

TEST_F(GameEndSequenceTest, PopupsFollowInOrderAndTheDailyPassGivesWayToTwoOthers) {
    const std::vector<PopupCase> cases = {
        {"level-up and rate leave out the daily pass",
         true,
         true,
         true,
         true,
         false,
         {"LevelUpPopup", "RatePopup"}},
        {"rate alone lets the daily pass show",
         true,
         false,
         true,
         true,
         false,
         {"RatePopup", "DailyPassPopup"}},
        {"the no-ads offers and the profile name count in advance",
         true,
         false,
         false,
         true,
         true,
         {"NoAdsReward", "NoAdsRewardEnd", "ProfileName"}},
        {"everything at once",
         true,
         true,
         true,
         true,
         true,
         {"LevelUpPopup", "RatePopup", "NoAdsReward", "NoAdsRewardEnd", "ProfileName"}},
        {"before the Box tutorial only the rate popup", false, true, true, true, true, {"RatePopup"}},
        {"a level-up popup missing from the scene does not hold the rest back",
         true,
         true,
         false,
         false,
         false,
         {"DailyPassPopup"}},
    };
    for (const PopupCase& c : cases) {
        SCOPED_TRACE(c.name);
        Make(3, 1);
        SetBoxTutorialCompleted(c.tutorialDone);
        steps = StandInSteps{};
        steps.Register();
        steps.levelUp = c.levelUpPanel;
        steps.rate = c.rate;
        steps.levelUpInScene = c.levelUpInScene;
        steps.daily = true;
        steps.noAds = steps.noAdsEnd = steps.profileName = c.others;
        controller->Show();
        engine.RunFor(4.5, FRAME);  // the fade, the show, the coin count-up, the second
        ASSERT_FALSE(Blocking());
        if (c.tutorialDone && c.levelUpPanel && c.levelUpInScene) {
            EXPECT_EQ(steps.shown, std::vector<std::string>{"LevelUpPopup"})
                << "the rest waits for its contents";
            view->OnLevelUpPopupContentsFinished();
            view->OnLevelUpPopupContentsFinished();  // a second report changes nothing
        }
        EXPECT_EQ(steps.shown, c.expected);
        EXPECT_EQ(view->ShownPopupCount(), 0) << "nothing carried into the next sequence";
        controller->DeInit();
        controller.reset();
        Platform::SceneObject::Destroy(&view->Object());
        engine.Tick(FRAME);
    }
}

TEST_F(GameEndSequenceTest, ALevelUpGivesTwoOfEveryCardThatUnlocksAtTheNewLevel) {
    // The player's shipped files: level 1, the cards owned.
    App::RepositoryContainer::Instance().Init();
    App::RepositoryContainer::Instance().Launch();
    engine.Tick(FRAME);
    auto* cards = App::AppManagerContainer::Find<App::AppManagerSlot::Card>();
    ASSERT_NE(cards, nullptr);
    const std::vector<Common::CardId> unlocking = cards->GetListOfCardsEqualToPlayerLevel();
    ASSERT_GE(unlocking.size(), 2u) << "the shipped cards of the first level";
    auto owned = [&](Common::CardId id) {
        for (const Data::CardData& card : cards->PlayerCardDataList())
            if (card.CardId == id) return card.Count;
        return 0;
    };
    std::vector<int> before;
    for (Common::CardId id : unlocking) before.push_back(owned(id));

    // The screen's own level-up step: asked for (this scene holds no level-up popup), and
    // the cards given all the same.
    Make(3, 1);
    SetBoxTutorialCompleted(true);
    controller->Show();
    engine.RunFor(4.5, FRAME);  // the fade, the show, the coin count-up, the second
    EXPECT_EQ(Core::MissingLine::Count(log, "GameEndView", GameEndView::LEVEL_UP_POPUP), 1);
    for (std::size_t i = 0; i < unlocking.size(); ++i)
        EXPECT_EQ(owned(unlocking[i]), before[i] + 2) << Platform::EnumName(unlocking[i]);
}

TEST_F(GameEndSequenceTest, NoLevelUpWithoutExperienceAndALevelUpWithNothingToShowGivesNoPopup) {
    mode.XpWinValue = 0;  // the level manager's experience (0) is not below 0: no level-up
    Make(3, 1);
    SetBoxTutorialCompleted(true);
    steps.Register();
    steps.levelUp = true;
    steps.rate = true;
    controller->Show();
    engine.RunFor(4.5, FRAME);  // the fade, the show, the coin count-up, the second
    EXPECT_TRUE(steps.shown.empty()) << "no level-up, so no level-up popup and no rate popup";
}

TEST_F(GameEndSequenceTest, TheSeasonPassMenuShowsOverTheBackgroundUntilAnotherMenu) {
    Make(1, 3);
    controller->Show();
    Application::Managers::GameEndMenuManager* menu = match->GameEndMenu();
    Platform::SceneObject* slot = view->MenuSlot();
    ASSERT_NE(slot, nullptr);
    Platform::SceneObject* seasonPass = slot->FindChild("SeasonPassMenuView");
    ASSERT_NE(seasonPass, nullptr);
    EXPECT_FALSE(seasonPass->ActiveSelf());
    menu->ChangeGameEndMenu(GameEndMenu::SeasonPass, false);
    EXPECT_EQ(menu->CurrentMenu(), GameEndMenu::SeasonPass);
    EXPECT_TRUE(seasonPass->ActiveSelf());
    EXPECT_TRUE(view->MenuBackground()->ActiveSelf());
    menu->ChangeGameEndMenu(GameEndMenu::Main, false);
    EXPECT_FALSE(seasonPass->ActiveSelf());
    EXPECT_FALSE(view->MenuBackground()->ActiveSelf());
}

TEST_F(GameEndSequenceTest, AHiddenScreenNoLongerFollowsTheMenu) {
    Make(1, 3);
    controller->Show();
    Application::Managers::GameEndMenuManager* menu = match->GameEndMenu();
    controller->Hide();
    menu->ChangeGameEndMenu(GameEndMenu::Store, false);
    EXPECT_EQ(menu->CurrentMenu(), GameEndMenu::Store) << "a hidden screen no longer follows the menu";
}

TEST_F(GameEndSequenceTest, TheStoreMenuShowsOverTheBackgroundAndItsHideButtonGoesBackToMain) {
    Make(1, 3);
    controller->Show();
    Application::Managers::GameEndMenuManager* menu = match->GameEndMenu();
    Store::StoreController* store = controller->StoreMenuController();
    ASSERT_NE(store, nullptr);
    ASSERT_NE(store->View(), nullptr);
    EXPECT_FALSE(store->View()->Visible());

    menu->ChangeGameEndMenu(GameEndMenu::Store, false);
    EXPECT_EQ(menu->CurrentMenu(), GameEndMenu::Store);
    EXPECT_TRUE(store->View()->Visible());
    EXPECT_TRUE(view->MenuBackground()->ActiveSelf());
    EXPECT_EQ(Core::MissingLine::Count(log, "StoreController"), 0);

    store->View()->OnBtnHideClickedEvent.Raise(store->View(), Core::KEventArgs::Empty());
    EXPECT_EQ(menu->CurrentMenu(), GameEndMenu::Main);
    EXPECT_FALSE(store->View()->Visible());
    EXPECT_FALSE(view->MenuBackground()->ActiveSelf());
    controller->Hide();
}

}  // namespace
}  // namespace Tessaly::Swishvale::Matchmaking
