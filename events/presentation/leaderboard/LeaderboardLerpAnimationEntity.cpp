/*
 * Plays the match end's row animations: the counting stat with its bounce and shine, and the row's
 * pop out of the table and back in. The view does the drawing and tweening on the parts that match
 * its model's leaderboard kind; the controller forwards calls to it and passes its events on with
 * itself as the sender. Pop-out puts the row on a canvas of its own, and the end of pop-in removes
 * that canvas, shows the lights for a while and then reports that everything is done. Clip ends
 * arrive through hooks on the animator, and delayed callbacks reach the view through weak
 * references.
 */
#include "events/presentation/leaderboard/LeaderboardLerpAnimationEntity.h"

#include <cmath>
#include <utility>

#include "framework/core/KExtensions.h"
#include "platform/animation/AnimationPlayer.h"
#include "platform/device/Device.h"
#include "platform/scene/SceneObject.h"
#include "platform/tween/Tweens.h"
#include "platform/widgets/Canvas.h"
#include "platform/widgets/Image.h"
#include "platform/widgets/RectTransform.h"
#include "ui/controls/BorderedTextUIComponent.h"
#include "ui/controls/ScreenBuilder.h"
#include "ui/controls/Visibility.h"

namespace Tessaly::Swishvale::Events {
namespace {

using Platform::Tweens;
using Platform::Vec3;
using Tessaly::Extensions::KExtensions;

constexpr int KINGS_CUP_SLOT = 2;
// The bounce has three such steps, so it lasts 0.3 seconds.
constexpr float BOUNCE_STEP_SECONDS = 0.1f;

}  // namespace

void LeaderboardLerpAnimationEntityView::SetSceneReferences(
    const LeaderboardLerpAnimationEntityReferences& r) {
    _references = r;
    Platform::AnimationPlayer* animator = r.Animator.Get();
    // Without an animator the references are still stored, but no clip end is reported through the
    // hooks below.
    if (animator == nullptr) return;
    // The clips' end hooks, while this row lives.
    const Platform::Weak<LeaderboardLerpAnimationEntityView> self(this);
    animator->AddHook(this, POP_OUT_COMPLETED_HOOK, [self] {
        if (auto* view = self.Get()) view->OnPopOutAnimationCompleted();
    });
    animator->AddHook(this, POP_IN_COMPLETED_HOOK, [self] {
        if (auto* view = self.Get()) view->OnPopInAnimationCompleted();
    });
}

// Turns the model's kind into an index for the four-element part arrays. A row without a model, or
// with a kind outside 0 to 3, falls back to the kings cup: 3 stays 3, while 4 and -1 both become
// 2. The getters below rely on this range and do not check it again.
int LeaderboardLerpAnimationEntityView::KindSlot() const {
    const int kind = _model ? static_cast<int>(_model->LeaderboardType) : KINGS_CUP_SLOT;
    return kind >= 0 && kind < 4 ? kind : KINGS_CUP_SLOT;
}

void LeaderboardLerpAnimationEntityView::Init() {
    if (!_model) return;
    LeaderboardEntityDrawing::Init(_references.Row, *_model, false);
    // Clears the effects of the four kinds, not just the current one, so a row given a model of
    // another kind keeps no glow or mask from its earlier use.
    for (int k = 0; k < 4; ++k) {
        UI::Controls::SetShown(_references.GoStatMask[k].Get(), false);
        if (Platform::Image* glow = _references.ImgStatGlow[k].Get()) glow->Object().SetActive(false);
    }
    UI::Controls::SetShown(_references.GoVFXLightsContainer.Get(), false);
}

// Updates the placement alone. A full Init here would also switch off the glow, mask and lights of
// an animation still running.
void LeaderboardLerpAnimationEntityView::OnRefresh() {
    if (_model) LeaderboardEntityDrawing::InitPlacement(_references.Row, *_model);
}

Components::UI::BorderedTextUIComponent* LeaderboardLerpAnimationEntityView::GetTxtStat() const {
    const LeaderboardEntityReferences& r = _references.Row;
    switch (KindSlot()) {
        case 0:
            return r.TxtCrownAmount.Get();
        case 1:
            return r.TxtRingAmount.Get();
        case 3:
            return r.TxtGOATBallAmount.Get();
        default:
            // Slot 2 and the fallback share this case.
            return r.TxtKingsCupAmount.Get();
    }
}
Platform::Image* LeaderboardLerpAnimationEntityView::GetImgStat() const {
    return _references.Row.ImgStat[KindSlot()].Get();
}
Platform::Image* LeaderboardLerpAnimationEntityView::GetImgStatGlow() const {
    return _references.ImgStatGlow[KindSlot()].Get();
}
Platform::SceneObject* LeaderboardLerpAnimationEntityView::GetGOStatMask() const {
    return _references.GoStatMask[KindSlot()].Get();
}
Platform::SceneObject* LeaderboardLerpAnimationEntityView::GetRTStatShine() const {
    return _references.RtStatShine[KindSlot()].Get();
}

float LeaderboardLerpAnimationEntityView::GetHeight() const {
    return Platform::RectTransform::Of(Object()).Size().y;
}

// Lights the glow and squashes the icon. The glow stays lit when the bounce ends;
// PlayStatShineAnimation is what fades it out and switches it off. A row without an icon still
// gets its glow.
void LeaderboardLerpAnimationEntityView::PlayStatBounceAnimation() {
    if (Platform::Image* glow = GetImgStatGlow()) {
        KExtensions::SetAlpha(*glow, 1.0f);
        glow->Object().SetActive(true);
    }
    Platform::Image* stat = GetImgStat();
    if (stat == nullptr) return;
    Platform::SceneObject* icon = &stat->Object();
    // Builds one step as a scale tween on the icon. The z scale of 0 does not show on a flat
    // image.
    auto step = [icon](Vec3 scale, Platform::Ease ease) {
        Platform::TweenPtr tween = Tweens::Scale(icon, scale, BOUNCE_STEP_SECONDS);
        tween->SetEase(ease);
        return tween;
    };
    Platform::SequencePtr bounce = Tweens::NewSequence();
    // Wide and low, then narrow and tall, then back to 1 by 1, one after another. The last step
    // has to end at the normal size, or the icon would stay distorted.
    bounce->Append(step({1.05f, 0.9f, 0.0f}, Platform::Ease::OutBack))
        .Append(step({0.95f, 1.1f, 0.0f}, Platform::Ease::OutExpo))
        .Append(step({1.0f, 1.0f, 0.0f}, Platform::Ease::InOutElastic));
}

// Counts from the amount in the model to the new one, say from 120 up to 150, and writes each
// value into the text. The model itself is not changed, so it must still hold the old amount when
// this is called; with the new one already in it there is nothing to count.
void LeaderboardLerpAnimationEntityView::PlayStatTextAnimation(int playerNewStatAmount) {
    if (!_model) return;
    const Platform::Weak<LeaderboardLerpAnimationEntityView> self(this);
    Tweens::FromTo<int>(Platform::WeakAny(this), _model->StatAmount, playerNewStatAmount, COUNT_SECONDS,
                        [self](int value) {
                            if (auto* view = self.Get())
                                if (auto* text = view->GetTxtStat())
                                    text->SetText(Platform::Device::FormatWhole(value));
                        });
}

void LeaderboardLerpAnimationEntityView::PlayStatShineAnimation(std::function<void()> onComplete) {
    // The bounce also sets the glow back to full alpha, which gives the fade below its starting
    // point.
    PlayStatBounceAnimation();
    if (Platform::Image* glow = GetImgStatGlow()) {
        const Platform::Weak<Platform::Image> weakGlow(glow);
        Tweens::Alpha(
            Platform::WeakAny(glow), [glow] { return glow->GetColor(); },
            [glow](Platform::Color c) { glow->SetColor(c); }, 0.0f, SHINE_FADE_SECONDS)
            ->OnComplete([weakGlow] {
                // Switched off once faded; the next bounce turns it on again.
                if (Platform::Image* g = weakGlow.Get()) g->Object().SetActive(false);
            });
    }
    Platform::SceneObject* shine = GetRTStatShine();
    const Platform::Weak<LeaderboardLerpAnimationEntityView> self(this);
    // The shared ending of both paths below. The mask needs the row, but onComplete does not: it
    // is called even if the row is gone by then, so a caller waiting for it can go on.
    auto finish = [self, onComplete = std::move(onComplete)] {
        if (auto* view = self.Get()) UI::Controls::SetShown(view->GetGOStatMask(), false);
        if (onComplete) onComplete();
    };
    // With no shine to sweep the ending runs at once, which means onComplete is called before this
    // method returns.
    if (shine == nullptr) return finish();
    // Moved to its starting side before the mask is shown, so the shine does not flash where the
    // last sweep left it. It then travels from -SHINE_REACH to SHINE_REACH, twice that distance in
    // total.
    Platform::RectTransform::Of(*shine).SetAnchoredPosition({-SHINE_REACH, 0.0f});
    UI::Controls::SetShown(GetGOStatMask(), true);
    Tweens::MoveLocalX(shine, SHINE_REACH, SHINE_SWEEP_SECONDS)->OnComplete(std::move(finish));
}

void LeaderboardLerpAnimationEntityView::PlayPopOutAnimation() {
    // Over the table while it climbs.
    Platform::Canvas* canvas =
        UI::Controls::ScreenBuilder::Canvas(Object(), CLIMB_SORTING_LAYER, CLIMB_SORTING_ORDER);
    // Lets the canvas use the climb layer and order given above rather than those of the canvas
    // the row sits in.
    canvas->SetOverrideSorting(true);
    // Kept so that OnPopInAnimationCompleted can remove it.
    _climbCanvas = canvas;
    if (Platform::AnimationPlayer* animator = _references.Animator.Get()) animator->Play(POP_OUT_ANIMATION);
}

void LeaderboardLerpAnimationEntityView::PlayPopInAnimation() {
    if (Platform::AnimationPlayer* animator = _references.Animator.Get()) animator->Play(POP_IN_ANIMATION);
}

void LeaderboardLerpAnimationEntityView::OnPopOutAnimationCompleted() {
    KExtensions::Raise(OnPopOutAnimationCompletedEvent, this);
}

void LeaderboardLerpAnimationEntityView::OnPopInAnimationCompleted() {
    // The row is back in its place, so it returns to the table's own sorting. The reference is
    // weak, and a canvas already gone is skipped.
    if (Platform::Behaviour* canvas = _climbCanvas.Get()) Platform::Behaviour::Destroy(canvas);
    _climbCanvas = {};
    UI::Controls::SetShown(_references.GoVFXLightsContainer.Get(), true);
    const Platform::Weak<LeaderboardLerpAnimationEntityView> self(this);
    Platform::SequencePtr lights = Tweens::NewSequence();
    lights->AppendInterval(LIGHTS_SECONDS).AppendCallback([self] {
        // The lights go off before the event is raised, and the view is not touched afterwards, so
        // a listener may dispose of the row.
        if (auto* view = self.Get()) {
            UI::Controls::SetShown(view->_references.GoVFXLightsContainer.Get(), false);
            KExtensions::Raise(view->OnAllAnimationsCompletedEvent, view);
        }
    });
    // Ties the wait to the row as its target.
    lights->SetTarget(Platform::WeakAny(this));
}

// Passes two of the view's events on, so that listeners deal with the controller alone. The end of
// pop-in is not passed on by itself; it shows up as the later all-completed event, after the
// lights.
void LeaderboardLerpAnimationEntityController::OnAddEvents() {
    LeaderboardLerpAnimationEntityView* view = View();
    if (view == nullptr) return;
    _subscriptions.Add(view->OnPopOutAnimationCompletedEvent, this,
                       [this](Core::KEventSender, const Core::KEventArgs&) {
                           KExtensions::Raise(OnPopOutAnimationCompletedEvent, this);
                       });
    _subscriptions.Add(view->OnAllAnimationsCompletedEvent, this,
                       [this](Core::KEventSender, const Core::KEventArgs&) {
                           KExtensions::Raise(OnAllAnimationsCompletedEvent, this);
                       });
}

// Starts both at the same time; neither waits for the other.
void LeaderboardLerpAnimationEntityController::PlayStatBounceAndTextAnimation(int playerNewStatAmount) {
    if (LeaderboardLerpAnimationEntityView* view = View()) {
        view->PlayStatBounceAnimation();
        view->PlayStatTextAnimation(playerNewStatAmount);
    }
}

void LeaderboardLerpAnimationEntityController::PlayStatShineAnimation(std::function<void()> onComplete) {
    if (LeaderboardLerpAnimationEntityView* view = View())
        view->PlayStatShineAnimation(std::move(onComplete));
    else if (onComplete)
        onComplete();
}

void LeaderboardLerpAnimationEntityController::PlayPopOutAnimation() {
    if (LeaderboardLerpAnimationEntityView* view = View()) view->PlayPopOutAnimation();
}

void LeaderboardLerpAnimationEntityController::PlayPopInAnimation() {
    if (LeaderboardLerpAnimationEntityView* view = View()) view->PlayPopInAnimation();
}

// Gives the icon of the row's current kind, or null when the view or that icon is missing; callers
// have to check for it.
Platform::Transform* LeaderboardLerpAnimationEntityController::GetStatImgTransform() const {
    LeaderboardLerpAnimationEntityView* view = View();
    Platform::Image* stat = view != nullptr ? view->GetImgStat() : nullptr;
    return stat != nullptr ? &stat->Object().GetTransform() : nullptr;
}

float LeaderboardLerpAnimationEntityController::GetHeight() const {
    LeaderboardLerpAnimationEntityView* view = View();
    // A height of 0 stands for a missing view.
    return view != nullptr ? view->GetHeight() : 0.0f;
}

}  // namespace Tessaly::Swishvale::Events
