/*
 * Gives each test a ready court: the constructor places the services and shows the left hoop for
 * the player and the right one for the enemy, then registers a match scene that lists both. A test
 * lets a ball go with Launch, advances the engine in fixed steps with StepUntil, and reads the
 * feedback from the recorded haptic and audio histories. Those histories keep growing until
 * cleared, so a test with several cases clears them before each case.
 */
#pragma once

// The court of a match with both hoops shown and handed out as the match scene's hoop
// containers, the audio and haptic services in place, and balls made as the pools make them
// and let go from a spot of the test's choice.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "FeedbackServices.h"
#include "CourtTestSupport.h"
#include "SpawnAreasMatchScene.h"
#include "app/Config.h"
#include "app/ContainerTestSupport.h"
#include "app/ServiceContainer.h"
#include "framework/audio/HapticService.h"
#include "game/application/GameConfig.h"
#include "game/presentation/ball/BallController.h"
#include "game/presentation/ball/BallObjectFactory.h"
#include "game/presentation/hoop/HoopController.h"
#include "game/presentation/hoop/HoopSideContainer.h"
#include "platform/audio/AudioSystem.h"
#include "platform/core/Log.h"
#include "platform/haptics/Haptics.h"
#include "platform/physics/CircleCollider.h"
#include "platform/physics/RigidBody.h"
#include "services/infrastructure/AudioContent.h"
#include "services/infrastructure/AudioService.h"
#include "services/infrastructure/TimerService.h"

namespace Tessaly::Swishvale::Game::Testing {

class HoopCourtTest : public CourtTest {
protected:
    static constexpr float STEP = App::Config::DEFAULT_FIXED_DELTA_TIME;

    HoopCourtTest() : layout(ShippedLayout()), scene({}, {}, {}) {
        GameConfig::Init();
        Platform::Haptics::ClearHistory();
        services = Testing::PlaceFeedbackServices();
        engine.SetFixedDeltaTime(STEP);

        court = &PlaceCourt("1");
        // Each hoop needs its data before Show, and enters the scene's list only once shown.
        for (auto [side, user] : {std::pair{Common::HoopSide::Left, Common::UserType::Player},
                                  std::pair{Common::HoopSide::Right, Common::UserType::Enemy}}) {
            HoopController* hoop = Part(*court, GameplayViewTemplate::HoopPath(side)).Get<HoopController>();
            // A fatal assertion cannot be used in a constructor, so a missing hoop is recorded as
            // a failure and left out of the scene.
            EXPECT_NE(hoop, nullptr);
            if (hoop == nullptr) continue;
            hoop->SetData(std::make_shared<HoopControllerData>(side, user));
            hoop->Show();
            scene.hoops.push_back({side, hoop});
        }
        App::Config::RegisterMatchScene(&scene);
    }
    // The scene is registered by address; this body runs before the members are destroyed, so it
    // is still alive when unregistered.
    ~HoopCourtTest() override {
        App::Config::UnregisterMatchScene(&scene);
        GameConfig::Clear();
    }

    HoopController* Hoop(Common::HoopSide side) const {
        return Part(*court, GameplayViewTemplate::HoopPath(side)).Get<HoopController>();
    }

    // A ball of `user` let go at `at` with `velocity`, as the play field launches one.
    BallController* Launch(Common::UserType user, Platform::Vec2 at, Platform::Vec2 velocity = {}) {
        // The side in the data follows the user, not the drop spot, so a player's ball can be let
        // fall on the right hoop.
        BallController* ball = BallObjectFactory::Create(nullptr, layout.Ball);
        ball->BallTransform()->SetPosition(at);
        auto data = std::make_shared<BallControllerData>();
        data->UserType = user;
        data->HoopSide = user == Common::UserType::Player ? Common::HoopSide::Left : Common::HoopSide::Right;
        data->GroundTopPosition = layout.Floor.TopY;
        ball->SetData(data);
        ball->Show();
        ball->PrepareBall();
        ball->BallTransform()->Owner().Get<Platform::CircleCollider>()->SetTrigger(false);
        ball->ShootBall(velocity);
        return ball;
    }

    // Steps until `done` holds, at most `seconds` of play; answers whether it came.
    template <typename F>
    bool StepUntil(F done, float seconds = 3.0f) {
        // Each pass ticks before it asks, so even a condition that already holds costs one step,
        // and zero seconds gives false without asking.
        for (float t = 0.0f; t < seconds; t += STEP) {
            engine.Tick(STEP);
            if (done()) return true;
        }
        return false;
    }

    static std::vector<Platform::Haptics::Preset> Haptics() {
        std::vector<Platform::Haptics::Preset> presets;
        for (const auto& played : Platform::Haptics::History()) presets.push_back(played.preset);
        return presets;
    }
    static std::vector<std::string> Clips() {
        std::vector<std::string> clips;
        // Other recorded actions are left out; a clip played twice appears twice, so callers can
        // count plays.
        for (const auto& line : Platform::AudioSystem::Current().History())
            if (line.action == Platform::AudioSystem::Action::Play ||
                line.action == Platform::AudioSystem::Action::PlayOnce)
                clips.push_back(line.clip);
        return clips;
    }

    Tessaly::Testing::ContainerTestFolders folders;
    // Capturing starts before the constructor body, so lines logged while the hoops are first
    // shown can be counted too.
    Platform::LogCapture log;
    CourtLayout layout;
    Platform::SceneObject* court = nullptr;
    App::ServiceContainer* services = nullptr;
    SpawnAreasMatchScene scene;
};

}  // namespace Tessaly::Swishvale::Game::Testing
