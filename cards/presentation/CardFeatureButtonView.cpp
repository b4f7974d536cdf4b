/*
 * Decides how a card feature's entry button looks and when its one-time unlock animation runs.
 * ShowButton draws the state and may start a delayed routine; the routine records the animation as
 * played and starts it, and the animation's end event draws the state again. The view does not
 * store that state: RefreshStates derives it anew from the feature's manager and the menu-state
 * flag. The four concrete views supply the event that their tap raises.
 */
#include "cards/presentation/CardFeatureButtonView.h"

#include <string>

#include "app/AppManagerContainer.h"
#include "app/Need.h"
#include "cards/application/CardBurnManager.h"
#include "cards/application/DezaZevorManager.h"
#include "framework/core/KExtensions.h"
#include "lobby/application/MenuStateManager.h"
#include "lobby/application/data/MenuStateInfoData.h"
#include "platform/animation/AnimationPlayer.h"
#include "platform/scene/SceneObject.h"
#include "platform/widgets/Button.h"
#include "platform/widgets/Image.h"
#include "platform/widgets/TextGradient.h"
#include "ui/controls/BorderedTextUIComponent.h"
#include "ui/controls/KButton.h"
#include "ui/views/AnimViewController.h"

namespace Tessaly::Swishvale::Cards {

// --- the feature's rules ---

int CardFeatureButtonRules::UnlockLevel(CardFeature feature, const char* owner) {
    if (feature == CardFeature::CardBurn) {
        const auto* burn = App::Need<App::AppManagerSlot::CardBurn>(owner, "UnlockLevel");
        return burn != nullptr ? burn->UnlockLevel() : 0;
    }
    const auto* dezaZevor = App::Need<App::AppManagerSlot::DezaZevor>(owner, "UnlockLevel");
    return dezaZevor != nullptr ? dezaZevor->UnlockLevel() : 0;
}

// A missing manager counts as locked, which goes with the level 0 from UnlockLevel: the button
// then shows the lock with "0".
bool CardFeatureButtonRules::IsUnlocked(CardFeature feature, const char* owner) {
    if (feature == CardFeature::CardBurn) {
        const auto* burn = App::Need<App::AppManagerSlot::CardBurn>(owner, "IsCardBurnUnlocked");
        return burn != nullptr && burn->IsCardBurnUnlocked();
    }
    const auto* dezaZevor = App::Need<App::AppManagerSlot::DezaZevor>(owner, "IsDezaZevorUnlocked");
    return dezaZevor != nullptr && dezaZevor->IsDezaZevorUnlocked();
}

// The id depends on the feature alone, so its Home and Cards tab buttons share one flag: once
// Home's card-burn button has recorded its animation, the Cards tab's one is drawn unlocked at its
// next refresh without playing it.
const char* CardFeatureButtonRules::MenuStateIdOf(CardFeature feature) {
    return feature == CardFeature::CardBurn ? Data::MenuStateId::CardBurnButton
                                            : Data::MenuStateId::DezaZevorButton;
}

// --- the shared look ---

void CardFeatureButtonViewBase::ShowButton() {
    // Drawn first, so an unplayed unlock shows the locked look while the routine waits.
    RefreshStates();
    InitUnlockAnimation();
}

void CardFeatureButtonViewBase::AddButtonEvents() {
    // The click listener holds a plain this, so the weak host, which is the same view, is asked
    // first whether it still exists.
    Platform::Weak<Platform::Behaviour> host(&Host());
    if (UI::Controls::KButton* button = _references.BtnFeature)
        button->AddOnClickListener([host, this] {
            if (host.Get() != nullptr) OnButtonClicked();
        });
    // A tap on the overlay only plays the button's press.
    if (UI::Controls::KButton* locked = _references.BtnLocked) locked->AddOnClickListener([] {});
    if (UI::Views::AnimViewController* anim = _references.UnlockAnimController)
        _subscriptions.Add(anim->AnimationFinishedEvent, &Host(),
                           [this](Core::KEventSender sender, const Core::KEventArgs& e) {
                               OnUnlockAnimationFinished(sender, e);
                           });
}

void CardFeatureButtonViewBase::RemoveButtonEvents() {
    if (UI::Controls::KButton* button = _references.BtnFeature) button->RemoveOnClickListener();
    if (UI::Controls::KButton* locked = _references.BtnLocked) locked->RemoveOnClickListener();
    _subscriptions.Clear();
}

void CardFeatureButtonViewBase::RefreshStates() {
    InitButtons();
    const auto* menuState = App::Need<App::AppManagerSlot::MenuState>(_owner, "RefreshStates");
    // Without the flags an unlocked button counts as played.
    const bool played = menuState == nullptr ||
                        menuState->DidUnlockAnimationPlayed(CardFeatureButtonRules::MenuStateIdOf(_feature));
    // A reached level with the flag unset takes the else branch, though InitButtons has just
    // enabled the button; the redraw after the animation finds the flag set and takes the first.
    if (CardFeatureButtonRules::IsUnlocked(_feature, _owner) && played)
        HideLockedState();
    else
        ShowLockedState();
}

void CardFeatureButtonViewBase::InitButtons() {
    if (UI::Controls::KButton* button = _references.BtnFeature)
        button->SetInteractable(CardFeatureButtonRules::IsUnlocked(_feature, _owner));
}

bool CardFeatureButtonViewBase::AllowPlayUnlockAnimation() const {
    if (!CardFeatureButtonRules::IsUnlocked(_feature, _owner)) return false;
    // Without the menu state this answers no, while RefreshStates takes the animation as played,
    // so the two agree: the unlocked look at once and no routine.
    const auto* menuState = App::Need<App::AppManagerSlot::MenuState>(_owner, "AllowPlayUnlockAnimation");
    return menuState != nullptr &&
           !menuState->DidUnlockAnimationPlayed(CardFeatureButtonRules::MenuStateIdOf(_feature));
}

void CardFeatureButtonViewBase::InitUnlockAnimation() {
    if (!AllowPlayUnlockAnimation()) return;
    Host().StartRoutine(PlayUnlockAnimationRoutine(Platform::Weak<Platform::Behaviour>(&Host()), this));
}

// Static, with both arguments copied into the routine, so nothing of the view is touched after the
// wait until host has been checked. self points to a part of the host object and is valid only
// while the host lives.
Platform::Routine CardFeatureButtonViewBase::PlayUnlockAnimationRoutine(
    Platform::Weak<Platform::Behaviour> host, CardFeatureButtonViewBase* self) {
    co_await Platform::WaitForSeconds(UNLOCK_ANIMATION_DELAY);
    // The routine stops with its view, so a hidden button records nothing.
    if (host.Get() == nullptr) co_return;
    // Recorded before the animation starts, because RefreshStates reads this flag both at the
    // animation's end and in the branch without an animator; if unset, it would draw the locked
    // look again. A view hidden halfway through therefore shows unlocked next time instead of
    // replaying.
    if (auto* menuState =
            App::Need<App::AppManagerSlot::MenuState>(self->_owner, "PlayUnlockAnimationRoutine"))
        menuState->MenuStateUnlockAnimationPlayed(CardFeatureButtonRules::MenuStateIdOf(self->_feature));
    if (Platform::AnimationPlayer* animator = self->_references.UnlockAnimator)
        animator->Play(UNLOCK_ANIMATION_STATE);
    else
        self->RefreshStates();
}

void CardFeatureButtonViewBase::ShowLockedState() {
    // The overlay is switched on before the tint, which reaches only what is shown; if it sits in
    // the tinted container, the other order would leave it out.
    if (UI::Controls::KButton* locked = _references.BtnLocked) locked->Object().SetActive(true);
    if (Components::UI::BorderedTextUIComponent* level = _references.TxtRequiredLevel)
        level->SetText(std::to_string(CardFeatureButtonRules::UnlockLevel(_feature, _owner)));
    if (Platform::AnimationPlayer* bounce = _references.BounceAnimator)
        bounce->SetBool(BOUNCE_PARAMETER, false);
    SetLockedTint(LOCKED_COLOR);
}

void CardFeatureButtonViewBase::HideLockedState() {
    if (UI::Controls::KButton* locked = _references.BtnLocked) locked->Object().SetActive(false);
    if (Platform::AnimationPlayer* bounce = _references.BounceAnimator)
        bounce->SetBool(BOUNCE_PARAMETER, true);
    SetLockedTint(UNLOCKED_COLOR);
}

void CardFeatureButtonViewBase::SetLockedTint(const char* color) {
    Platform::SceneObject* container = _references.LockedStateManipulationContainer;
    if (container == nullptr) return;
    // Compared as text, since == on two const char pointers would compare addresses. The colour
    // thus decides the gradients too: "#281779" turns them on, "#FFFFFF" off.
    const bool locked = std::string(color) == LOCKED_COLOR;
    // Only what is shown takes the tint.
    for (Platform::Image* image : container->GetAllInChildren<Platform::Image>(false))
        Extensions::KExtensions::SetColor(*image, color);
    for (Platform::TextGradient* gradient : container->GetAllInChildren<Platform::TextGradient>(false))
        gradient->SetGradientOn(locked);
}

// --- the four members ---

void HomeMenuCardBurnButtonView::OnButtonClicked() {
    // The subscribed controller does the reporting and navigation; the view itself changes nothing
    // on a tap.
    Extensions::KExtensions::Raise(OnBtnCardBurnClickedEvent, this);
}

void HomeMenuDezaZevorButtonView::OnButtonClicked() {
    Extensions::KExtensions::Raise(OnBtnDezaZevorClickedEvent, this);
}

// The Cards tab's buttons call their listeners only when there are any.
void CardsMenuCardBurnButtonView::OnButtonClicked() {
    if (OnBtnCardBurnClickedEvent.HasHandlers())
        OnBtnCardBurnClickedEvent.Raise(this, Core::KEventArgs::Empty());
}

void CardsMenuDezaZevorButtonView::OnButtonClicked() {
    if (OnBtnDezaZevorClickedEvent.HasHandlers())
        OnBtnDezaZevorClickedEvent.Raise(this, Core::KEventArgs::Empty());
}

}  // namespace Tessaly::Swishvale::Cards
