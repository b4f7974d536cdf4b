/*
 * Loads the training scene on top of an offline game and gives the training tests one fixture to
 * drive it. The accessors start from two singletons, the manager container for the application
 * side and the controller for the presentation side, and walk down to the part a test needs. Time
 * moves only through the engine's ticks, by frames, by seconds or until a condition holds, and
 * touches go through the shared pointer with frames in between. What was heard and felt is read
 * back from the audio and haptics histories, so a test acts, lets frames run and then checks.
 */
#pragma once

// The scene "05-Training" as the game registers it, loaded over the game's init scene (its app
// controller, services and managers, no backend): the container launched by the initializer,
// the screen placed and shown. Frames run at 1/60 s over the scene's 0.0166 s physics step.

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "app/launch/GameHarness.h"
#include "game/application/input/InputManager.h"
#include "platform/audio/AudioSystem.h"
#include "platform/haptics/Haptics.h"
#include "platform/input/PointerInput.h"
#include "platform/scene/SceneManager.h"
#include "platform/scene/SceneObject.h"
#include "tutorial/application/training/TrainingBallModule.h"
#include "tutorial/application/training/TrainingGameplayModule.h"
#include "tutorial/application/training/TrainingManager.h"
#include "tutorial/application/training/TrainingManagerContainer.h"
#include "tutorial/application/training/TrainingStateManager.h"
#include "tutorial/presentation/training/TrainingController.h"
#include "tutorial/presentation/training/TrainingView.h"
#include "tutorial/presentation/training/gameplay/TrainingBallControllerModule.h"
#include "tutorial/presentation/training/gameplay/TrainingGameplayController.h"
#include "tutorial/presentation/training/gameplay/TrainingGameplayView.h"
#include "tutorial/presentation/training/gameplay/TrainingHoopController.h"

namespace Tessaly::Swishvale::Tutorial::Testing {

constexpr float FRAME = 1.0f / 60.0f;

class TrainingSceneTest : public Swishvale::Testing::OfflineGameTest {
protected:
    // The tick gives the loaded scene its first frame before a test touches it. The haptics
    // history is cleared last, so HapticsPlayed() lists only what came after the setup.
    TrainingSceneTest() {
        engine.Scenes().LoadImmediately("05-Training");
        engine.Tick(FRAME);
        Platform::Haptics::ClearHistory();
    }
    // The pointer is shared through Current(), so a test that ends in the middle of a touch must
    // not leave it pressed for the next one.
    ~TrainingSceneTest() override { Platform::PointerInput::Current().Release({}); }

    // The accessors from here on dereference without a check, so they may be used only while the
    // scene is loaded.
    static TrainingManagerContainer& Container() { return *TrainingManagerContainer::Instance(); }
    static TrainingStateManager& State() { return *Container().State(); }
    static TrainingBallModule& Ball() { return *Container().Training()->Ball(); }
    static TrainingGameplayModule& Gameplay() { return *Container().Training()->Gameplay(); }
    static Game::InputManager& Input() { return *Container().Input(); }
    static TrainingView& Screen() { return *TrainingController::Instance()->View(); }
    static TrainingGameplayView& Field() { return *Screen().GameplayView(); }
    static TrainingGameplayController& FieldController() {
        return *TrainingController::Instance()->GameplayController();
    }
    static TrainingBallControllerModule& Balls() { return *Field().BallControllerModule(); }
    static TrainingHoopController& Hoop() {
        return *Field().GameplayHoopControllerModule()->PlayerHoopController();
    }

    void Frames(int count) {
        for (int i = 0; i < count; ++i) engine.Tick(FRAME);
    }
    // Adding 0.5 before the cast rounds to the nearest frame, so a quotient of 5.9999 for 0.1 s
    // still gives 6 frames and not 5.
    void Seconds(float seconds) { Frames(static_cast<int>(seconds / FRAME + 0.5f)); }
    // Frames until `done` or `seconds` have passed; answers `done`.
    bool RunUntil(const std::function<bool()>& done, float seconds) {
        // The condition is tested before each tick and once more after the last, so one that
        // already holds costs no frame, and one met by the final tick still counts. A limit of 5 s
        // allows about 300 ticks.
        for (int i = 0; i < static_cast<int>(seconds / FRAME); ++i) {
            if (done()) return true;
            engine.Tick(FRAME);
        }
        return done();
    }
    // From the introduction to the first ball waiting to be shot.
    void ToFirstShot() {
        // The game has to be Playing before the ball's own state is waited for, each wait with its
        // own limit. A failed ASSERT leaves this method only.
        ASSERT_TRUE(RunUntil([] { return State().State() == Game::GameState::Playing; }, 5.0f));
        ASSERT_TRUE(
            RunUntil([] { return Ball().UserBallState() == TrainingBallModule::BallState::Shooting; }, 2.0f));
    }
    // A touch on the court: down, pulled by `pull` pixels over a few frames, released.
    void Shot(Platform::Vec2 pull = {}) {
        Platform::PointerInput& pointer = Platform::PointerInput::Current();
        const Platform::Vec2 at{900.0f, 400.0f};
        pointer.Press(at);
        Frames(1);
        // The pointer ends at the start minus the pull: {40, -150} goes from (900, 400) to (860,
        // 550). With the default pull the touch never leaves its start. The frames between the
        // steps let press, move and release be seen apart.
        pointer.Move(at - pull);
        Frames(2);
        pointer.Release(at - pull);
        Frames(1);
    }

    static std::vector<std::string> Clips() {
        std::vector<std::string> clips;
        // Both ways of starting a clip count, Play and PlayOnce; other actions in the history are
        // skipped. The order is the history's, and repeats are kept.
        for (const auto& line : Platform::AudioSystem::Current().History())
            if (line.action == Platform::AudioSystem::Action::Play ||
                line.action == Platform::AudioSystem::Action::PlayOnce)
                clips.push_back(line.clip);
        return clips;
    }
    // Counts exact matches of the clip name over the whole audio history, which the constructor
    // does not clear.
    static int PlayedCount(const std::string& clip) {
        const std::vector<std::string> clips = Clips();
        return static_cast<int>(std::count(clips.begin(), clips.end(), clip));
    }
    static std::vector<Platform::Haptics::Preset> HapticsPlayed() {
        std::vector<Platform::Haptics::Preset> presets;
        for (const auto& played : Platform::Haptics::History()) presets.push_back(played.preset);
        return presets;
    }
};

}  // namespace Tessaly::Swishvale::Tutorial::Testing
