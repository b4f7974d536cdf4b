/*
 * Shows whether the mega deal can be opened and turns a tap into feedback and an event. InitOffer
 * applies the result of IsReady to the spinner and the button, on show and again when the offers
 * manager reports loaded data. The press path does not test readiness itself; it plays the
 * feedback and raises the event for the controller.
 */
#include "lobby/presentation/home/HomeMenuOfferButtonView.h"

#include "app/AppManagerContainer.h"
#include "app/Feedback.h"
#include "app/IOffers.h"
#include "app/Need.h"
#include "app/ServiceContainer.h"
#include "framework/core/KExtensions.h"
#include "platform/animation/AnimationPlayer.h"
#include "platform/device/Device.h"
#include "platform/random/Random.h"
#include "platform/scene/SceneObject.h"
#include "platform/widgets/Button.h"
#include "ui/controls/KButton.h"

namespace Tessaly::Swishvale::Lobby {
namespace {

constexpr const char* OWNER = "HomeMenuOfferButtonView";
// The animator's id of the attention state, computed once.
constexpr int HOME_MENU_BUTTON_ANIMATION =
    Platform::AnimationPlayer::IdOf(HomeMenuOfferButtonView::ANIMATION_STATE);

}  // namespace

bool HomeMenuOfferButtonView::IsReady() {
    // Connection and store are tested first, so the offers manager is not looked up while either
    // is missing.
    if (!Platform::Device::IsInternetReachable() || !App::ServiceContainer::IsStoreInitialized())
        return false;
    const auto* offers =
        App::NeedAs<App::AppManagerSlot::Offer, Application::Managers::IOffers>(OWNER, "InitOffer");
    return offers != nullptr && offers->Initialized();
}

void HomeMenuOfferButtonView::OnShow() {
    InitOffer();
    InitAnimation();
}

void HomeMenuOfferButtonView::InitOffer() {
    const bool ready = IsReady();
    // Spinner and button take opposite values of one result, so the spinner turns exactly while
    // the button is disabled.
    if (Platform::SceneObject* spinner = _references.OffersButtonWaitingResponse) spinner->SetActive(!ready);
    if (UI::Controls::KButton* button = _references.BtnOffer) {
        button->SetDisable(!ready);
        button->SetInteractable(ready);
    }
}

void HomeMenuOfferButtonView::InitAnimation() {
    StartRoutine(PlayAnimation());
}

Platform::Routine HomeMenuOfferButtonView::PlayAnimation() {
    // The wait is drawn anew for each show, and the pulse plays once after it.
    co_await Platform::WaitForSeconds(
        Platform::Random::Shared().Range(ANIMATION_WAIT_MIN, ANIMATION_WAIT_MAX));
    if (Platform::AnimationPlayer* animator = _references.OffersBtnAnimator)
        animator->Play(HOME_MENU_BUTTON_ANIMATION);
}

void HomeMenuOfferButtonView::OnAddEvents() {
    // A second show without a hide between must not answer each press twice.
    OnRemoveEvents();
    if (UI::Controls::KButton* button = _references.BtnOffer) {
        // The button holds this listener, so it captures a weak handle; a click that comes after
        // the view is gone finds null and does nothing.
        const Platform::Weak<HomeMenuOfferButtonView> self(this);
        button->AddOnClickListener([self] {
            if (HomeMenuOfferButtonView* view = self.Get()) view->OnBtnOfferClicked();
        });
    }
    // Without the offers manager there is no later refresh from here, and the look set on show
    // stays.
    if (auto* offers =
            App::NeedAs<App::AppManagerSlot::Offer, Application::Managers::IOffers>(OWNER, "OnAddEvents"))
        _subscriptions.Add(offers->GetUserOfferDataRequestSuccessEvent(), this,
                           [this](Core::KEventSender, const auto&) { InitOffer(); });
}

void HomeMenuOfferButtonView::OnRemoveEvents() {
    if (UI::Controls::KButton* button = _references.BtnOffer) button->RemoveOnClickListener();
    _subscriptions.Clear();
}

void HomeMenuOfferButtonView::OnBtnOfferClicked() {
    App::Feedback::PlayClip(OWNER, CLICK_CLIP);
    App::Feedback::PlayHaptic(OWNER, "OnBtnOfferClicked");
    Extensions::KExtensions::Raise(OnBtnMegaDealClickedEvent, this);
}

}  // namespace Tessaly::Swishvale::Lobby
