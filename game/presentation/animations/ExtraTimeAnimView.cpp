/*
 * Plays the extra-time banner as one prebuilt tween sequence that is restarted for each extra
 * time. The game state's event leads to PlayExtraTimeDisappearAnim, which shows the banner, resets
 * its scale and sorting order and restarts the sequence; the sequence's end hides the banner and
 * raises the completion event. Scene references have to be set before Init, since the sequence is
 * built from them. DeInit only drops the subscription, while the sequence lives until OnDestroy.
 */
#include "game/presentation/animations/ExtraTimeAnimView.h"

#include "app/Need.h"
#include "framework/core/KEventArgs.h"
#include "framework/core/KMissing.h"
#include "game/application/managers/GameStateManager.h"
#include "game/presentation/gameplay/GameplayLookups.h"
#include "platform/animation/SpriteRenderer.h"
#include "platform/scene/SceneObject.h"
#include "platform/tween/Tweens.h"

namespace Tessaly::Swishvale::Game {
namespace {

constexpr const char* OWNER = "ExtraTimeAnimView";

// Every step of the banner moves at an even pace.
Platform::TweenPtr Linear(Platform::TweenPtr tween) {
    // Changes the given tween and returns the same one, so the call can be wrapped around a tween
    // inside Insert.
    tween->SetEase(Platform::Ease::Linear);
    return tween;
}

}  // namespace

void ExtraTimeAnimView::SetSceneReferences(Platform::SpriteRenderer* imgExtraTime,
                                           Platform::Transform* extraTimeDisappearPoint) {
    _imgExtraTime = imgExtraTime;
    _extraTimeDisappearPoint = extraTimeDisappearPoint
                                   ? Platform::Weak<Platform::SceneObject>(&extraTimeDisappearPoint->Owner())
                                   : Platform::Weak<Platform::SceneObject>();
}

void ExtraTimeAnimView::Init() {
    InitAnimation();
    AddEvents();
}

void ExtraTimeAnimView::InitAnimation() {
    // Once built, the sequence keeps its banner and its target height; setting other scene
    // references later does not rebuild it.
    if (_extraTimeAnimationSequence) return;
    Platform::SpriteRenderer* image = _imgExtraTime.Get();
    if (image == nullptr) return Core::Missing(OWNER, "InitAnimation", "ImgExtraTime");
    using Platform::Tweens;
    Platform::SceneObject* banner = &image->Object();
    // The banner's way out is where the disappear point stands now, when the sequence is made.
    const Platform::SceneObject* point = _extraTimeDisappearPoint.Get();
    // Without a disappear point the target is the banner's own height, so it shrinks where it
    // stands.
    const float disappearY = (point != nullptr ? point : banner)->GetTransform().Position().y;

    Platform::Weak<ExtraTimeAnimView> self(this);
    Platform::SequencePtr sequence = Tweens::NewSequence();
    sequence->SetTarget(Platform::WeakAny(this));
    // The three slam steps overlap: they run from 0 to 0.10 s, 0.03 to 0.16 s and 0.06 to 0.22 s,
    // which gives the wobble between 110 and 90. The settling to 120 then runs from 0.30 to 0.60
    // s.
    sequence->Insert(0.00f, Linear(Tweens::Scale(banner, 110.0f, 0.10f)));
    sequence->Insert(0.03f, Linear(Tweens::Scale(banner, 90.0f, 0.13f)));
    sequence->Insert(0.06f, Linear(Tweens::Scale(banner, 110.0f, 0.16f)));
    Platform::TweenPtr settle = Linear(Tweens::Scale(banner, 120.0f, 0.30f));
    // At 0.60 s the banner drops from order 10 to 2. The weak reference makes the callback do
    // nothing if the view is already gone.
    settle->OnComplete([self] {
        if (ExtraTimeAnimView* live = self.Get()) live->SetSortingOrder(SETTLED_SORTING_ORDER);
    });
    sequence->Insert(0.30f, settle);
    // The move lasts from 1.5 to 1.8 s and sets the sequence's length; the shrink beside it is
    // done at 1.75 s, so the banner is at scale 0 before it is hidden.
    sequence->Insert(DISAPPEAR_TIME, Linear(Tweens::MoveY(banner, disappearY, 0.30f)));
    sequence->Insert(DISAPPEAR_TIME, Linear(Tweens::Scale(banner, 0.0f, 0.25f)));
    sequence->OnComplete([self] {
        if (ExtraTimeAnimView* live = self.Get()) live->OnSequenceCompleted();
    });
    // A finished sequence has to survive for the next Restart, and the rewind leaves it at its
    // start.
    sequence->SetAutoKill(false);
    sequence->Rewind();
    _extraTimeAnimationSequence = sequence;
}

void ExtraTimeAnimView::AddEvents() {
    // Clearing first keeps a repeated Init from subscribing twice and playing the banner twice per
    // event.
    RemoveEvents();
    GameStateManager* state = App::Need<MatchManagerSlot::State>(OWNER, "AddEvents");
    if (state == nullptr) return;
    _subscriptions.Add(state->OnExtraTimeGaveEvent, this, &ExtraTimeAnimView::OnExtraTimeGave);
}

void ExtraTimeAnimView::RemoveEvents() {
    _subscriptions.Clear();
}

void ExtraTimeAnimView::OnExtraTimeGave(Core::KEventSender, const ExtraTimeGaveEventArgs&) {
    PlayExtraTimeDisappearAnim();
}

void ExtraTimeAnimView::PlayExtraTimeDisappearAnim() {
    Platform::SpriteRenderer* image = _imgExtraTime.Get();
    if (image == nullptr) return Core::Missing(OWNER, "PlayExtraTimeDisappearAnim", "ImgExtraTime");
    // Does nothing when Init already built the sequence; otherwise builds it now, before the scale
    // is changed below.
    InitAnimation();
    Platform::SceneObject& banner = image->Object();
    banner.SetActive(true);
    // Rewinding puts back what the steps read on their first play (this same 500 and the
    // banner's place), so every extra time starts alike.
    banner.GetTransform().SetLocalScale({START_SCALE, START_SCALE, START_SCALE});
    SetSortingOrder(FRONT_SORTING_ORDER);
    if (_extraTimeAnimationSequence) _extraTimeAnimationSequence->Restart();
}

void ExtraTimeAnimView::OnSequenceCompleted() {
    // Hidden before the event goes out, so listeners already find the banner gone.
    if (Platform::SpriteRenderer* image = _imgExtraTime.Get()) image->Object().SetActive(false);
    if (ExtraTimeAnimCompletedEvent.Count() > 0)
        ExtraTimeAnimCompletedEvent.Raise(this, Core::KEventArgs::Empty());
}

void ExtraTimeAnimView::SetSortingOrder(int order) {
    if (Platform::SpriteRenderer* image = _imgExtraTime.Get()) image->SetSortingOrder(order);
}

void ExtraTimeAnimView::OnDestroy() {
    RemoveEvents();
    // With auto-kill off the sequence does not end its own life, so it is killed here before the
    // reference is dropped.
    if (_extraTimeAnimationSequence) _extraTimeAnimationSequence->Kill();
    _extraTimeAnimationSequence.reset();
}

}  // namespace Tessaly::Swishvale::Game
