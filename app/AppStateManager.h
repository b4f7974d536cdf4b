#pragma once

#include <optional>
#include <string>

#include "app/AppEnterEventArgs.h"
#include "app/AppExitEventArgs.h"
#include "common/GameplayModeConfigData.h"
#include "framework/core/KEventHandler.h"
#include "framework/core/KManagerBehaviour.h"
#include "platform/core/Subscriptions.h"
#include "platform/time/DateTime.h"

namespace Tessaly::Swishvale::Lobby {
enum class HomeMenu : int;
enum class PlayAreaMenu : int;
enum class LobbyMenu : int;
}  // namespace Tessaly::Swishvale::Lobby

namespace Tessaly::Swishvale::Infrastructure::Services::Analytics {
enum class PlayStartStateId : int;
}  // namespace Tessaly::Swishvale::Infrastructure::Services::Analytics

namespace Tessaly::Swishvale::App {

// Moves the player between the lobby, a match, training and the end of the tutorial, and
// keeps what the app needs to know of the match in progress: its mode record, its
// analytics id and the end-of-match box flags the end screens read. A match left by
// leaving the app is recorded in the app-state data; the next launch counts it as lost,
// and coming back to the match after 30 s or more restarts the app.
//
// A scene manager of the app manager container (placed in the init scene, not made by the
// container). Every scene change loads the target scene's asset pack first (through the
// service container's resource service), then asks the scene controller; one change at a
// time: an operation asked for while another waits for its pack or its scene is logged and
// ignored, first steps and all. The other parts it reaches at the moment of use: the
// matchmaking, deck, advert, level, statistics, currency and character managers in their
// slots, the lobby's first screens, the saved tutorial, the analytics service and the
// match's state through its container; a part missing is one skip line and is answered as
// absent (no match, no advert, no figures), and a pack without the resource service does not
// load, so its scene change does not happen.
class AppStateManager : public Core::Managers::KManagerBehaviour {
public:
    // --- the match in progress ---
    // Set when matchmaking starts; none from the return to the home menu on.
    const std::optional<Data::GameplayModeConfigData>& CurrentGameplayModeConfigData() const {
        return _currentGameplayModeConfigData;
    }
    // The developer tools switch the running mode's match type in place.
    std::optional<Data::GameplayModeConfigData>& CurrentGameplayModeConfigData() {
        return _currentGameplayModeConfigData;
    }
    // A random UUID (36 characters, 8-4-4-4-12) per match and per training run.
    const std::string& GameId() const { return _gameId; }
    // Written by the matchmaking modes from the end-of-match reply.
    bool IsGiveBoxRewardResponseSucceeded = false;
    bool IsGiveBoxRewardSucceeded = false;
    std::string CurrentCourtGameEndDroppedBoxId;
    std::string CurrentCourtGameEndDroppedBoxInstanceId;

    // Called by each matchmaking mode as it starts: keeps the mode record, makes the new
    // id and clears the box fields.
    void OnStartMatchmaking(const Data::GameplayModeConfigData& gameplayModeConfigData);

    // --- scene changes; each returns at once and finishes when its pack has loaded ---
    // Into the match: the match's court pack, then "04-Game".
    void StartGame();
    // Play again: decks cleared, the rematch analytics, the lobby on its matchmaking tab.
    void RestartGame();
    // The match's quit popup: the match counts as lost at once, then as ReturnToHomeMenu.
    void QuitGame();
    // The end screens' Home: the mode record dropped, decks cleared, the home screen.
    void ReturnToHomeMenu();
    // As ReturnToHomeMenu but onto the play area's normal mode, without waiting for a pack.
    void StopGame();
    void StopTutorial();
    // A new id and the training analytics, then "05-Training".
    void StartTraining();
    void StopTraining();

    // Read by the end screens: whether the end-of-match reply placed its box (always true
    // before the tutorial's box part is complete).
    bool IsMatchEndRequestSucceeded();

    // --- a match left by leaving the app ---
    // At begin: counts a recorded quit as a lost match, then clears the record.
    void CheckAppStateForQuitGameWhilePlaying();
    // The match scene is current and its match has not ended (training never counts).
    bool AllowQuitGameWhilePlaying();
    // Records the current match as quit and saves the app-state data at once.
    void QuitGameWhilePlaying();
    // Drops the quit record and saves the app-state data.
    void ClearQuitInfoData();
    // At least 30 s since the app was last left (always, before the first exit).
    bool AllowResetAppByTime() const;

    // Handlers of the root controller's enter and exit events.
    void OnAppEnter(Core::KEventSender sender, const AppEnterEventArgs& e);
    void OnAppExit(Core::KEventSender sender, const AppExitEventArgs& e);

    // True from a scene operation's request until its pack has answered.
    bool IsWaitingForPack() const { return _isWaitingForPack; }

protected:
    void OnBuild() override {}
    void OnBegin() override { CheckAppStateForQuitGameWhilePlaying(); }
    void OnReBegin() override {}
    void OnRegister() override;
    void OnUnRegister() override;
    void OnEnd() override {}

private:
    // Refuses (and logs) while another scene operation is under way.
    bool BeginSceneOperation(const char* operation);
    // Loads the pack, then asks the scene controller for `targetScene`.
    void ChangeSceneAfterPack(const char* operation, const std::string& packScene, const std::string& courtId,
                              const std::string& targetScene);
    void ChangeScene(const char* operation, const std::string& scene);
    void SetLobbyMenus(Lobby::HomeMenu home, Lobby::PlayAreaMenu playArea, Lobby::LobbyMenu lobby);
    void SendGameplayStart(const std::string& gameId, const std::string& gameMode, const std::string& courtId,
                           Infrastructure::Services::Analytics::PlayStartStateId state);
    bool IsCurrentScene(const std::string& scene) const;
    bool HasCurrentMatch(const char* operation) const;

    std::optional<Data::GameplayModeConfigData> _currentGameplayModeConfigData;
    Platform::DateTime _appLastMinimizedDateTime = Platform::DateTime::MinValue();
    std::string _gameId;
    bool _isWaitingForPack = false;
    Platform::Subscriptions _subscriptions;
};

}  // namespace Tessaly::Swishvale::App
