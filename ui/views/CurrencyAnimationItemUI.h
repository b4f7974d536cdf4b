#pragma once

#include <vector>

#include "framework/core/KBehaviour.h"
#include "framework/core/KEventHandler.h"
#include "platform/animation/AnimationPlayer.h"
#include "platform/core/Lifetime.h"
#include "platform/core/Subscriptions.h"
#include "platform/scene/Math.h"
#include "ui/views/AnimationCurrencyType.h"

namespace Tessaly::Platform {
class SceneObject;
class Transform;
}  // namespace Tessaly::Platform

namespace Tessaly::UI::Views {

class AnimViewController;

// One flying coin or gem. The pool hands it out inactive; the fly layer places it and sets
// its path; PlayCoinPathAnimation shows it, plays its flip clip and moves its image along
// the path in 1 s. The move's end asks for the bar's flip animation; the clip's end hides
// the item, and the pool takes it back.
//
// The path is read from the children of the path parent, in order; the template makes
// them the start, the bend point and the end.
class CurrencyAnimationItemUI : public Core::Behaviours::KBehaviour<> {
public:
    static constexpr const char* COINS_MOVEMENT_ANIMATION = "CoinsMovementAnimation";
    static constexpr const char* GEMS_MOVEMENT_ANIMATION = "GemsMovementAnimation";
    // Seconds of the move along the path.
    static constexpr float PATH_DURATION = 1.0f;
    // Samples per path segment that measure its length.
    static constexpr int PATH_RESOLUTION = 10;

    // Builds the path from `start` to `end` through a bend point drawn anew each call, and
    // puts the image at the path's start.
    void InitPath(const Platform::Transform& start, const Platform::Transform& end);
    // Shows the item, plays its flip clip and starts the move; the move's end asks the
    // currency manager for the bar's flip animation of `type`.
    void PlayCoinPathAnimation(AnimationCurrencyType type);
    // Plays the clip of `type` from its start; any other value plays nothing.
    void PlayCurrencyFlipAnimation(AnimationCurrencyType type);

    // The path's points, one per child of the path parent (what the move follows).
    const std::vector<Platform::Vec3>& PathArray() const { return _pathArray; }

    // --- scene references, set by the item's template ---
    void SetSceneReferences(Platform::AnimationPlayer* animator, Platform::SceneObject* goImage,
                            AnimViewController* animViewController, Platform::SceneObject* pathParent,
                            Platform::SceneObject* startPos, Platform::SceneObject* curvePos,
                            Platform::SceneObject* endPos);
    Platform::SceneObject* GoImage() const { return _goImage.Get(); }
    Platform::SceneObject* CurvePos() const { return _curvePos.Get(); }

protected:
    void OnSetData(const Core::Behaviours::KObject&) override {}
    // Subscribes to the animation events.
    void OnShow() override;
    void OnRefresh() override {}
    // Unsubscribes from them.
    void OnHide() override;

private:
    // The flip clip's start shows the image; its end hides the item.
    void OnAnimationStarted(Core::KEventSender sender, const Core::KEventArgs& args);
    void OnAnimationFinished(Core::KEventSender sender, const Core::KEventArgs& args);

    static constexpr int _coinsMovementAnimation = Platform::AnimationPlayer::IdOf(COINS_MOVEMENT_ANIMATION);
    static constexpr int _gemsMovementAnimation = Platform::AnimationPlayer::IdOf(GEMS_MOVEMENT_ANIMATION);

    Platform::Weak<Platform::AnimationPlayer> _animator;
    Platform::Weak<Platform::SceneObject> _goImage;
    Platform::Weak<AnimViewController> _animViewController;
    Platform::Weak<Platform::SceneObject> _pathParent;
    Platform::Weak<Platform::SceneObject> _startPos;
    Platform::Weak<Platform::SceneObject> _endPos;
    Platform::Weak<Platform::SceneObject> _curvePos;
    std::vector<Platform::Vec3> _pathArray;
    Platform::Subscriptions _subscriptions;
};

}  // namespace Tessaly::UI::Views
