#pragma once

#include "framework/core/KEventHandler.h"
#include "platform/core/Lifetime.h"
#include "platform/core/Subscriptions.h"
#include "platform/scene/Behaviour.h"
#include "platform/tween/Sequence.h"

namespace Tessaly::Platform {
class SceneObject;
class SpriteRenderer;
class Transform;
}  // namespace Tessaly::Platform

namespace Tessaly::Swishvale::Game {

class GameStateManager;
struct ExtraTimeGaveEventArgs;

// The "EXTRA TIME" banner of a tied match: it slams in from far too big, wobbles, holds,
// then shrinks away toward the scoreboard's clock, where the scoreboard takes over. Its one
// sequence is built once and replayed from the start for every extra time, each time from
// scale 500 in front of everything.
class ExtraTimeAnimView : public Platform::Behaviour {
public:
    // The banner's scale as it appears, and its sorting orders while in front and settled.
    static constexpr float START_SCALE = 500.0f;
    static constexpr int FRONT_SORTING_ORDER = 10;
    static constexpr int SETTLED_SORTING_ORDER = 2;
    // Where the banner starts shrinking away, and the sequence's whole length, seconds.
    static constexpr float DISAPPEAR_TIME = 1.5f;
    static constexpr float SEQUENCE_DURATION = 1.8f;

    // Raised when the banner has gone.
    Core::KEventHandler<> ExtraTimeAnimCompletedEvent;

    // InitAnimation, then AddEvents.
    void Init();
    void DeInit() { RemoveEvents(); }
    // Builds the sequence once (later calls keep it) and leaves it waiting at its start.
    void InitAnimation();
    void AddEvents();
    void RemoveEvents();
    // Shows the banner at scale 500 in front and plays the sequence from its start.
    void PlayExtraTimeDisappearAnim();

    void OnExtraTimeGave(Core::KEventSender sender, const ExtraTimeGaveEventArgs& e);

    const Platform::SequencePtr& Sequence() const { return _extraTimeAnimationSequence; }

    // --- scene references, set by the template ---
    void SetSceneReferences(Platform::SpriteRenderer* imgExtraTime,
                            Platform::Transform* extraTimeDisappearPoint);

protected:
    void OnDestroy() override;

private:
    void OnSequenceCompleted();
    void SetSortingOrder(int order);

    Platform::Weak<Platform::SpriteRenderer> _imgExtraTime;
    Platform::Weak<Platform::SceneObject> _extraTimeDisappearPoint;
    Platform::SequencePtr _extraTimeAnimationSequence;
    Platform::Subscriptions _subscriptions;
};

}  // namespace Tessaly::Swishvale::Game
