#pragma once

#include "platform/core/Lifetime.h"
#include "platform/scene/Behaviour.h"

namespace Tessaly::Platform {
class AnimationPlayer;
}

namespace Tessaly::Swishvale::App {

class AppLoadingView;

// The opening of the init scene: starts the loading screen in its start-up look with its
// effects on, and when the maker-logo clip ends brings up the game logo and the init
// ballers.
class SplashView : public Platform::Behaviour {
public:
    // The maker-logo clip, played first, and the event at its end.
    static constexpr const char* LOGO_STATE = "KLogoAnim";
    static constexpr float LOGO_CLIP_SECONDS = 1.0f;
    static constexpr const char* LOGO_COMPLETED_EVENT = "OnKLogoAnimationCompleted";

    // The scene builder's stand-ins for the editor's references: the loading screen, and
    // the player of the maker-logo clip whose end event calls OnKLogoAnimationCompleted.
    void SetAppLoadingView(AppLoadingView* view);
    void SetLogoAnimator(Platform::AnimationPlayer* animator);

    // The loading screen's effects on, then its Init in the start-up look.
    void Init();
    // The maker logo is done: the start-up look's containers.
    void OnKLogoAnimationCompleted();

protected:
    void OnCreate() override;
    void OnDestroy() override;

private:
    Platform::Weak<AppLoadingView> _appLoadingView;
    Platform::Weak<Platform::AnimationPlayer> _logoAnimator;
};

}  // namespace Tessaly::Swishvale::App
