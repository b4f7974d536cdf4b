#include "MatchEntry.h"

#include "app/AppManagerContainer.h"
#include "app/AppSceneController.h"
#include "app/AppSceneName.h"
#include "app/AppStateManager.h"
#include "app/ConfigRepositoryContainer.h"
#include "common/MatchType.h"
#include "game/application/data/CourtConfigDataRepository.h"
#include "matchmaking/application/data/GameplayModeConfigData.h"
#include "platform/core/Log.h"
#include "platform/scene/Scene.h"
#include "platform/scene/SceneManager.h"
#include "platform/time/Engine.h"

namespace Tessaly::Swishvale::Main {

void MatchEntry::Update() {
    if (_done) return;
    const App::AppSceneController* scenes = App::AppSceneController::Instance();
    if (scenes == nullptr || scenes->IsSceneChangePending()) return;
    const std::string& current = scenes->CurrentAppScene();
    if (current == App::AppSceneName::Init || current == App::AppSceneName::Reset) return;
    const Platform::Scene* active = Platform::Engine::Current().Scenes().ActiveScene();
    if (active == nullptr || active->Name() != current) return;
    _done = true;
    Start();
}

void MatchEntry::Start() {
    Data::CourtConfigDataRepository* courts = App::ConfigRepositoryContainer::Instance().CourtConfig();
    const Data::CourtConfigInfoData* court = courts ? courts->GetCourtConfig(_courtId) : nullptr;
    if (court == nullptr) {
        _refused = true;
        Platform::Log::Error("[Main] - --match: there is no court \"{0}\", no match started", _courtId);
        return;
    }
    if (!court->IsPlayable()) {
        _refused = true;
        Platform::Log::Error(
            "[Main] - --match: court \"{0}\" is coming soon and cannot be played, no match started",
            _courtId);
        return;
    }
    App::AppStateManager* appState = App::AppManagerContainer::Find<App::AppManagerSlot::AppState>();
    if (appState == nullptr) {
        _refused = true;
        Platform::Log::Error("[Main] - --match: the app-state manager is not there, no match started");
        return;
    }
    Data::GameplayModeConfigData record;
    record.CourtId = court->Id;
    record.MatchType = Common::MatchType::NormalMode;
    record.XpWinValue = court->RewardConfig.XpRewardConfig.XpWinValue;
    record.XpLoseValue = court->RewardConfig.XpRewardConfig.XpLoseValue;
    record.TrajectoryLength = court->TrajectoryLength;
    record.BallSpawnDuration = court->BallSpawnDuration;
    Platform::Log::Info("[Main] - --match: starting a match on court \"{0}\" (from {1})", record.CourtId,
                        Platform::Engine::Current().Scenes().ActiveScene()->Name());
    appState->OnStartMatchmaking(record);
    appState->StartGame();
}

}  // namespace Tessaly::Swishvale::Main
