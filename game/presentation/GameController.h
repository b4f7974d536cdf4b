#pragma once

#include <memory>

#include "common/AdPlacementName.h"
#include "framework/core/KController.h"
#include "framework/core/KEventHandler.h"
#include "game/presentation/GameModel.h"
#include "game/presentation/GameView.h"
#include "platform/core/Lifetime.h"
#include "platform/core/Subscriptions.h"

namespace Tessaly::Swishvale::Application::Managers {
struct OnPopupHideEventArgs;
class PopupManager;
}  // namespace Tessaly::Swishvale::Application::Managers

namespace Tessaly::Swishvale::Matchmaking {
class GameEndController;
}

namespace Tessaly::Swishvale::Game {

class GameAnimationController;
class GameHoopBlockActivationController;
class GameplayController;
class GameStateManager;
class ScoreboardController;
struct TurnFinishedEventArgs;

// The match screen: builds its inner screens (scoreboard, match-end slot, the court's play
// field, the hoop-block button), starts the round when it is shown, and after the match
// decides what comes between the result animation and the match-end screen: the interstitial
// advert and, on a win, the event and leaderboard popups.
class GameController : public Tessaly::Mvc::KController<GameModel, GameView> {
public:
    static constexpr const char* GAME_END_LEADERBOARD_RESULTS_POPUP = "GameEndLeaderboardResultsPopup";
    static constexpr const char* FLAME_LOOP_CLIP = "GameComboFlameLoop_SfxAudioData";

    GameController();
    ~GameController() override;

    // The controller of the loaded match scene; nullptr before it is made and once it is
    // de-initialised.
    static GameController* Instance() { return _instance.Get(); }

    ScoreboardController* Scoreboard() const { return _scoreboardController.get(); }
    GameplayController* Gameplay() const { return _gameplayController.get(); }
    GameHoopBlockActivationController* HoopBlockActivation() const { return _hoopBlockActivationController.get(); }
    Matchmaking::GameEndController* GameEnd() const { return _gameEndController.get(); }

    // Shows the match-end screen.
    void ShowGameEnd();
    // Whether an interstitial may be shown for `placement` now: never while the app resets,
    // else when the advert manager allows interstitials and has one for the placement.
    bool AllowShowInterstitialAd(Common::AdPlacementName placement);
    // The loading overlay, then the interstitial when one may be shown; the match-end screen
    // follows when the advert ends, or at once when none may be shown.
    void ShowInterstitialAd(Common::AdPlacementName placement);
    // The interstitial closed (or none was shown): the overlay goes, the match-end screen comes.
    void OnInterstitialAdEnded();
    // On a win: the leaderboard results of the current match. Without the court's statistic,
    // its entries or the popup itself, the interstitial follows at once.
    void ShowGameEndLeaderboardResultsPopup();
    // No player entry of the current match's leaderboard is cached.
    bool AllowRequestGetMatchEndLeaderboard() const;
    void IncreaseWinCountAfterLastUnlockableCourt();

    void OnTurnFinished(Core::KEventSender sender, const TurnFinishedEventArgs& e);
    void OnGameResultAnimationsFinished(Core::KEventSender sender, const Core::KEventArgs& e);
    void OnPopupHidden(Core::KEventSender sender, const Application::Managers::OnPopupHideEventArgs& e);

protected:
    void OnInit() override;
    void OnDeInit() override;
    void OnShow() override;
    void OnHide() override;
    void OnAddEvents() override;
    void OnRemoveEvents() override;

private:
    void InitializeScoreboard();
    void InitializeGameEnd();
    void InitializeGameplay();
    void InitializeHoopBlockActivation();
    void LogResult() const;

    static inline Platform::Weak<GameController> _instance;

    std::unique_ptr<ScoreboardController> _scoreboardController;
    std::unique_ptr<GameplayController> _gameplayController;
    std::unique_ptr<GameHoopBlockActivationController> _hoopBlockActivationController;
    std::unique_ptr<Matchmaking::GameEndController> _gameEndController;
    Platform::Subscriptions _subscriptions;
};

}  // namespace Tessaly::Swishvale::Game
