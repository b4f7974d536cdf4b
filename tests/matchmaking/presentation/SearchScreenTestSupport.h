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
#include "ui/mvc/MvcFactory.h"
#include "game/MatchTestSupport.h"
#include "lobby/application/data/CourtConfigDataRepository.h"
#include "lobby/application/CourtManager.h"
#include "platform/audio/AudioSystem.h"
#include "platform/random/Random.h"
#include "platform/render/Camera.h"
#include "platform/scene/SceneObject.h"
#include "platform/time/Engine.h"
#include "platform/tween/TweenRunner.h"
#include "tutorial/application/data/TutorialDataRepository.h"
#include "ui/assets/ResourceServiceFixture.h"

namespace Tessaly::Swishvale::Matchmaking::Testing {

// A short frame, so the timed steps land within a hundredth of a second of their moment.
constexpr float FRAME = 0.01f;

// The services of the match fixture (audio with the game's clips, shipped configs) plus the
// app manager container with the app-state manager, a 1920 x 1080 screen, the saved tutorial
// and a test court "T": fee 50 "GO", 120 coins for a win, the Crown board first. No resource
// service until HoldPacks.
class SearchScreenFixture : public Game::Testing::MatchServicesFixture {
protected:
    using Slot = App::AppManagerSlot;

    SearchScreenFixture() {
        Platform::Camera::SetScreenSize({1920.0f, 1080.0f});
        // Made now, not by the first tween: making it draws its own generator from the shared
        // one, which would shift the draws a seeded test expects.
        engine.System<Platform::TweenRunner>();
        Platform::SceneObject* object = Platform::SceneObject::Create("AppManagerContainer");
        engine.Scenes().KeepAcrossLoads(object);
        managers = object->AddBehaviour<App::AppManagerContainer>();
        appState = object->CreateChild("AppStateManager")->AddBehaviour<App::AppStateManager>();
        managers->SetSceneManagers(nullptr, appState);
        // The court ladder answers from the court list below.
        managers->Set<Slot::Court>(std::make_unique<Application::Managers::CourtManager>());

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
        return *App::ConfigRepositoryContainer::Instance().Get<App::ConfigRepositorySlot::CourtConfig>()->DataCollection();
    }
    static Data::CharacterConfigDataRepositoryCollection& Characters() {
        return *App::ConfigRepositoryContainer::Instance().Get<App::ConfigRepositorySlot::CharacterConfig>()->DataCollection();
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
    void HoldPacks() { resources = Tessaly::Swishvale::Testing::HeldResourceService::Place(*services); }

    // Runs frames until `done` holds or `seconds` have passed.
    void RunUntil(const std::function<bool()>& done, double seconds) {
        const double end = engine.Time() + seconds;
        while (!done() && engine.Time() < end) engine.Tick(FRAME);
    }

    App::AppManagerContainer* managers = nullptr;
    App::AppStateManager* appState = nullptr;
    Tessaly::Swishvale::Testing::HeldResourceService* resources = nullptr;
};

}  // namespace Tessaly::Swishvale::Matchmaking::Testing
