#pragma once

#include <memory>

#include "framework/core/KEventHandler.h"
#include "platform/core/Lifetime.h"
#include "platform/scene/Behaviour.h"

namespace Tessaly::Platform {
class SceneObject;
class WorldText;
}  // namespace Tessaly::Platform

namespace Tessaly::Swishvale::Game {

class GameplayCardControllerModule;
class GameHoopBlockActivationController;
class GameplayController;
class GameplayView;
struct RoundTimerTickedEventArgs;
struct ScoreChangedEventArgs;
struct TurnFinishedEventArgs;

// Stand-in for the match screen's controller, on the object "GameView": Init places the
// court's play field ("GameplayView_" + court id) under it, drawn first, and makes the play
// field's controller; showing it shows the play field and starts the round. Until the
// scoreboard is built it shows both scores and the time left in three texts under
// "MatchTexts", and logs the result when the match ends.
class GameController : public Platform::Behaviour {
public:
    static constexpr const char* VIEW_NAME = "GameView";
    static constexpr const char* TEXTS_NAME = "MatchTexts";
    // The screen-space layer of the match screen: its buttons, meters and tiles.
    static constexpr const char* CANVAS_NAME = "GameCanvas";

    GameController();
    ~GameController() override;

    // Builds what the screen holds: the court's play field for the current court, its
    // controller, and the score and time texts.
    void Init();
    // Shows the play field and starts the round.
    void Show();
    // Hides the play field and lets go of it.
    void DeInit();

    bool IsShown() const { return _isShown; }
    GameplayController* Gameplay() const { return _gameplayController.get(); }
    GameplayView* GameplayFieldView() const { return _gameplayView.Get(); }
    // The match screen's canvas, made by Init.
    Platform::SceneObject* Canvas() const { return _canvas.Get(); }

    void OnScoreChanged(Core::KEventSender sender, const ScoreChangedEventArgs& e);
    void OnRoundTimerTicked(Core::KEventSender sender, const RoundTimerTickedEventArgs& e);
    void OnTurnFinished(Core::KEventSender sender, const TurnFinishedEventArgs& e);

protected:
    void OnDestroy() override;

private:
    void CreateTexts();
    void CreateCanvas();
    // The card hand on its anchors in the court's world space, its tiles on the canvas.
    void CreateCardHand();
    // The player's hoop-block button, on the canvas.
    void CreateHoopBlockActivation();
    void RefreshScores();
    void AddEvents();
    void RemoveEvents();

    bool _isShown = false;
    Platform::Weak<GameplayView> _gameplayView;
    Platform::Weak<Platform::SceneObject> _canvas;
    Platform::Weak<GameplayCardControllerModule> _cardHand;
    std::unique_ptr<GameplayController> _gameplayController;
    std::unique_ptr<GameHoopBlockActivationController> _hoopBlockActivationController;
    Platform::Weak<Platform::WorldText> _txtPlayerScore;
    Platform::Weak<Platform::WorldText> _txtEnemyScore;
    Platform::Weak<Platform::WorldText> _txtTimeLeft;
};

}  // namespace Tessaly::Swishvale::Game
