#pragma once

#include "app/Config.h"

namespace Tessaly::Swishvale::Game {

// The basket rules of one physics step, shared by the match and training: a ball scores when,
// between the previous step and this one, it came down to or through the rim height strictly
// between the two rim markers, before it scored and with at most one ground touch. A ball that
// rose through the ring, scored, or touched the ground twice is no longer watched.
struct BasketCheck {
    BasketCheck() = delete;

    // Down to the rim height counts: last >= rim and now <= rim.
    static bool WentUnder(float lastY, float currentY, float rimY) {
        return lastY >= rimY && currentY <= rimY;
    }
    static bool WentAbove(float lastY, float currentY, float rimY) {
        return lastY <= rimY && currentY >= rimY;
    }
    // Strictly between the markers: a ball exactly at a marker's x does not pass.
    static bool PassesThrough(float x, float leftMarkerX, float rightMarkerX) {
        return leftMarkerX < x && x < rightMarkerX;
    }
    static bool AllowScore(bool didScore, int groundTouchCount) {
        return !didScore && groundTouchCount <= App::Config::BALL_GROUND_TOUCH_COUNT_FOR_SCORE_THRESHOLD;
    }
    static bool AllowKeep(bool didScore, int groundTouchCount, bool wentThroughFromBottom) {
        return AllowScore(didScore, groundTouchCount) && !wentThroughFromBottom;
    }
    // Neither rim nor backboard nor ground.
    static bool IsCleanShot(bool didTouchHoop, int groundTouchCount) {
        return !didTouchHoop && groundTouchCount == 0;
    }
};

}  // namespace Tessaly::Swishvale::Game
