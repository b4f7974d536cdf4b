#pragma once

#include "game/presentation/hoop/animations/HoopAnimatorAnimationController.h"

namespace Tessaly::Swishvale::Game {

// The ink splash over the opponent's hoop while the player's BlindTest card runs (or the
// enemy's over the player's): its animator splashes in and, when the card ends, fades away.
class BlindTestAnimationController : public HoopAnimatorAnimationController {
public:
    static constexpr const char* SPLASH_ANIMATION = "SplashAnimation";
    static constexpr const char* DISAPPEAR_ANIMATION = "DisappearAnimation";

    BlindTestAnimationController() : HoopAnimatorAnimationController(SPLASH_ANIMATION, DISAPPEAR_ANIMATION) {}
};

}  // namespace Tessaly::Swishvale::Game
