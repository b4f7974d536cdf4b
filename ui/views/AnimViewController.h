#pragma once

#include "framework/core/KEventHandler.h"
#include "platform/core/Lifetime.h"
#include "platform/scene/Behaviour.h"

namespace Tessaly::Platform {
class AnimationPlayer;
}

namespace Tessaly::UI::Views {

// The bridge from authored animation clips to code: a clip's events "OnAnimationStart" and
// "OnAnimationEnd" call the two hooks below, and views listen to the two events. The
// controller finds the animation player on its own object the first time it is asked for
// (and keeps it).
class AnimViewController : public Platform::Behaviour {
public:
    // The clip event names that call the hooks.
    static constexpr const char* START_EVENT = "OnAnimationStart";
    static constexpr const char* END_EVENT = "OnAnimationEnd";

    Core::KEventHandler<> AnimationStartedEvent;
    Core::KEventHandler<> AnimationFinishedEvent;

    // The animation player of this object (looked up once, then kept); nullptr when it has
    // none.
    Platform::AnimationPlayer* Animator();
    // An authored player, set by the object's builder.
    void SetAnimator(Platform::AnimationPlayer* animator);

    // Called by clip events; each raises its event when anybody listens, silently otherwise.
    void OnAnimationStart();
    void OnAnimationEnd();

protected:
    void OnCreate() override;
    void OnStart() override;
    void OnDestroy() override;

private:
    void BindHooks();

    Platform::Weak<Platform::AnimationPlayer> _animator;
    bool _lookedUp = false;
    bool _bound = false;
};

}  // namespace Tessaly::UI::Views
