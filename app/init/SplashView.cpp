/*
 * Drives the loading screen through its Initialization state: Init runs from OnCreate, and the
 * container refresh follows when the logo player raises its completed event. The loading screen
 * must be set before OnCreate, because Init does nothing without it.
 */
#include "app/init/SplashView.h"

#include "app/init/AppLoadingView.h"
#include "platform/animation/AnimationPlayer.h"
#include "platform/scene/SceneObject.h"

namespace Tessaly::Swishvale::App {

void SplashView::SetAppLoadingView(AppLoadingView* view) {
    _appLoadingView = Platform::Weak<AppLoadingView>(view);
}

void SplashView::SetLogoAnimator(Platform::AnimationPlayer* animator) {
    // The old player's hooks go first, so setting the same player twice leaves one hook, and a
    // null animator only detaches.
    if (Platform::AnimationPlayer* old = _logoAnimator.Get()) old->RemoveHooks(this);
    _logoAnimator = Platform::Weak<Platform::AnimationPlayer>(animator);
    if (animator == nullptr) return;
    Platform::Weak<SplashView> self(this);
    animator->AddHook(this, LOGO_COMPLETED_EVENT, [self] {
        if (SplashView* live = self.Get()) live->OnKLogoAnimationCompleted();
    });
}

void SplashView::OnCreate() {
    Init();
}

void SplashView::OnDestroy() {
    if (Platform::AnimationPlayer* animator = _logoAnimator.Get()) animator->RemoveHooks(this);
}

void SplashView::Init() {
    AppLoadingView* view = _appLoadingView.Get();
    if (view == nullptr) return;
    if (Platform::SceneObject* vfx = view->GoVfxContainer()) vfx->SetActive(true);
    view->Init(InitializationState::Initialization);
}

void SplashView::OnKLogoAnimationCompleted() {
    if (AppLoadingView* view = _appLoadingView.Get())
        view->RefreshContainers(InitializationState::Initialization);
}

}  // namespace Tessaly::Swishvale::App
