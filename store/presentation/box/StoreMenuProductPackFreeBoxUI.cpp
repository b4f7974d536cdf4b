/*
 * Drives a store card that counts down to the end of a period and then offers a button. OnShow,
 * OnRefresh and the duration manager's ticks while the card is shown all lead to RefreshState,
 * which takes over the box manager's current record and picks one of two faces from its end date.
 * A click goes the other way, to the box manager, and its outcome comes back through OnRefresh.
 * Scene objects are held weakly, so their use is guarded by a null check.
 */
#include "store/presentation/box/StoreMenuProductPackFreeBoxUI.h"

#include <cmath>
#include <memory>

#include "app/AppManagerContainer.h"
#include "app/Feedback.h"
#include "app/Need.h"
#include "app/timing/DurationManager.h"
#include "boxes/application/BoxManager.h"
#include "framework/core/KExtensions.h"
#include "framework/utilities/util/KTimeUtil.h"
#include "platform/animation/AnimationPlayer.h"
#include "platform/scene/SceneObject.h"
#include "platform/time/DateTime.h"
#include "platform/widgets/Button.h"
#include "ui/assets/SpriteResourceProvider.h"
#include "ui/controls/KButton.h"
#include "ui/controls/ScalableIconTextUIComponent.h"
#include "ui/controls/ScalableIconTextUIComponentData.h"

namespace Tessaly::Swishvale::Store {
namespace {

using Infrastructure::Services::SpriteResourceProvider;

constexpr const char* OWNER = "StoreMenuProductPackFreeBoxUI";
constexpr const char* TIMER_ICON = "Icon_Timer";

// The search goes on behind the inserted text because the replacement may contain the searched
// text: the one for H holds an H itself, and restarting at the same spot would find it forever.
// `from` must not be empty, since an empty string matches at every position.
void ReplaceAll(std::string& text, const std::string& from, const std::string& to) {
    for (std::size_t at = text.find(from); at != std::string::npos; at = text.find(from, at + to.size()))
        text.replace(at, from.size(), to);
}

}  // namespace

void StoreMenuProductPackFreeBoxUI::SetSceneReferences(const SceneReferences& r) {
    _goTimeContainer = r.GoTimeContainer;
    _txtRemainingTime = r.TxtRemainingTime;
    _goButtonContainer = r.GoButtonContainer;
    _btnOpenNow = r.BtnOpenNow;
    _goWaitingResponse = r.GoWaitingResponse;
    _animator = r.Animator;
}

std::string StoreMenuProductPackFreeBoxUI::RemainingTimeText(double remainingSeconds) {
    // std::nearbyint rounds in the default mode: to the nearest, ties to even.
    const double seconds = std::nearbyint(remainingSeconds);
    // The style follows the rounded value: 59.6 becomes 60 and takes the form without seconds,
    // while 59.4 becomes 59 and still shows them.
    const Util::KTimeFormatStyle style = seconds < Util::KTimeUtil::MinuteTotalSeconds
                                             ? Util::KTimeFormatStyle::HH_MM_SS
                                             : Util::KTimeFormatStyle::HH_MM;
    std::string text =
        Tessaly::Extensions::KExtensions::ToUpperInvariant(Util::KTimeUtil::Format(seconds, style));
    // The text must be in capitals by now, or the unit letters would not be found. The passes
    // leave each other's markup alone because its letters are lower case, so the S pass does not
    // hit the word "size".
    ReplaceAll(text, "H", "<size=70%> H</size>");
    ReplaceAll(text, "M", "<size=70%> M</size>");
    ReplaceAll(text, "S", "<size=70%> S</size>");
    return text;
}

void StoreMenuProductPackFreeBoxUI::OnShow() {
    SetWaiting(false);
    if (auto* time = _txtRemainingTime.Get()) {
        // The label needs its data object before RefreshState runs: RefreshRemainingTime writes
        // the text into that object and returns early without one.
        auto label = std::make_shared<Components::UI::ScalableIconTextUIComponentData>();
        const SpriteResourceProvider::Sprite icon = SpriteResourceProvider::GetTimerIcon();
        label->Icon = icon ? icon->name : std::string(TIMER_ICON);
        time->SetData(std::move(label));
        time->Show();
    }
    RefreshState();
    // Clearing first leaves one click listener and one tick subscription, even if the card is
    // shown again without a hide in between.
    RemoveListeners();
    if (auto* button = _btnOpenNow.Get()) button->AddOnClickListener([this] { OnBtnOpenNowClicked(); });
    if (auto* clock = App::Need<App::AppManagerSlot::Duration>(OWNER, "OnShow"))
        _subscriptions.Add(clock->OnDurationManagerTimerTickedEvent, this,
                           [this](Core::KEventSender, const Core::KEventArgs&) { RefreshState(); });
}

void StoreMenuProductPackFreeBoxUI::OnRefresh() {
    RefreshState();
    SetWaiting(false);
}

void StoreMenuProductPackFreeBoxUI::OnHide() {
    if (auto* time = _txtRemainingTime.Get(); time != nullptr && time->Visible()) time->Hide();
    RemoveListeners();
}

void StoreMenuProductPackFreeBoxUI::RemoveListeners() {
    if (auto* button = _btnOpenNow.Get()) button->RemoveOnClickListener();
    _subscriptions.Clear();
}

void StoreMenuProductPackFreeBoxUI::RefreshState() {
    const auto& data = Data();
    if (!data) return;
    // The box manager renews the period in its own record: the card follows it.
    if (const auto* boxes = App::AppManagerContainer::Find<App::AppManagerSlot::Box>())
        data->ProductData = boxes->FreeBoxData();
    // An end 90 seconds ahead gives 90 and the countdown; an end exactly now gives 0 and, like a
    // past one, the button.
    const double remaining = data->ProductData.EndDate.SecondsSince(Platform::DateTime::UtcNow());
    const bool counting = remaining > 0.0;
    if (counting) RefreshRemainingTime(remaining);
    if (auto* time = _goTimeContainer.Get()) time->SetActive(counting);
    if (auto* button = _goButtonContainer.Get()) button->SetActive(!counting);
    // While the card stays ready, each tick comes through here and calls Play again.
    if (!counting) PlayAnimationJumping();
}

void StoreMenuProductPackFreeBoxUI::RefreshRemainingTime(double remainingSeconds) {
    auto* time = _txtRemainingTime.Get();
    if (time == nullptr || !time->Data()) return;
    time->Data()->Text = RemainingTimeText(remainingSeconds);
    time->Refresh();
}

void StoreMenuProductPackFreeBoxUI::PlayAnimationJumping() {
    if (auto* animator = _animator.Get()) animator->Play(JUMPING_ANIMATION);
}

void StoreMenuProductPackFreeBoxUI::OnBtnOpenNowClicked() {
    App::Feedback::PlayButtonFeedback(OWNER, "OnBtnOpenNowClicked");
    // The indicator goes on before the request, so an answer arriving during the call could still
    // take it down. Without a box manager no answer will come, so it is removed at once.
    SetWaiting(true);
    if (auto* boxes = App::Need<App::AppManagerSlot::Box>(OWNER, "OnBtnOpenNowClicked"))
        boxes->RefreshFreeBoxTimer();
    else
        SetWaiting(false);
}

void StoreMenuProductPackFreeBoxUI::SetWaiting(bool on) {
    if (auto* waiting = _goWaitingResponse.Get()) waiting->SetActive(on);
}

}  // namespace Tessaly::Swishvale::Store
