/*
 * Presents the two reward amounts and turns a press of the claim button, or the timer running out,
 * into a grant request to the tutorial manager. OnShow makes the timer and fills the labels, then
 * hooks up events and starts the countdown; OnHide undoes the last two. Both claim paths raise the
 * waiting overlay and meet in RequestTutorialScenePartRewards. The overlay then stays until the
 * manager's rewards-given event hides the popup or a failure carrying the remembered ticket
 * reopens the claim.
 */
#include "tutorial/presentation/lobby/TutorialRewardPopup.h"

#include <algorithm>
#include <memory>
#include <string>
#include <utility>

#include "app/AppManagerContainer.h"
#include "app/Config.h"
#include "app/Need.h"
#include "app/ServiceContainer.h"
#include "framework/core/KMissing.h"
#include "framework/timing/KTimer.h"
#include "platform/animation/AnimationPlayer.h"
#include "platform/scene/SceneObject.h"
#include "platform/widgets/Button.h"
#include "services/infrastructure/TimerService.h"
#include "tutorial/application/TutorialManager.h"
#include "ui/assets/SpriteResourceProvider.h"
#include "ui/controls/KButton.h"
#include "ui/controls/ScalableIconTextUIComponent.h"
#include "ui/controls/ScalableIconTextUIComponentData.h"
#include "ui/popups/PopupRegistry.h"

namespace Tessaly::Swishvale::Tutorial {

TESSALY_POPUP(TutorialRewardPopup, Lobby);

namespace {

using Application::Managers::RewardManager;
using Application::Managers::TutorialManager;
using Infrastructure::Services::SpriteResourceProvider;

constexpr const char* OWNER = "TutorialRewardPopup";

void Fill(Components::UI::ScalableIconTextUIComponent* label, const SpriteResourceProvider::Sprite& icon,
          int amount) {
    // A label that is gone is skipped, so the other amount is still filled.
    if (label == nullptr) return;
    auto data = std::make_shared<Components::UI::ScalableIconTextUIComponentData>();
    // Without a sprite the data keeps its default icon, and the amount is still set.
    if (icon) data->Icon = icon->name;
    data->Text = std::to_string(amount);
    label->SetData(std::move(data));
    label->Show();
}

}  // namespace

void TutorialRewardPopup::SetSceneReferences(const SceneReferences& r) {
    _goldTextUICompononent = r.GoldText;
    _gemTextUICompononent = r.GemText;
    _btnClaim = r.BtnClaim;
    _goWaitingResponse = r.GoWaitingResponse;
}

// The object carrying the label component, or null before SetSceneReferences and after the label
// is destroyed.
Platform::SceneObject* TutorialRewardPopup::GoldContainer() const {
    auto* label = _goldTextUICompononent.Get();
    return label != nullptr ? &label->Object() : nullptr;
}

Platform::SceneObject* TutorialRewardPopup::GemContainer() const {
    auto* label = _gemTextUICompononent.Get();
    return label != nullptr ? &label->Object() : nullptr;
}

void TutorialRewardPopup::Init() {
    SetWaitingResponse(false);
    InitGoldReward();
    InitGemReward();
}

void TutorialRewardPopup::OnShow() {
    // The timer has to exist before the events are added, because OnAddEvents hooks its stop event
    // only when there is one. Starting it comes last, so its stop cannot be raised before anyone
    // listens.
    CreateTimer();
    SetWaitingResponse(false);
    InitGoldReward();
    InitGemReward();
    AddEvents();
    StartTimer();
}

void TutorialRewardPopup::OnHide() {
    // Stopped silently, so hiding the popup does not count as an automatic claim.
    EndTimer();
    RemoveEvents();
}

void TutorialRewardPopup::OnAddEvents() {
    // A second show without a hide between must not answer anything twice.
    OnRemoveEvents();
    if (auto* button = _btnClaim.Get()) {
        // The listener holds the popup weakly: a click that comes after the popup is destroyed
        // does nothing.
        const Platform::Weak<TutorialRewardPopup> self(this);
        button->AddOnClickListener([self] {
            if (TutorialRewardPopup* popup = self.Get()) popup->OnClaimButtonClicked();
        });
    }
    if (_timer) _subscriptions.Add(_timer->OnStop, this, &TutorialRewardPopup::OnTimerStop);
    // Each manager is looked up on its own, so a missing one costs only its own subscription.
    if (TutorialManager* tutorial = App::Need<App::AppManagerSlot::Tutorial>(OWNER, "OnAddEvents"))
        _subscriptions.Add(tutorial->OnTutorialBoxInitialRewardsGivenEvent, this,
                           &TutorialRewardPopup::OnTutorialBoxInitialRewardsGiven);
    if (RewardManager* rewards = App::Need<App::AppManagerSlot::Reward>(OWNER, "OnAddEvents")) {
        _subscriptions.Add(rewards->OnGrantVirtualCurrencyRequestFailedEvent, this,
                           &TutorialRewardPopup::OnGrantVirtualCurrencyRequestFailed);
    }
}

void TutorialRewardPopup::OnRemoveEvents() {
    if (auto* button = _btnClaim.Get()) button->RemoveOnClickListener();
    _subscriptions.Clear();
}

// --- timer ---

void TutorialRewardPopup::CreateTimer() {
    if (_timer) return;
    auto* timers = App::Need<App::ServiceSlot::Timer>(OWNER, "CreateTimer");
    if (timers == nullptr) return;
    _timer = timers->CreateTimer(TIMER_ID);
}

void TutorialRewardPopup::StartTimer() {
    // Without a timer there is no automatic claim; the button still works.
    if (!_timer) return;
    const float seconds = App::Config::TUTORIAL_REWARD_POPUP_TIMER;
    _timer->StartTimer(seconds, seconds, false);
}

void TutorialRewardPopup::EndTimer() {
    if (_timer) _timer->StopTimer(false);
}

// --- content ---

void TutorialRewardPopup::InitGoldReward() {
    // With no popup data the label shows 0.
    Fill(_goldTextUICompononent.Get(), SpriteResourceProvider::GetCurrencyIconGoldBorderedSmall(),
         Data() ? Data()->GoldAmount : 0);
}

void TutorialRewardPopup::InitGemReward() {
    Fill(_gemTextUICompononent.Get(), SpriteResourceProvider::GetCurrencyIconGemBorderedSmall(),
         Data() ? Data()->GemAmount : 0);
}

void TutorialRewardPopup::SetWaitingResponse(bool active) {
    if (Platform::SceneObject* waiting = _goWaitingResponse.Get()) waiting->SetActive(active);
}

// --- the grant ---

void TutorialRewardPopup::RequestTutorialScenePartRewards() {
    TutorialManager* tutorial =
        App::Need<App::AppManagerSlot::Tutorial>(OWNER, "RequestTutorialScenePartRewards");
    // Button and timer both pass through here, so the manager's check gates either kind of claim.
    if (tutorial == nullptr || !tutorial->AllowGiveTutorialScenePartRewards()) return;
    // A refusal raises the failure before the ticket is known here: such failures are held
    // and matched against the ticket once the request returns.
    _failedDuringRequest.clear();
    // While the flag is up, the failure handler only collects tickets. If ticket 7 is refused
    // inside the call, 7 is stored, then read back as _requestTicket and found, and the claim
    // reopens; a stored 5 would not match and is dropped.
    _requesting = true;
    tutorial->RequestTutorialScenePartRewards();
    _requesting = false;
    _requestTicket = tutorial->TutorialScenePartRewardsTicket();
    const bool refused = _requestTicket && std::find(_failedDuringRequest.begin(), _failedDuringRequest.end(),
                                                     *_requestTicket) != _failedDuringRequest.end();
    _failedDuringRequest.clear();
    if (refused) OnOwnGrantFailed();
}

void TutorialRewardPopup::OnClaimButtonClicked() {
    SetWaitingResponse(true);
    // The silent stop keeps the timer from sending a second request after the click.
    EndTimer();
    // Raised before the request because the coin flight reads its start positions from this popup,
    // and an answer given inside the request would already hide it.
    OnClaimButtonClickedEvent.Raise(this, Core::KEventArgs::Empty());
    RequestTutorialScenePartRewards();
}

void TutorialRewardPopup::OnTimerStop(Services::Timer::KTimer&, float) {
    SetWaitingResponse(true);
    RequestTutorialScenePartRewards();
}

void TutorialRewardPopup::OnTutorialBoxInitialRewardsGiven(Core::KEventSender, const Core::KEventArgs&) {
    Hide();
}

void TutorialRewardPopup::OnGrantVirtualCurrencyRequestFailed(
    Core::KEventSender, const Application::Managers::GrantVirtualCurrencyRequestEventArgs& e) {
    // _requestTicket may still be empty or hold an earlier request's ticket at this point, so
    // comparing now could give the wrong answer.
    if (_requesting) {
        _failedDuringRequest.push_back(e.Ticket);
        return;
    }
    if (!_requestTicket || e.Ticket != *_requestTicket) return;
    OnOwnGrantFailed();
}

void TutorialRewardPopup::OnOwnGrantFailed() {
    // Forgetting the ticket first means a repeated failure with the same ticket is ignored and
    // does not restart the countdown.
    _requestTicket.reset();
    SetWaitingResponse(false);
    // A full 15 s again, whatever the timer held.
    EndTimer();
    StartTimer();
}

}  // namespace Tessaly::Swishvale::Tutorial
