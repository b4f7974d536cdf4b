#pragma once

#include <cstdint>

#include "framework/core/KEventHandler.h"
#include "framework/core/KViewTemplate.h"
#include "platform/core/Lifetime.h"
#include "platform/core/Subscriptions.h"
#include "platform/scene/Behaviour.h"

namespace Tessaly::Platform {
class SceneObject;
}

namespace Tessaly::UI::Views {
class AnimViewController;
class HandAnimationController;
}  // namespace Tessaly::UI::Views

namespace Tessaly::Swishvale::Game {

class ExtraTimeAnimView;
class GameBallModule;
class GameStateManager;
class PointIndicatorAnimationController;
struct GameBallPrepareRequestedEventArgs;
struct GameBallShotRequestedEventArgs;
struct RoundStartedEventArgs;
struct TurnFinishedEventArgs;

// The hub of the match scene's full-screen and court animations: the countdown when the
// round starts, the win or lose banner when the match ends (after the buzzer-beater graffiti
// when the player won with a last-second basket), the extra-time banner, the points text of
// the player's baskets and the shooting hint for beginners. One per match scene; the scene's
// initializer calls Init once and DeInit when the app changes scene. It tells the match
// screen when the result animation has finished and the scoreboard when the extra-time
// banner has finished.
class GameAnimationController : public Platform::Behaviour {
public:
    // The scene object "GameAnimationController" with every view it drives.
    static const Tessaly::Mvc::KViewTemplate TEMPLATE;
    // The hand that shows the shot gesture, built under `root` in the court's world space, its
    // container hidden; training's animations use the same hand.
    static UI::Views::HandAnimationController* BuildHand(Platform::SceneObject& root);
    // Game time between a buzzer beater's turn end and the result (or graffiti).
    static constexpr float BUZZER_BEATER_ZOOM_OUT_TWEEN_DURATION = 1.0f;

    // Raised once per match, at the end of the you-win or you-lose animation.
    Core::KEventHandler<> GameResultAnimationsFinishedEvent;
    // Raised when the extra-time banner has gone.
    Core::KEventHandler<> ExtraTimeAnimCompletedEvent;

    // The controller of the loaded match scene, nullptr outside it.
    static GameAnimationController* Instance() { return _instance.Get(); }

    void Init();
    void DeInit();

    void PlayCountdownAnimation();
    void PlayGameResultAnimation();
    void PlayYouWin();
    void PlayYouLose();
    void PlayBuzzerBeaterGraffitiAnimation();
    void PlayExtraTimeAnimation();

    struct SceneReferences {
        PointIndicatorAnimationController* PointIndicator = nullptr;
        UI::Views::AnimViewController* YouWin = nullptr;
        UI::Views::AnimViewController* YouLose = nullptr;
        UI::Views::AnimViewController* Countdown = nullptr;
        UI::Views::AnimViewController* BuzzerBeaterGraffiti = nullptr;
        ExtraTimeAnimView* ExtraTime = nullptr;
        UI::Views::HandAnimationController* Hand = nullptr;
    };
    // --- scene references, set by the template ---
    void SetSceneReferences(const SceneReferences& references);
    const SceneReferences& References() const { return _references; }

    // The result banner has been asked for in this match (after Init).
    bool HasPlayedGameResult() const { return _hasPlayedGameResult; }
    bool IsInitialized() const { return _isInitialized; }

protected:
    void OnCreate() override;
    void OnDestroy() override;

private:
    void AddEvents();
    void RemoveEvents();
    void OnRoundStarted(Core::KEventSender sender, const RoundStartedEventArgs& e);
    void OnTurnFinished(Core::KEventSender sender, const TurnFinishedEventArgs& e);
    void OnBallPrepareRequested(Core::KEventSender sender, const GameBallPrepareRequestedEventArgs& e);
    void OnBallShotRequested(Core::KEventSender sender, const GameBallShotRequestedEventArgs& e);
    void OnYouWinAnimationFinished(Core::KEventSender sender, const Core::KEventArgs& e);
    void OnYouLoseAnimationFinished(Core::KEventSender sender, const Core::KEventArgs& e);
    void OnCountdownAnimationFinished(Core::KEventSender sender, const Core::KEventArgs& e);
    void OnBuzzerBeaterGraffitiAnimationFinished(Core::KEventSender sender, const Core::KEventArgs& e);
    void OnExtraTimeAnimCompleted(Core::KEventSender sender, const Core::KEventArgs& e);
    // The end of either result banner: the match screen hears of it once per match.
    void OnResultAnimationFinished(UI::Views::AnimViewController* view);
    // The buzzer beater's wait is over: graffiti for the player's last-second win, else the
    // result. Never comes after DeInit, which cancels the wait.
    void OnBuzzerBeaterZoomOutFinished(bool didPlayerWonWithBuzzerBeater);
    void CancelPendingResult();

    static inline Platform::Weak<GameAnimationController> _instance;
    SceneReferences _references;
    bool _isInitialized = false;
    bool _isInstance = false;
    bool _hasPlayedGameResult = false;
    bool _hasRaisedGameResultFinished = false;
    // The delayed call of a buzzer beater's result, cancelled by DeInit; NO_CALL when none
    // waits (the engine's call ids start at 1).
    static constexpr std::uint64_t NO_CALL = 0;
    std::uint64_t _pendingResultCall = NO_CALL;
    Platform::Subscriptions _subscriptions;
};

}  // namespace Tessaly::Swishvale::Game
