#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "app/AppManagerContainer.h"
#include "app/RepositoryContainer.h"
#include "framework/core/KMissing.h"
#include "game/MatchTestSupport.h"
#include "game/application/input/InputManager.h"
#include "platform/input/PointerInput.h"
#include "platform/scene/SceneObject.h"
#include "platform/scene/Transform.h"
#include "platform/sdk/Analytics.h"
#include "services/analytics/AnalyticService.h"
#include "tutorial/application/TutorialManager.h"
#include "tutorial/application/data/TutorialDataRepository.h"
#include "tutorial/application/scene/TutorialGameBallModule.h"
#include "tutorial/application/scene/TutorialManagerContainer.h"
#include "tutorial/application/scene/TutorialModuleManager.h"
#include "tutorial/application/scene/TutorialStateManager.h"
#include "tutorial/presentation/scene/TutorialController.h"
#include "tutorial/presentation/scene/TutorialModel.h"
#include "tutorial/presentation/scene/TutorialView.h"
#include "tutorial/presentation/scene/gameplay/TutorialBallSpawnFieldsContainer.h"
#include "tutorial/presentation/scene/gameplay/TutorialGameplayView.h"
#include "tutorial/presentation/scene/gameplay/TutorialHoop.h"
#include "ui/mvc/MvcFactory.h"

namespace Tessaly::Swishvale::Tutorial::Testing {

// Exact in binary: eight frames make the one-second preparing delay, 16 the 2 s pause.
constexpr float FRAME = 0.125f;

// The scene's spawn points and hoop, the hoop on the right: the three-point area is the
// farthest from the clean-shot point (14 units in x). A bare touch at the one-point area is
// more than 2 off its scoring velocity (4.68, 11.73) in both components.
inline const Platform::Vec3 CLEAN_SHOT_POINT{8.0f, 4.0f, 0.0f};
inline std::vector<TutorialSpawnAreaData> SpawnAreas() {
    return {{Data::TutorialBallPoint::OnePt, {0.0f, -2.0f}},
            {Data::TutorialBallPoint::TwoPts, {-3.0f, -2.0f}},
            {Data::TutorialBallPoint::ThreePts, {-6.0f, -2.0f}}};
}

// The tutorial scene as its builder places it (the container with the input manager on its
// object), a bare scene screen (a play field that is only a hoop with its clean-shot point,
// and spawn fields with three areas) under its live controller, not shown, the
// timer, audio and analytics services, the lobby's tutorial manager in its slot and the
// Tutorial repository of a fresh data folder.
class TutorialSceneFixture : public Game::Testing::MatchServicesFixture {
protected:
    TutorialSceneFixture()
        : MatchServicesFixture([](Swishvale::Testing::GameHarness& harness) {
              harness.OnlySetManagers();
              harness.Set<App::AppManagerSlot::Tutorial>(
                  std::make_unique<Application::Managers::TutorialManager>());
          }) {
        auto analytics = std::make_unique<Infrastructure::Services::Analytics::AnalyticService>();
        analytics->Build();
        analytics->Begin();
        services->Set<App::ServiceSlot::Analytic>(std::move(analytics));
        // The analytics module sends once its dependency check has answered, a frame later.
        engine.Tick(FRAME);

        App::RepositoryContainer& players = App::RepositoryContainer::Instance();
        players.Init();
        players.LoadRepository(*players.GetRepositoryInfo(players.Get<App::RepositorySlot::Tutorial>()));

        Platform::SceneObject* screen = Platform::SceneObject::Create("TutorialView");
        Platform::SceneObject* hoopObject = screen->CreateChild("Hoop");
        Platform::SceneObject* cleanShot = hoopObject->CreateChild("CleanShotPoint");
        cleanShot->GetTransform().SetPosition(CLEAN_SHOT_POINT);
        auto* hoop = hoopObject->AddBehaviour<TutorialHoop>();
        hoop->SetSceneReferences({.CleanShotPoint = cleanShot});
        auto* field = screen->CreateChild("TutorialGameplayView")->AddBehaviour<TutorialGameplayView>();
        field->SetSceneReferences({.Hoop = hoop});
        spawnFields =
            screen->CreateChild("BallSpawnFields")->AddBehaviour<TutorialBallSpawnFieldsContainer>();
        spawnFields->SetSceneReferences(SpawnAreas());
        auto* view = screen->AddBehaviour<TutorialView>();
        view->SetSceneReferences({.GameplayView = field, .BallSpawnFieldsContainer = spawnFields});
        PlaceScreen(*view);

        Platform::SceneObject* object = Platform::SceneObject::Create("TutorialManagerContainer");
        container = object->AddBehaviour<TutorialManagerContainer>();
        containerAlive = Platform::Weak<TutorialManagerContainer>(container);
        input = object->AddBehaviour<Game::InputManager>();
        container->SetSceneReferences(input);
        Platform::Analytics::ClearLoggedEvents();
    }
    ~TutorialSceneFixture() override {
        if (controller) controller->DeInit();
        // A test that left for the lobby took the scene's container with it.
        if (containerAlive.Get() != nullptr) container->DeInit();
    }

    // Makes `view` the scene's screen under a new live controller (not shown), in place of
    // the one before.
    void PlaceScreen(TutorialView& view) {
        if (controller) controller->DeInit();
        Mvc::MvcFactory& factory = Mvc::MvcFactory::Instance();
        controller =
            factory.CreateController<TutorialController>(factory.CreateModel<TutorialModel>(), &view);
    }

    void Launch() {
        container->Init();
        container->Launch();
    }
    TutorialStateManager& State() const { return *container->State(); }
    TutorialModuleManager& Modules() const { return *container->Module(); }
    TutorialGameBallModule& Ball() const { return *container->Module()->Ball(); }
    int Step() const { return State().CurrentScenePartStepId(); }

    void Frames(int count) {
        for (int i = 0; i < count; ++i) engine.Tick(FRAME);
    }
    void Seconds(float seconds) { Frames(static_cast<int>(seconds / FRAME + 0.5f)); }

    // A touch on the court: down for one frame, dragged by `pull` pixels for one, released.
    void Shot(Platform::Vec2 pull = {}) {
        Platform::PointerInput& pointer = Platform::PointerInput::Current();
        const Platform::Vec2 at{900.0f, 400.0f};
        pointer.Press(at);
        Frames(1);
        pointer.Move(at - pull);
        Frames(1);
        pointer.Release(at - pull);
        Frames(1);
    }
    // A touch that goes down and stays down.
    void Touch() {
        Platform::PointerInput::Current().Press({900.0f, 400.0f});
        Frames(1);
    }
    void Lift() {
        Platform::PointerInput::Current().Release({900.0f, 400.0f});
        Frames(1);
    }

    // The "tutorial_step" events sent, as "id name skip".
    static std::vector<std::string> TutorialSteps() {
        std::vector<std::string> steps;
        for (const Platform::AnalyticsEvent& event : Platform::Analytics::LoggedEvents()) {
            if (event.name != "tutorial_step") continue;
            std::string id, name, skip;
            for (const Platform::AnalyticsParameter& p : event.parameters) {
                if (p.name == "Step_Id") id = std::to_string(std::get<std::int64_t>(p.value));
                if (p.name == "Step_Name") name = std::get<std::string>(p.value);
                if (p.name == "Skip") skip = std::get<std::string>(p.value);
            }
            steps.push_back(id + " " + name + " " + skip);
        }
        return steps;
    }

    std::unique_ptr<TutorialController> controller;
    TutorialBallSpawnFieldsContainer* spawnFields = nullptr;
    TutorialManagerContainer* container = nullptr;
    Platform::Weak<TutorialManagerContainer> containerAlive;
    Game::InputManager* input = nullptr;
};

}  // namespace Tessaly::Swishvale::Tutorial::Testing
