#pragma once

#include "matchmaking/presentation/gameend/normal/GameEndScreenAnimationController.h"

namespace Tessaly::Swishvale::Matchmaking {

// The Blacktop end screen's show: no coin or ring block, so the experience block comes in
// at 0.9 s.
class GameEndScreenBlacktopAnimationController : public GameEndScreenAnimationController {
public:
    // The score block at once, the rewards title at 0.5 s, the background at 0.7 s, the
    // rewards group fading in from 0.8 s to 1.1 s, the experience block at 0.9 s and
    // OnAnimationsFinishedEvent at 2.0 s.
    void PlayScreenShowAnimation(Common::UserType winner);
};

}  // namespace Tessaly::Swishvale::Matchmaking
