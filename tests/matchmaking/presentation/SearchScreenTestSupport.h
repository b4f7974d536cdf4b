#pragma once

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "app/AppManagerContainer.h"
#include "app/AppStateManager.h"
#include "app/ConfigRepositoryContainer.h"
#include "app/RepositoryContainer.h"
#include "characters/application/data/CharacterConfigDataRepository.h"
#include "game/MatchTestSupport.h"
#include "lobby/application/CourtManager.h"
#include "lobby/application/data/CourtConfigDataRepository.h"
#include "platform/audio/AudioSystem.h"
#include "platform/random/Random.h"
#include "platform/render/Camera.h"
#include "platform/scene/SceneObject.h"
#include "platform/time/Engine.h"
#include "platform/tween/TweenRunner.h"
#include "tutorial/application/data/TutorialDataRepository.h"
#include "ui/assets/ResourceServiceFixture.h"
#include "ui/mvc/MvcFactory.h"

namespace Tessaly::Swishvale::Matchmaking::Testing {

// A short frame, so the timed steps land within a hundredth of a second of their moment.
constexpr float FRAME = 0.01f;

// The match fixture's init scene (audio with the game's clips, shipped configs) with an app
// manager container that holds the app-state manager and the court manager, and only the
// managers a test adds besides; the saved tutorial and a test court "T": fee 50 "GO", 120
// coins for a win, the Crown board first. No resource service until HoldPacks.
class SearchScreenFixture : public Game::Testing::MatchServicesFixture {
protected:
    using Slot = App::AppManagerSlot;

    SearchScreenFixture()
        : MatchServicesFixture([](Swishvale::Testing::GameHarness& harness) {
              harness.OnlySetManagers();
              harness.NoPacks();
              // The court ladder answers from the court list below.
              harness.Set<Slot::Court>(std::make_unique<Application::Managers::CourtManager>());
          }) {
        // Made now, not by the first tween: making it draws its own generator from the shared
        // one, which would shift the draws a seeded test expects.
        engine.System<Platform::TweenRunner>();

        App::RepositoryContainer& players = App::RepositoryContainer::Instance();
        players.Init();
        players.LoadRepository(*players.GetRepositoryInfo(players.Get<App::RepositorySlot::Tutorial>()));

        Data::CourtConfigInfoData court;
        court.Id = "T";
        court.CourtEntryRequirementsConfig.CurrencyRequirementsConfig = {"GO", 50};
        court.RewardConfig.CurrencyRewardConfigList = {{"GO", 120}};
        court.RewardConfig.LeaderboardStatisticsConfigList = {{"Crown", 3}};
        Courts().CourtConfigInfoDataList = {court};
    }

    static Data::CourtConfigDataRepositoryCollection& Courts() {
        return *App::ConfigRepositoryContainer::Instance()
                    .Get<App::ConfigRepositorySlot::CourtConfig>()
                    ->DataCollection();
    }
    static Data::CharacterConfigDataRepositoryCollection& Characters() {
        return *App::ConfigRepositoryContainer::Instance()
                    .Get<App::ConfigRepositorySlot::CharacterConfig>()
                    ->DataCollection();
    }
    static void SetPlayNormalModeComplete(bool complete) {
        App::RepositoryContainer::Instance()
            .Get<App::RepositorySlot::Tutorial>()
            ->DataCollection()
            ->TutorialData.PlayNormalModePartData->State =
            complete ? Data::TutorialPartState::Complete : Data::TutorialPartState::InProgress;
    }

    // When each clip was last started and stopped, in frame time; none when it never was.
    std::optional<double> Started(const std::string& clip) const {
        std::optional<double> at;
        for (const auto& [played, time] : PlayedClips())
            if (played == clip) at = time;
        return at;
    }
    std::optional<double> Stopped(const std::string& clip) const {
        std::optional<double> at;
        for (const auto& line : Platform::AudioSystem::Current().History())
            if (line.clip == clip && line.action == Platform::AudioSystem::Action::Stop) at = line.time;
        return at;
    }

    // The held resource service in the service container: every pack load is asked of it (each
    // group with its frame time) and waits until the test finishes it.
    void HoldPacks() {
        harness.HoldPacks();
        resources = harness.Packs();
    }

    // Runs frames until `done` holds or `seconds` have passed.
    void RunUntil(const std::function<bool()>& done, double seconds) {
        const double end = engine.Time() + seconds;
        while (!done() && engine.Time() < end) engine.Tick(FRAME);
    }

    Tessaly::Swishvale::Testing::HeldResourceService* resources = nullptr;
};

}  // namespace Tessaly::Swishvale::Matchmaking::Testing
