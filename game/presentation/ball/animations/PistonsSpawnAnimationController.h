#pragma once

#include "ui/views/AnimViewController.h"

namespace Tessaly::Swishvale::Game {

// The spawn countdown while the player's pistons card runs: its clip, authored one second
// long, is stretched over the ball's waiting time, and its end raises AnimationFinishedEvent.
class PistonsSpawnAnimationController : public UI::Views::AnimViewController {
public:
    // Animator speed 1 / `duration` (1 for a duration that is not above 0), then the object
    // is activated, which starts the clip from its beginning.
    void Play(float duration);
};

}  // namespace Tessaly::Swishvale::Game
