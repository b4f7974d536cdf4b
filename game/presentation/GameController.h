#pragma once

#include "platform/core/Lifetime.h"
#include "platform/scene/Behaviour.h"

namespace Tessaly::Swishvale::Game {

// Stand-in for the match screen's controller, on the object "GameView": showing it starts
// the round (the 5 s countdown). The match screen with its inner screens and the court's
// play field's controller take its place when they are built. Init places the court's play
// field ("GameplayView_" + court id) under it.
class GameController : public Platform::Behaviour {
public:
    static constexpr const char* VIEW_NAME = "GameView";

    // Builds what the screen holds: the court's play field for the current court.
    void Init();
    // Shows the screen and starts the round.
    void Show();
    // Hides the screen and lets go of it.
    void DeInit();

    bool IsShown() const { return _isShown; }

private:
    bool _isShown = false;
};

}  // namespace Tessaly::Swishvale::Game
