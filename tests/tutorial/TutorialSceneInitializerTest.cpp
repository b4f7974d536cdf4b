// The scene "02-Tutorial" as the game registers it: its container launched by the
// initializer, its screen placed and shown (which starts the steps), and its end once the
// transition overlay covers the screen.

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>

#include "app/AppController.h"
#include "app/TransitionView.h"
#include "app/launch/GameHarness.h"
#include "framework/core/KMissing.h"
#include "ui/mvc/MvcFactory.h"
#include "framework/timing/KTimer.h"
#include "game/MatchTestSupport.h"
#include "game/application/input/InputManager.h"
#include "platform/render/Camera.h"
#include "platform/scene/SceneManager.h"
#include "tutorial/application/scene/TutorialManagerContainer.h"
#include "tutorial/application/scene/TutorialStateManager.h"
#include "tutorial/presentation/scene/TutorialAnimationController.h"
#include "tutorial/presentation/scene/TutorialController.h"
#include "tutorial/presentation/scene/TutorialSceneInitializer.h"

namespace Tessaly::Swishvale::Tutorial {
namespace {

constexpr float FRAME = 0.1f;

// The tutorial scene loaded over the game's init scene (its app controller and transition
// overlay).
class TutorialSceneInitializerTest : public Swishvale::Testing::OfflineGameTest {
protected:
    TutorialSceneInitializerTest() {
        transition = App::TransitionView::Instance();
        engine.Scenes().LoadImmediately("02-Tutorial");
        engine.Tick(FRAME);
    }

    App::TransitionView* transition = nullptr;
};

TEST_F(TutorialSceneInitializerTest,
       TheSceneLaunchesItsManagersAndShowsItsScreenWhichStartsTheStepsThenEndsThemWhenCovered) {
    TutorialManagerContainer* container = TutorialManagerContainer::Instance();
    ASSERT_NE(container, nullptr);
    EXPECT_TRUE(container->IsAllManagersReady());
    ASSERT_NE(container->Input(), nullptr);
    EXPECT_EQ(&container->Input()->Object(), &container->Object());
    ASSERT_NE(container->State(), nullptr);
    ASSERT_NE(container->Module(), nullptr);
    EXPECT_NE(Platform::Camera::Main(), nullptr);

    // The shown screen has started the steps: the intro plays.
    EXPECT_EQ(container->State()->PartState(), Data::TutorialPartState::InProgress);
    EXPECT_EQ(container->State()->CurrentScenePartStepId(), 9);
    ASSERT_NE(TutorialController::Instance(), nullptr);
    EXPECT_NE(TutorialController::Instance()->GameplayController(), nullptr);
    EXPECT_EQ(Core::MissingLine::Count(log, "TutorialSceneInitializer", "TutorialView"), 0);
    EXPECT_EQ(Core::MissingLine::Count(log, "TutorialSceneInitializer", "TutorialAnimationController"), 0);
    ASSERT_NE(TutorialAnimationController::Instance(), nullptr);
    EXPECT_EQ(Core::MissingLine::Count(log, "TutorialManagerContainer"), 0);

    EXPECT_EQ(appController->ActiveAppState(), App::AppState::Tutorial);
    const auto clips = PlayedClips();
    EXPECT_TRUE(std::any_of(clips.begin(), clips.end(), [](const auto& clip) {
        return clip.first == "GameAmbienceCourt1_MusicAudioData";
    }));

    // The screen's leave: the overlay covers the screen, then the managers end and let their
    // timers go.
    const std::shared_ptr<Services::Timer::KTimer> stepTimer =
        timers->CreateTimer(TutorialStateManager::TIMER_ID);
    ASSERT_NE(Platform::SceneObject::Find(TutorialSceneInitializer::OBJECT_NAME), nullptr);
    transition->StartTransition({});
    engine.RunFor(2.0, FRAME);
    EXPECT_NE(timers->CreateTimer(TutorialStateManager::TIMER_ID), stepTimer)
        << "the step timer was taken out";
    Platform::SceneObject* initializer = Platform::SceneObject::Find(TutorialSceneInitializer::OBJECT_NAME);
    EXPECT_EQ(initializer, nullptr) << "hidden";
}

}  // namespace
}  // namespace Tessaly::Swishvale::Tutorial
