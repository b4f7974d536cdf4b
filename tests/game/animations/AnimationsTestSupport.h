/*
 * Gives tests a launched match on a chosen court and, one level up, the match's animation
 * controller placed in its scene. The court id goes into the matchmaking record first, then the
 * match is launched, the game configuration initialised and one frame run, all before a derived
 * constructor starts. The accessors reach managers and modules through the container that the
 * launch returned. Teardown goes the other way: the animations are de-initialised first, then the
 * container.
 */
#pragma once

// A launched match on a court of the test's choosing, with the match animations placed in
// the scene and initialised, as the match scene does at its start.

#include <memory>
#include <optional>
#include <string>

#include "app/AppStateManager.h"
#include "app/RepositoryContainer.h"
#include "common/GameplayModeConfigData.h"
#include "game/MatchTestSupport.h"
#include "game/application/GameConfig.h"
#include "game/application/GameManagerContainer.h"
#include "game/application/managers/GameManager.h"
#include "game/application/managers/GameStateManager.h"
#include "game/application/modules/GameBallModule.h"
#include "game/application/modules/GameScoreModule.h"
#include "game/application/modules/GameplayModule.h"
#include "game/presentation/animations/GameAnimationController.h"
#include "lobby/application/data/LevelDataRepository.h"
#include "platform/scene/SceneManager.h"
#include "platform/scene/SceneObject.h"
#include "ui/mvc/MvcFactory.h"

namespace Tessaly::Swishvale::Game::Testing {

class MatchOnCourtFixture : public MatchServicesFixture {
protected:
    explicit MatchOnCourtFixture(const std::string& courtId = "1") {
        Data::GameplayModeConfigData record;
        record.CourtId = courtId;
        appState->OnStartMatchmaking(record);
        container = LaunchMatch();
        GameConfig::Init();
        engine.Tick(FRAME);
    }
    ~MatchOnCourtFixture() override { container->DeInit(); }

    template <typename T>
    T* ModuleOf(GameModuleSlot slot) const {
        // The cast gives null when the slot is empty or holds another type, so a test that is
        // unsure of a module should check the result.
        return dynamic_cast<T*>(container->Game()->At(slot));
    }
    GameStateManager* state() const { return container->State(); }
    GameScoreModule* score() const { return ModuleOf<GameScoreModule>(GameModuleSlot::Score); }
    GameplayModule* gameplay() const { return ModuleOf<GameplayModule>(GameModuleSlot::Gameplay); }
    GameBallModule* ball() const { return ModuleOf<GameBallModule>(GameModuleSlot::Ball); }

    // The player's level in the level manager's data (the shooting hint reads it).
    static void SetLevel(int level) {
        Data::LevelDataRepository* repository =
            App::RepositoryContainer::Instance().Get<App::RepositorySlot::Level>();
        // Loading only when there is no data lets a second call change the level in place instead
        // of reading the repository again.
        if (repository->DataCollection() == nullptr) repository->Load();
        repository->DataCollection()->PlayerLevelData.Level = level;
    }

    // Through the countdown into the period.
    void StartPeriod() {
        gameplay()->StartRound();
        // Five seconds are 320 frames of 1/64; the extra frame carries the match past a countdown
        // that ends exactly on that mark.
        engine.RunFor(5.0 + FRAME, FRAME);
        // A failed ASSERT leaves only this helper, so the calling test would go on running.
        ASSERT_EQ(state()->State(), GameState::Playing);
    }

    // Exact in binary, so waits land on whole frames.
    static constexpr float FRAME = 1.0f / 64.0f;

    GameManagerContainer* container = nullptr;
};

// The match with GameAnimationController placed in the scene and initialised.
class AnimationsFixture : public MatchOnCourtFixture {
protected:
    explicit AnimationsFixture(const std::string& courtId = "1") : MatchOnCourtFixture(courtId) {
        animations =
            Mvc::MvcFactory::Instance().PlaceView<GameAnimationController>(*engine.Scenes().ActiveScene());
        animations->GameResultAnimationsFinishedEvent.Add(
            [this](Core::KEventSender, const Core::KEventArgs&) { ++resultsFinished; });
        animations->ExtraTimeAnimCompletedEvent.Add(
            [this](Core::KEventSender, const Core::KEventArgs&) { ++extraTimesCompleted; });
    }
    ~AnimationsFixture() override {
        // The live instance is asked for instead of using `animations`, so a test may already have
        // removed the controller.
        if (GameAnimationController* live = GameAnimationController::Instance()) live->DeInit();
    }

    const GameAnimationController::SceneReferences& refs() const { return animations->References(); }
    static bool Shown(const Platform::Behaviour* view) {
        return view != nullptr && view->Object().ActiveSelf();
    }
    int PlayedCount(const std::string& clip) const {
        int count = 0;
        // Only the clip name counts; the time recorded with it is ignored, so replays of one clip
        // add up.
        for (const auto& [name, time] : PlayedClips()) count += name == clip ? 1 : 0;
        return count;
    }

    GameAnimationController* animations = nullptr;
    int resultsFinished = 0;
    int extraTimesCompleted = 0;
};

}  // namespace Tessaly::Swishvale::Game::Testing
