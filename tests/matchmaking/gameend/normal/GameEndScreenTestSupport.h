/*
 * Sets up a finished normal match and the end screen that reports it, so that tests can drive the
 * screen and read what it shows. The constructor puts the services, repositories and managers in
 * place and fills in the match records. Place then builds the canvas, the view and a controller
 * whose model points into those records. Show, Reply and Press send something through the screen
 * and let engine time pass before they return, so a test can check the result on its next line.
 * The box, currency and matchmaking managers belong to the shared manager container, and the
 * fixture keeps plain pointers to them.
 */
#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "../../presentation/SearchScreenTestSupport.h"
#include "app/AppStateManager.h"
#include "app/RepositoryContainer.h"
#include "boxes/application/BoxManager.h"
#include "boxes/application/data/BoxDataRepository.h"
#include "framework/core/KExtensions.h"
#include "framework/core/KMissing.h"
#include "ui/mvc/MvcFactory.h"
#include "lobby/application/CurrencyManager.h"
#include "lobby/application/data/CurrencyDataRepository.h"
#include "matchmaking/application/managers/MatchmakingManager.h"
#include "matchmaking/application/modules/NormalModeMatchmakingModule.h"
#include "matchmaking/presentation/gameend/normal/GameEndScreenNormalModeController.h"
#include "matchmaking/presentation/gameend/normal/GameEndScreenNormalModeGameResultsUI.h"
#include "matchmaking/presentation/gameend/normal/GameEndScreenNormalModePlayersContainerUI.h"
#include "matchmaking/presentation/gameend/normal/GameEndScreenNormalModeView.h"
#include "platform/animation/AnimationPlayer.h"
#include "platform/scene/Scene.h"
#include "platform/scene/SceneManager.h"
#include "platform/sdk/Analytics.h"
#include "platform/widgets/Button.h"
#include "services/analytics/AnalyticService.h"
#include "app/TutorialHelper.h"
#include "ui/controls/BorderedTextUIComponent.h"
#include "ui/controls/KButton.h"
#include "ui/controls/ScreenBuilder.h"

namespace Tessaly::Swishvale::Matchmaking::Testing {

// The screen's view with the two rules it takes from parts not built here set by the test.
class TestGameEndScreenNormalModeView : public GameEndScreenNormalModeView {
public:
    // Empty unless a test sets it, so by default the view is told of no last unlocked court.
    std::optional<Data::CourtConfigInfoData> lastUnlockedCourt;
    bool allowRestart = true;

    std::optional<Data::CourtConfigInfoData> GetLastUnlockedCourtConfigInfoData() const override {
        return lastUnlockedCourt;
    }
    bool AllowRestartGame() const override { return allowRestart; }
};

// The matchmaking manager with the requests it was asked for recorded, not sent.
class RecordingMatchmakingManager : public Application::Managers::MatchmakingManager {
public:
    struct Request {
        std::string courtId;
        bool isAdvert = false;
        bool isPlayAgain = false;
    };
    std::vector<Request> requests;

    // The match type is not recorded, so a test can check the court and the two flags but not the
    // type. The base method is not called.
    void RequestMatchmaking(Common::MatchType, const std::string& courtId, bool isAdvert,
                            bool isPlayAgain) override {
        requests.push_back({courtId, isAdvert, isPlayAgain});
    }
};

// The normal end screen placed alone on a 1920 x 1080 canvas over the search fixture's court
// "T" (fee 50 "GO", 120 coins for a win, the Crown board first), with the box, currency and
// matchmaking managers, the analytics service and the live records of a finished match.
class GameEndScreenFixture : public SearchScreenFixture {
protected:
    GameEndScreenFixture() {
        HoldPacks();
        services->Set<App::ServiceSlot::Analytic>(
            std::make_unique<Infrastructure::Services::Analytics::AnalyticService>());
        auto* analytic = services->Get<App::ServiceSlot::Analytic>();
        analytic->Build();
        analytic->Begin();
        App::RepositoryContainer& players = App::RepositoryContainer::Instance();
        // Both repositories are loaded before the managers below are added, because Add runs a
        // manager's start-up calls at once.
        players.LoadRepository(*players.GetRepositoryInfo(players.Get<App::RepositorySlot::Box>()));
        players.LoadRepository(*players.GetRepositoryInfo(players.Get<App::RepositorySlot::Currency>()));
        currency = Add<Slot::Currency>();
        boxes = Add<Slot::Box>();
        // The second template argument puts the recording subclass in the matchmaking slot, so
        // whatever looks the manager up there gets the recorder.
        matchmaking = Add<Slot::Matchmaking, RecordingMatchmakingManager>();
        // This is a reference, so the XP rewards are written into the list's own first court, the
        // same element that Model points to.
        Data::CourtConfigInfoData& court = Courts().CourtConfigInfoDataList.front();
        court.RewardConfig.XpRewardConfig = {40, 15};
        SetBoxTutorialComplete(true);

        playerProfile.Name = "Rafa";
        opponentProfile.Name = "Mika";
        level = {3, 20};
        Won(21, 14);
        // The frame runs what the setup has left pending, and the log is cleared after it. In the
        // other order, events logged during that frame would show up in a test's results.
        engine.Tick(FRAME);
        Platform::Analytics::ClearLoggedEvents();
    }

    // Makes the manager for slot S and runs its start-up calls. T defaults to the slot's own type,
    // and a test double can be named instead. The plain pointer is taken before the unique_ptr is
    // moved into the container, which owns the manager from then on, so callers must not delete
    // it.
    template <Slot S, typename T = App::SlotType<S>>
    T* Add() {
        auto made = std::make_unique<T>();
        T* manager = made.get();
        managers->Set<S>(std::move(made));
        // The manager is already in its slot when these calls run, so code they reach can find it
        // there.
        manager->Build();
        manager->Begin();
        manager->Register();
        return manager;
    }

    // False sets the part to InProgress, not to Wait.
    static void SetBoxTutorialComplete(bool complete) {
        App::RepositoryContainer::Instance().Get<App::RepositorySlot::Tutorial>()->DataCollection()->TutorialData.BoxPartData->State =
            complete ? Data::TutorialPartState::Complete : Data::TutorialPartState::InProgress;
    }
    // Puts one step in the given state and all the others back to Wait, so steps set by an earlier
    // call do not add up. An id that matches no step leaves them all waiting.
    static void SetBoxStep(int id, Data::TutorialStepState state) {
        for (auto& step : App::RepositoryContainer::Instance()
                              .Get<App::RepositorySlot::Tutorial>()
                              ->DataCollection()
                              ->TutorialData.BoxPartData->StepDataList)
            step.State = step.Id == id ? state : Data::TutorialStepState::Wait;
    }

    // The winner follows from the scores, and a tie goes to the enemy: Won(21, 14) gives Player,
    // while Won(14, 14) gives Enemy.
    void Won(int player, int opponent) {
        playerScore.Value = player;
        opponentScore.Value = opponent;
        stats.CourtId = "T";
        stats.Winner = opponent >= player ? Common::UserType::Enemy : Common::UserType::Player;
    }

    // Most fields are pointers into the fixture, so a later call to Won changes what an existing
    // model reads. The two characters are shared pointers copied here, so a test has to set them
    // before Place runs.
    std::shared_ptr<GameEndScreenNormalModeModel> Model() {
        auto model = std::make_shared<GameEndScreenNormalModeModel>();
        model->GameStatsData = &stats;
        model->PlayerProfileData = &playerProfile;
        model->PlayerLevelData = &level;
        model->OpponentProfileData = &opponentProfile;
        // Points at the list's own element, which must stay where it is for as long as the model
        // is in use.
        model->CourtConfigInfoData = &Courts().CourtConfigInfoDataList.front();
        model->PlayerScore = &playerScore;
        model->OpponentScore = &opponentScore;
        model->PlayerCharacterData = playerCharacter;
        model->OpponentCharacterData = opponentCharacter;
        return model;
    }

    // The screen on its own canvas, its controller made with the model (not shown).
    void Place() {
        Platform::SceneObject* canvas = Platform::SceneObject::Create("GameEndView");
        UI::Controls::ScreenBuilder::Canvas(*canvas, "Default", 10);
        // The layout comes from the real view's BuildLayout and only the behaviour added to it is
        // the test subclass, so tests see the real widgets with the two overridden rules.
        const Tessaly::Mvc::KViewTemplate variant{
            "GameEndScreenNormalModeView", [](Platform::SceneObject& root) {
                const auto references = GameEndScreenNormalModeView::BuildLayout(root);
                root.AddBehaviour<TestGameEndScreenNormalModeView>()->SetSceneReferences(references);
            }};
        view = Mvc::MvcFactory::Instance().PlaceView<TestGameEndScreenNormalModeView>(*canvas, variant);
        ASSERT_NE(view, nullptr);
        engine.Tick(FRAME);
        // The cast hands the factory the base view type, which the controller is written for,
        // instead of the test subclass.
        controller = Mvc::MvcFactory::Instance().CreateController<GameEndScreenNormalModeController>(
            Model(), static_cast<GameEndScreenNormalModeView*>(view));
    }
    // The screen is placed on the first call only. Later calls show the same view, controller and
    // model again.
    void Show() {
        if (view == nullptr) Place();
        controller->Show();
        engine.Tick(FRAME);
    }

    // The end-match reply as the normal module hands it over: the box fields, then its event.
    void Reply(bool succeeded, bool gotSlot, const std::string& boxId, const std::string& instanceId) {
        // The app state is filled in before the event is raised, so a handler that reads it finds
        // this reply. The `succeeded` argument only picks the event, and `gotSlot` is stored
        // separately, so a test can combine them freely.
        appState->IsGiveBoxRewardResponseSucceeded = true;
        appState->IsGiveBoxRewardSucceeded = gotSlot;
        appState->CurrentCourtGameEndDroppedBoxId = boxId;
        appState->CurrentCourtGameEndDroppedBoxInstanceId = instanceId;
        auto& module = matchmaking->NormalModeMatchmakingModule();
        Extensions::KExtensions::Raise(succeeded ? module.OnMatchmakingEndMatchRequestSucceededEvent
                                                 : module.OnMatchmakingEndMatchRequestFailedEvent,
                                       &module);
        engine.Tick(FRAME);
    }

    // Presses a KButton and runs past its click delay.
    void Press(UI::Controls::KButton* button) {
        // A missing or hidden button ends the method here with a failure, before any click.
        ASSERT_NE(button, nullptr);
        ASSERT_TRUE(button->Object().ActiveInHierarchy()) << button->Object().Name() << " is hidden";
        button->Button()->Click();
        // The extra 0.05 seconds carry the run beyond the delay, so the click's action has
        // happened when Press returns.
        engine.RunFor(UI::Controls::KButton::CLICK_DELAY + 0.05, FRAME);
    }

    // The tutorial steps logged, as "id name".
    static std::vector<std::string> TutorialSteps() {
        std::vector<std::string> steps;
        for (const auto& event : Platform::Analytics::LoggedEvents()) {
            if (event.name != "tutorial_step") continue;
            // Declared inside the loop so that an event lacking one of the parameters gives an
            // empty part, not the value of the event before. An id of 3 with the name "Open" gives
            // "3 Open".
            std::string id, name;
            for (const auto& p : event.parameters) {
                if (p.name == "Step_Id") id = std::to_string(std::get<std::int64_t>(p.value));
                if (p.name == "Step_Name") name = std::get<std::string>(p.value);
            }
            steps.push_back(id + " " + name);
        }
        return steps;
    }

    // Needs a placed view, so call Place or Show first.
    const GameEndScreenNormalModeGameResultsUI::SceneReferences& Results() const {
        return view->GameEndScreenGameResultsUI()->References();
    }
    // A null object counts as not shown, and so does one whose parent is hidden, since the whole
    // hierarchy is asked. For a SceneObject pointer this overload is preferred to the template
    // below.
    static bool Shown(const Platform::SceneObject* object) {
        return object != nullptr && object->ActiveInHierarchy();
    }
    template <typename T>
    static bool Shown(const T* widget) {
        return widget != nullptr && widget->Object().ActiveInHierarchy();
    }

    Data::GameStatsData stats;
    Data::PlayerProfileData playerProfile;
    Data::PlayerProfileData opponentProfile;
    Data::PlayerLevelData level;
    Game::GameScoreData playerScore;
    Game::GameScoreData opponentScore;
    // The two characters the players panel's avatars draw; none unless a test sets them.
    std::shared_ptr<const Data::CharacterData> playerCharacter;
    std::shared_ptr<const Data::CharacterData> opponentCharacter;
    Application::Managers::CurrencyManager* currency = nullptr;
    Application::Managers::BoxManager* boxes = nullptr;
    RecordingMatchmakingManager* matchmaking = nullptr;
    // The scene changes the app state asked for, each as its pack load.
    TestGameEndScreenNormalModeView* view = nullptr;
    // Declared after the records, so it is destroyed before them and its model's pointers stay
    // valid for as long as the controller lives.
    std::unique_ptr<GameEndScreenNormalModeController> controller;
};

}  // namespace Tessaly::Swishvale::Matchmaking::Testing
