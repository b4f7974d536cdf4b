/*
 * Flies one coin or gem image along a curved path and reports its landing. InitPath has to run
 * before PlayCoinPathAnimation, which shows the item, plays the flip clip and starts a tween over
 * the stored points. Two timers then run side by side: the tween's end asks the currency manager
 * for the bar's flip, and the clip's end hides the item. The animation events are subscribed to
 * while the item is shown and dropped when it hides.
 */
#include "ui/views/CurrencyAnimationItemUI.h"

#include "app/AppManagerContainer.h"
#include "framework/core/KMissing.h"
#include "lobby/application/CurrencyManager.h"
#include "platform/core/Log.h"
#include "platform/random/Random.h"
#include "platform/scene/SceneObject.h"
#include "platform/scene/Transform.h"
#include "platform/tween/Tweens.h"
#include "ui/views/AnimViewController.h"

namespace Tessaly::UI::Views {
namespace {

// How far the bend point is pushed from the sum of the two ends: any way sideways, and
// only downwards, so the stream always sags.
constexpr float BEND_X_MIN = -3.0f;
constexpr float BEND_X_MAX = 3.0f;
constexpr float BEND_Y_MIN = -3.0f;
constexpr float BEND_Y_MAX = 0.0f;

// The landed item asks its bar to flip; the currency manager passes the request on.
void RequestBarFlipAnimation(AnimationCurrencyType type) {
    const bool coin = type == AnimationCurrencyType::Coin;
    auto* currency = Swishvale::App::AppManagerContainer::Find<Swishvale::App::AppManagerSlot::Currency>();
    // Without a currency manager the request is reported as missing, under the name of the call
    // that would have been made, and the flight itself is unaffected.
    if (currency == nullptr)
        Core::Missing("CurrencyAnimationItemUI", "RequestBarFlipAnimation",
                      coin ? "CurrencyManager (OnRequestCoinBarFlipAnimation)"
                           : "CurrencyManager (OnRequestGemBarFlipAnimation)");
    else if (coin)
        currency->OnRequestCoinBarFlipAnimation();
    else
        currency->OnRequestGemBarFlipAnimation();
}

}  // namespace

void CurrencyAnimationItemUI::SetSceneReferences(
    Platform::AnimationPlayer* animator, Platform::SceneObject* goImage,
    AnimViewController* animViewController, Platform::SceneObject* pathParent,
    Platform::SceneObject* startPos, Platform::SceneObject* curvePos, Platform::SceneObject* endPos) {
    // All of these are kept as weak references: the item owns none of them, and each use below
    // checks for null first.
    _animator = animator;
    _goImage = goImage;
    _animViewController = animViewController;
    _pathParent = pathParent;
    _startPos = startPos;
    _curvePos = curvePos;
    _endPos = endPos;
}

void CurrencyAnimationItemUI::InitPath(const Platform::Transform& start, const Platform::Transform& end) {
    Platform::SceneObject* pathParent = _pathParent.Get();
    Platform::SceneObject* startPos = _startPos.Get();
    Platform::SceneObject* endPos = _endPos.Get();
    Platform::SceneObject* curvePos = _curvePos.Get();
    if (pathParent == nullptr || startPos == nullptr || endPos == nullptr || curvePos == nullptr) {
        Platform::Log::Error("[CurrencyAnimationItemUI] - InitPath: the path objects are not set ({0})",
                             Object().Name());
        // Emptied so that a reused item does not keep the points of its previous flight.
        _pathArray.clear();
        return;
    }
    // Sized by the number of children, which is three with the item's own template.
    _pathArray.assign(pathParent->ChildCount(), Platform::Vec3{});

    const Platform::Vec3 from = start.Position();
    const Platform::Vec3 to = end.Position();
    startPos->GetTransform().SetPosition(from);
    endPos->GetTransform().SetPosition(to);
    // The bend point stands at the sum of the two ends, not between them: that is where the
    // stream's arc was tuned.
    Platform::Random& random = Platform::Random::Shared();
    const float xOffset = random.Range(BEND_X_MIN, BEND_X_MAX);
    const float yOffset = random.Range(BEND_Y_MIN, BEND_Y_MAX);
    // For ends at (-2, 1) and (4, 3) the sum is (2, 4), so the bend lands with x between -1 and 5
    // and y between 1 and 4, while the midpoint would be (1, 2). The depth is always 0, whatever
    // the ends have.
    curvePos->GetTransform().SetPosition({from.x + to.x + xOffset, from.y + to.y + yOffset, 0.0f});

    // The image is not a child of the path parent, so moving it leaves the path's points where
    // they are.
    if (Platform::SceneObject* image = _goImage.Get(); image != nullptr && pathParent->ChildCount() > 0)
        image->GetTransform().SetPosition(pathParent->Child(0)->GetTransform().Position());
    // Read last, once the start, bend and end have all been placed; an earlier read would store
    // positions from the previous flight.
    for (std::size_t i = 0; i < pathParent->ChildCount(); ++i)
        _pathArray[i] = pathParent->Child(i)->GetTransform().Position();
}

void CurrencyAnimationItemUI::PlayCoinPathAnimation(AnimationCurrencyType type) {
    // Showing comes before the clip so that OnShow has subscribed by the time the clip's event at
    // 0 is raised. If that event were missed, a new item's image would stay hidden.
    Show();
    PlayCurrencyFlipAnimation(type);

    Platform::SceneObject* image = _goImage.Get();
    // The flip clip is already playing at this point, so its end can still hide the item and send
    // it back to the pool; the bar's flip is not requested.
    if (image == nullptr) {
        Platform::Log::Error("[CurrencyAnimationItemUI] - PlayCoinPathAnimation: no image to move ({0})",
                             Object().Name());
        return;
    }
    // The move takes 1 s and the clip 1.2 s, so the bar is asked to flip about 0.2 s before the
    // item hides.
    Platform::TweenPtr move = Platform::Tweens::MovePath(image, _pathArray, PATH_DURATION,
                                                         Platform::PathType::CatmullRom, PATH_RESOLUTION);
    move->SetEase(Platform::Ease::Linear);
    // Captures the type by value and not the item, so the request does not depend on the item
    // still being there.
    move->OnComplete([type] { RequestBarFlipAnimation(type); });
}

void CurrencyAnimationItemUI::PlayCurrencyFlipAnimation(AnimationCurrencyType type) {
    Platform::AnimationPlayer* animator = _animator.Get();
    if (animator == nullptr) {
        Platform::Log::Error(
            "[CurrencyAnimationItemUI] - PlayCurrencyFlipAnimation: no animation player ({0})",
            Object().Name());
        return;
    }
    // The ids are computed from the same name constants under which the template adds its states,
    // so a renamed constant stays in step on both sides.
    switch (type) {
        case AnimationCurrencyType::Coin:
            animator->Play(_coinsMovementAnimation, 0.0f);
            break;
        case AnimationCurrencyType::Gem:
            animator->Play(_gemsMovementAnimation, 0.0f);
            break;
    }
}

void CurrencyAnimationItemUI::OnShow() {
    // Added at each show and cleared at each hide. Without that pairing a pooled item would gather
    // another set of handlers with every flight.
    if (AnimViewController* controller = _animViewController.Get()) {
        _subscriptions.Add(controller->AnimationStartedEvent, this,
                           &CurrencyAnimationItemUI::OnAnimationStarted);
        _subscriptions.Add(controller->AnimationFinishedEvent, this,
                           &CurrencyAnimationItemUI::OnAnimationFinished);
    }
}

void CurrencyAnimationItemUI::OnHide() {
    _subscriptions.Clear();
}

void CurrencyAnimationItemUI::OnAnimationStarted(Core::KEventSender, const Core::KEventArgs&) {
    if (Platform::SceneObject* image = _goImage.Get()) image->SetActive(true);
}

void CurrencyAnimationItemUI::OnAnimationFinished(Core::KEventSender, const Core::KEventArgs&) {
    // Hiding ends the flight: OnHide drops the subscriptions, and the pool, which listens for the
    // hide event, takes the item back.
    Hide();
}

}  // namespace Tessaly::UI::Views
