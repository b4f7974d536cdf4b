#pragma once

#include <functional>
#include <optional>
#include <string>

#include "common/MatchType.h"
#include "common/TutorialPartId.h"
#include "game/application/GameState.h"
#include "lobby/application/LobbyMenu.h"
#include "matchmaking/application/data/GameplayModeConfigData.h"
#include "platform/json/EnumNames.h"
#include "services/analytics/FirebaseAnalyticEventData.h"
#include "services/analytics/PlayStartStateId.h"
#include "tutorial/application/data/TrainingConfig.h"

// The records of neighbouring subsystems that the app-state manager reads or fills live in
// their own folders; the match-start analytics record and its start state come from the
// analytics service.
namespace Tessaly::Swishvale::App {

using Data::GameplayModeConfigData;
using Data::TrainingConfig;
using Game::GameState;
using Lobby::HomeMenu;
using Lobby::LobbyMenu;
using Lobby::PlayAreaMenu;

using Infrastructure::Services::Analytics::FirebaseAnalyticEventData_GameplayStart;
using Infrastructure::Services::Analytics::PlayStartStateId;

// The player's figures the match-start analytics carry.
struct PlayerFigures {
    int Xp = 0;
    int Level = 0;
    int TotalMatchCount = 0;
    int WinCount = 0;
    int LostCount = 0;
    int WinStreak = 0;
    int TotalUniqueWinStreakCount = 0;
    int MaxScored = 0;
    int RegisterDayCount = 0;
    int Coins = 0;
    std::string CharacterName;
};

// What the app-state manager asks of the other subsystems: the matchmaking manager's quit
// process, the deck manager, the lobby's first screens, the tutorial, the match scene's
// state, the advert manager, the analytics modules and the resource service's packs. The
// game's own (AppStateNeighbours::Game) reaches each through its container; a part not
// built yet is logged and answered as absent.
class AppStateNeighbours {
public:
    virtual ~AppStateNeighbours() = default;

    // Counts a match the player left as played and lost (matchmaking manager).
    virtual void QuitGameProcess(Common::MatchType matchType, const std::string& courtId) = 0;
    // Empties both match decks (deck manager).
    virtual void ClearDecks() = 0;
    // The lobby's first screens (its scene data store).
    virtual void SetInitialLobbyMenu(LobbyMenu menu) = 0;
    virtual void SetInitialHomeMenu(HomeMenu menu) = 0;
    virtual void SetInitialPlayAreaMenu(PlayAreaMenu menu) = 0;
    virtual bool IsTutorialPartCompleted(Common::TutorialPartId part) = 0;
    // The state of the loaded match: none without the match's manager container or its
    // state manager.
    virtual std::optional<GameState> MatchState() = 0;
    // A rewarded or interstitial advert is showing (advert manager); false without one.
    virtual bool IsAdShowing() = 0;
    // Level, experience, career statistics, registration day, coins and the equipped
    // character's name, for the match-start analytics.
    virtual PlayerFigures ReadPlayerFigures() = 0;
    // Sends the record through the analytics module, then the attribution match-start event.
    virtual void SendGameplayStart(const FirebaseAnalyticEventData_GameplayStart& record) = 0;
    // Loads the asset pack of a scene and court; `done` runs once, when the load has ended,
    // with whether it loaded.
    virtual void LoadResourcePack(const std::string& scene, const std::string& courtId,
                                  std::function<void(bool loaded)> done) = 0;

    // The game's neighbours.
    class Game;
};

// The game's neighbours. A subsystem not built yet is logged with one info line naming what
// is missing and answered as if it were absent (no match, no advert, no tutorial progress,
// no character name); a pack cannot load without the resource service, so its scene change
// does not happen, as after a failed load. Level, experience, the career statistics and the
// coins come from the level, statistics and currency managers; the decks from the deck manager.
class AppStateNeighbours::Game : public AppStateNeighbours {
public:
    void QuitGameProcess(Common::MatchType matchType, const std::string& courtId) override;
    void ClearDecks() override;
    void SetInitialLobbyMenu(LobbyMenu menu) override;
    void SetInitialHomeMenu(HomeMenu menu) override;
    void SetInitialPlayAreaMenu(PlayAreaMenu menu) override;
    bool IsTutorialPartCompleted(Common::TutorialPartId part) override;
    std::optional<GameState> MatchState() override;
    bool IsAdShowing() override;
    PlayerFigures ReadPlayerFigures() override;
    void SendGameplayStart(const FirebaseAnalyticEventData_GameplayStart& record) override;
    void LoadResourcePack(const std::string& scene, const std::string& courtId,
                          std::function<void(bool loaded)> done) override;
};

}  // namespace Tessaly::Swishvale::App
