#pragma once

// The tutorial's play field as the scene builds it: the ball pool at the scene's root, the
// field from the shipped court layout (right half) and the real spawn fields under a scene
// screen that holds only them, and the screen's play-field controller shown over a launched
// manager container. The physics runs at the engine's own step (0.02 s),
// which nothing in the tutorial changes.

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "TutorialSceneTestSupport.h"
#include "framework/audio/HapticService.h"
#include "game/CourtTestSupport.h"
#include "platform/audio/AudioSystem.h"
#include "platform/haptics/Haptics.h"
#include "platform/physics/RigidBody.h"
#include "platform/render/Camera.h"
#include "platform/scene/SceneManager.h"
#include "platform/scene/Transform.h"
#include "tutorial/application/scene/TutorialConfig.h"
#include "tutorial/presentation/scene/gameplay/TutorialBall.h"
#include "tutorial/presentation/scene/gameplay/TutorialBallContainer.h"
#include "tutorial/presentation/scene/gameplay/TutorialGameplayController.h"
#include "tutorial/presentation/scene/gameplay/TutorialGameplayLayout.h"
#include "tutorial/presentation/scene/gameplay/TutorialGameplayView.h"
#include "tutorial/presentation/scene/gameplay/TutorialGroundContainer.h"
#include "tutorial/presentation/scene/gameplay/TutorialHoop.h"
#include "tutorial/presentation/scene/gameplay/TutorialPoolContainer.h"
#include "ui/mvc/MvcFactory.h"

namespace Tessaly::Swishvale::Tutorial::Testing {

constexpr float STEP = 0.02f;

class TutorialFieldFixture : public TutorialSceneFixture {
protected:
    TutorialFieldFixture() : layout(Game::Testing::ShippedLayout()) {
        services->Set<App::ServiceSlot::Haptic>(std::make_unique<Tessaly::Services::Haptic::HapticService>());
        TutorialGameplayLayout::PlacePoolContainer(*engine.Scenes().ActiveScene());
        Platform::SceneObject* screen = Platform::SceneObject::Create("TutorialView");
        view = &TutorialGameplayLayout::BuildGameplayView(*screen, layout);
        TutorialBallSpawnFieldsContainer& fields = TutorialGameplayLayout::BuildBallSpawnFields(*screen);
        areas = fields.TutorialSpawnAreaDataList();
        auto* tutorialView = screen->AddBehaviour<TutorialView>();
        tutorialView->SetSceneReferences({.GameplayView = view, .BallSpawnFieldsContainer = &fields});
        PlaceScreen(*tutorialView);
        Launch();
        field = controller->GameplayController();
        controller->InitControllers();
        engine.Tick(STEP);
        Ball().OnBallScoredEvent.Add([this](Core::KEventSender, const Core::KEventArgs&) { ++baskets; });
        Platform::Haptics::ClearHistory();
        Platform::AudioSystem::Current().ClearHistory();
    }
    TutorialBallContainer& Balls() const { return *view->BallContainer(); }
    TutorialHoop& Hoop() const { return *view->Hoop(); }
    Platform::Vec2 Area(Data::TutorialBallPoint point) const {
        for (const TutorialSpawnAreaData& area : areas)
            if (area.BallPoint == point) return area.Position;
        ADD_FAILURE() << "no spawn area";
        return {};
    }
    float RimHeight() const { return Hoop().LeftColliderTransform()->GetTransform().Position().y; }

    void Physics(int steps = 1) {
        for (int i = 0; i < steps; ++i) engine.Tick(STEP);
    }
    // Steps until `done` or `seconds` have passed; answers `done`.
    bool StepUntil(const std::function<bool()>& done, float seconds = 8.0f) {
        for (int i = 0; i < static_cast<int>(seconds / STEP); ++i) {
            if (done()) return true;
            engine.Tick(STEP);
        }
        return done();
    }

    // A ball of the container made ready at world `at` (the field stands at the origin),
    // without the step machine.
    TutorialBall* ReadyBall(Platform::Vec2 at,
                            Data::TutorialBallPoint point = Data::TutorialBallPoint::OnePt) {
        Balls().SpawnBall({at.x, at.y, 0.0f}, point, view->GroundContainer()->GetFloorsTopPosition());
        TutorialBall* ball = Balls().LastSpawnedBall();
        EXPECT_NE(ball, nullptr);
        Balls().PrepareBall();
        return ball;
    }
    // Launches the waiting ball as the ball module's shot request does.
    TutorialBall* LaunchBall(Platform::Vec2 velocity) {
        TutorialBall* ball = Balls().LastSpawnedBall();
        Ball().ShootBall(velocity);
        return ball;
    }
    TutorialBall* Drop(Platform::Vec2 at) {
        ReadyBall(at);
        return LaunchBall({});
    }
    bool Listed(const TutorialBall* ball) const {
        const std::vector<TutorialBall*> list = view->ActiveBallList();
        return std::find(list.begin(), list.end(), ball) != list.end();
    }

    // The step machine at the first shot: the intro's end, the spawn, the one-second wait.
    void StartAtFirstShot() {
        Modules().StartTutorial();
        State().CompleteTutorialStep();
        StepUntil([this] { return Step() == 11; }, 2.0f);
        ASSERT_EQ(Step(), 11);
        ASSERT_NE(Balls().LastSpawnedBall(), nullptr);
    }

    static std::vector<std::string> Clips() {
        std::vector<std::string> clips;
        for (const auto& line : Platform::AudioSystem::Current().History())
            if (line.action == Platform::AudioSystem::Action::Play ||
                line.action == Platform::AudioSystem::Action::PlayOnce)
                clips.push_back(line.clip);
        return clips;
    }
    static bool Played(const std::string& clip) {
        const std::vector<std::string> clips = Clips();
        return std::find(clips.begin(), clips.end(), clip) != clips.end();
    }
    static std::vector<Platform::Haptics::Preset> HapticsPlayed() {
        std::vector<Platform::Haptics::Preset> presets;
        for (const auto& played : Platform::Haptics::History()) presets.push_back(played.preset);
        return presets;
    }

    Game::CourtLayout layout;
    std::vector<TutorialSpawnAreaData> areas;
    TutorialGameplayView* view = nullptr;
    // The screen's, over `view`.
    TutorialGameplayController* field = nullptr;
    int baskets = 0;
};

}  // namespace Tessaly::Swishvale::Tutorial::Testing
