#pragma once

#include "game/presentation/hoop/animations/HoopAnimationController.h"
#include "platform/tween/Sequence.h"

namespace Tessaly::Swishvale::Game {

// The rim's swing after a ball hits the outer rim: the rim container turns about z by the
// ball's vertical speed in degrees (at most HOOP_MAX_ROTATION, when the player's hoop also
// sounds the hit), back the other way, and settles in ever smaller swings. The right hoop
// swings the positive way for a positive speed, the left one the negative way. Every hit
// starts a swing of its own; one still running is left to finish.
class HoopShakeAnimationController : public HoopAnimationController {
public:
    static constexpr const char* HOOP_COLLISION_CLIP = "GameHoopCollision_SfxAudioData";
    // Seconds of the two full swings, then of each of the four settling steps.
    static constexpr float SWING_DURATION = 0.1f;
    static constexpr float SETTLE_DURATION = 0.05f;

    // The ball's vertical speed at the contact, m/s; read by the next Play.
    void SetYVelocity(float yVelocity) { _yVelocity = yVelocity; }
    float YVelocity() const { return _yVelocity; }

protected:
    void OnPlay() override;

private:
    float _yVelocity = 0.0f;
    // The swing started last.
    Platform::SequencePtr _sequence;
};

}  // namespace Tessaly::Swishvale::Game
