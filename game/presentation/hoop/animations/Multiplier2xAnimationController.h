#pragma once

#include "game/presentation/hoop/animations/HoopAnimatorAnimationController.h"

namespace Tessaly::Swishvale::Game {

// The double-score badge on the card user's own hoop while the Multiplier2x card runs: its
// animator brings the badge in and, when the card ends, takes it away.
class Multiplier2xAnimationController : public HoopAnimatorAnimationController {
public:
    static constexpr const char* ARRIVE_ANIMATION = "Multiplier2xArriveAnimation";
    static constexpr const char* DISAPPEAR_ANIMATION = "Multiplier2xDisappearAnimation";

    Multiplier2xAnimationController()
        : HoopAnimatorAnimationController(ARRIVE_ANIMATION, DISAPPEAR_ANIMATION) {}
};

}  // namespace Tessaly::Swishvale::Game
