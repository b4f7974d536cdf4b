/*
 * Draws the button as locked, waiting or ready from two sources: the Blacktop manager (unlocked,
 * initialised) and the menu states (unlock animation already played). A show first draws the
 * current state, then starts a delayed routine if the unlock has not been celebrated yet. That
 * routine records the animation as played and starts it, and the animation's finished event draws
 * the state again, now without the lock. Presses are only announced through an event; the waiting
 * marker is also switched from outside.
 */
#include "lobby/presentation/playarea/PlayAreaMenuBlacktopButtonView.h"

#include <fmt/format.h>

#include "app/AppManagerContainer.h"
#include "app/Feedback.h"
#include "app/Need.h"
#include "framework/core/KExtensions.h"
#include "lobby/application/MenuStateManager.h"
#include "lobby/application/data/MenuStateInfoData.h"
#include "matchmaking/application/IBlacktop.h"
#include "matchmaking/application/data/BlacktopData.h"
#include "platform/animation/AnimationPlayer.h"
#include "platform/scene/SceneObject.h"
#include "platform/widgets/Button.h"
#include "platform/widgets/Image.h"
#include "platform/widgets/TextGradient.h"
#include "ui/controls/BorderedTextUIComponent.h"
#include "ui/controls/KButton.h"
#include "ui/views/AnimViewController.h"

namespace Tessaly::Swishvale::Lobby {
namespace {

constexpr const char* OWNER = "PlayAreaMenuBlacktopButtonView";
constexpr int IDLE_ANIMATION =
    Platform::AnimationPlayer::IdOf(PlayAreaMenuBlacktopButtonView::ANIMATION_STATE);
constexpr int UNLOCK_ANIMATION =
    Platform::AnimationPlayer::IdOf(PlayAreaMenuBlacktopButtonView::UNLOCK_ANIMATION_STATE);

using Application::Managers::IBlacktop;

// Quietly none: without the manager the button keeps its locked look.
const IBlacktop* Blacktop() {
    return App::FindAs<App::AppManagerSlot::Blacktop, IBlacktop>();
}

// A missing manager counts as locked.
bool IsUnlocked() {
    const IBlacktop* blacktop = Blacktop();
    return blacktop != nullptr && blacktop->IsBlacktopUnlocked();
}

// Without the menu states (or without the entry) the animation counts as played.
bool DidUnlockAnimationPlay() {
    const auto* menuState = App::AppManagerContainer::Find<App::AppManagerSlot::MenuState>();
    return menuState == nullptr || menuState->DidUnlockAnimationPlayed(Data::MenuStateId::BlacktopButton);
}

}  // namespace

// True only between the unlock and the moment the routine records the animation as played.
bool PlayAreaMenuBlacktopButtonView::AllowPlayUnlockAnimation() const {
    return IsUnlocked() && !DidUnlockAnimationPlay();
}

// The state is drawn first so that the locked look is in place while the unlock animation waits
// out its delay.
void PlayAreaMenuBlacktopButtonView::OnShow() {
    RefreshStates();
    InitUnlockAnimation();
}

void PlayAreaMenuBlacktopButtonView::RefreshStates() {
    InitButtons();
    // Both conditions are needed for the open look. Unlocked but not yet played still shows the
    // lock, because the unlock animation has to start from it; locked shows it whatever the menu
    // states say.
    if (IsUnlocked() && DidUnlockAnimationPlay()) {
        HideLockedState();
        if (_references.ContentAnimator != nullptr) _references.ContentAnimator->Play(IDLE_ANIMATION);
        const IBlacktop* blacktop = Blacktop();
        // On this path the marker is the opposite of what InitButtons set: not initialised means
        // marker on and button not pressable, initialised means marker off and button pressable.
        SetWaitingResponse(blacktop == nullptr || !blacktop->IsBlacktopInitialized());
        return;
    }
    ShowLockedState();
}

void PlayAreaMenuBlacktopButtonView::InitButtons() {
    const IBlacktop* blacktop = Blacktop();
    // Follows the manager alone, not the animation: the button under a still visible lock is
    // already interactable once Blacktop is unlocked and initialised.
    if (_references.BtnBlacktop != nullptr)
        _references.BtnBlacktop->SetInteractable(blacktop != nullptr && blacktop->IsBlacktopUnlocked() &&
                                                 blacktop->IsBlacktopInitialized());
}

void PlayAreaMenuBlacktopButtonView::ShowLockedState() {
    if (_references.BtnLocked != nullptr) _references.BtnLocked->Object().SetActive(true);
    const auto* blacktop = App::NeedAs<App::AppManagerSlot::Blacktop, IBlacktop>(OWNER, "ShowLockedState");
    const Data::BlacktopConfigData* config = blacktop != nullptr ? blacktop->ConfigData() : nullptr;
    // Without config the text keeps what it had; an unlock level of 5 is shown as "5".
    if (_references.TxtRequiredLevel != nullptr && config != nullptr)
        _references.TxtRequiredLevel->SetText(fmt::format("{0}", config->UnlockLevel));
    SetWaitingResponse(false);
    SetLockedLook(true);
}

void PlayAreaMenuBlacktopButtonView::HideLockedState() {
    if (_references.BtnLocked != nullptr) _references.BtnLocked->Object().SetActive(false);
    SetLockedLook(false);
}

// One colour goes to every image found under the container, so an image that needs its own tint
// has to sit outside it. The text gradients are on only in the locked look.
void PlayAreaMenuBlacktopButtonView::SetLockedLook(bool locked) {
    Platform::SceneObject* container = _references.LockedStateManipulationContainer;
    if (container == nullptr) return;
    for (Platform::Image* image : container->GetAllInChildren<Platform::Image>(true))
        Extensions::KExtensions::SetColor(*image, locked ? LOCKED_COLOR : UNLOCKED_COLOR);
    for (Platform::TextGradient* gradient : container->GetAllInChildren<Platform::TextGradient>(true))
        gradient->SetGradientOn(locked);
}

// A plain switch without counting: the last caller wins, whether it is a state refresh here or the
// controller.
void PlayAreaMenuBlacktopButtonView::SetWaitingResponse(bool on) {
    if (_references.GoWaitingResponse != nullptr) _references.GoWaitingResponse->SetActive(on);
}

void PlayAreaMenuBlacktopButtonView::InitUnlockAnimation() {
    // The animation is recorded as played only after the delay, so a second show during the wait
    // would still be allowed to play it; the pending flag stops it from starting another routine.
    if (!AllowPlayUnlockAnimation() || _unlockAnimationPending) return;
    _unlockAnimationPending = true;
    StartRoutine(PlayUnlockAnimation());
}

Platform::Routine PlayAreaMenuBlacktopButtonView::PlayUnlockAnimation() {
    co_await Platform::WaitForSeconds(UNLOCK_ANIMATION_DELAY);
    _unlockAnimationPending = false;
    // Recorded before the animation starts, because the RefreshStates that follows it reads this
    // entry and would otherwise draw the lock again.
    if (auto* menuState = App::Need<App::AppManagerSlot::MenuState>(OWNER, "InitUnlockAnimation"))
        menuState->MenuStateUnlockAnimationPlayed(Data::MenuStateId::BlacktopButton);
    // With an animator the refresh comes from the finished event of UnlockAnimController; without
    // one no animation runs to end, so the state is drawn directly.
    if (_references.UnlockAnimator != nullptr)
        _references.UnlockAnimator->Play(UNLOCK_ANIMATION);
    else
        RefreshStates();
}

void PlayAreaMenuBlacktopButtonView::OnAddEvents() {
    // A second show without a hide between must not answer each press twice.
    OnRemoveEvents();
    // The button keeps this listener, so it holds a weak reference and does nothing if the view is
    // gone by the time of a press.
    const Platform::Weak<PlayAreaMenuBlacktopButtonView> self(this);
    if (UI::Controls::KButton* button = _references.BtnBlacktop)
        button->AddOnClickListener([self] {
            if (PlayAreaMenuBlacktopButtonView* view = self.Get()) view->OnBtnBlacktopClicked();
        });
    // Pressing the locked button only plays its squeeze.
    if (UI::Controls::KButton* locked = _references.BtnLocked) locked->AddOnClickListener([] {});
    if (UI::Views::AnimViewController* unlock = _references.UnlockAnimController)
        _subscriptions.Add(unlock->AnimationFinishedEvent, this,
                           [this](Core::KEventSender, const Core::KEventArgs&) { RefreshStates(); });
}

// Also runs at the start of OnAddEvents, so it has to work when nothing has been attached yet.
void PlayAreaMenuBlacktopButtonView::OnRemoveEvents() {
    for (UI::Controls::KButton* button : {_references.BtnBlacktop, _references.BtnLocked})
        if (button != nullptr) button->RemoveOnClickListener();
    _subscriptions.Clear();
}

void PlayAreaMenuBlacktopButtonView::OnBtnBlacktopClicked() {
    App::Feedback::PlayClip(OWNER, CLICK_CLIP);
    App::Feedback::PlayHaptic(OWNER, "OnBtnBlacktopClicked");
    // The marker goes on before the event is raised, since a handler may turn it off at once, as
    // the controller does when offline. In the reverse order it would stay on with no request
    // sent.
    SetWaitingResponse(true);
    Extensions::KExtensions::Raise(OnBtnBlacktopClickedEvent, this);
}

}  // namespace Tessaly::Swishvale::Lobby
