#pragma once

#include "common/HoopSide.h"
#include "platform/core/Lifetime.h"
#include "platform/scene/Behaviour.h"

namespace Tessaly::Swishvale::Game {

class HoopController;

// The base of the effects shown on one hoop. Each effect is a component of the hoop's scene
// object; the hoop hands itself over when it is shown and decides when each plays and stops.
// Play runs OnPlay, then marks the effect as playing; Stop runs OnStop, then clears the mark.
// An effect that ends by itself (its clip or timer) clears the mark on its own.
class HoopAnimationController : public Platform::Behaviour {
public:
    void InjectController(HoopController* hoopController);
    void Play();
    bool AllowPlay() { return OnAllowPlay(); }
    void Stop();

    // From Play until Stop or the effect's own end. Nothing in the match decides by it.
    bool IsPlaying() const { return _isPlaying; }

protected:
    virtual void OnPlay() = 0;
    virtual bool OnAllowPlay() { return true; }
    virtual void OnStop() {}

    // The hoop this effect was handed, nullptr before that or once it is gone.
    HoopController* GetHoopController() const { return _hoopController.Get(); }
    // The hoop's user is the player (false without a hoop).
    bool IsPlayerHoop() const;
    // The side of the court the hoop stands on (Left without a hoop).
    Common::HoopSide HoopSide() const;
    void SetIsPlaying(bool playing) { _isPlaying = playing; }

private:
    Platform::Weak<HoopController> _hoopController;
    bool _isPlaying = false;
};

}  // namespace Tessaly::Swishvale::Game
