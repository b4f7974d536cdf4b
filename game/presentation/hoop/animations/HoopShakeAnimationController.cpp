/*
 * Turns the ball's vertical speed into an angle and swings the rim container through a sequence of
 * shrinking turns. The speed must be set before each play, because OnPlay scales and limits the
 * stored value in place. Swings may overlap; the object keeps only the latest, and that one alone
 * clears the playing mark when it completes.
 */
#include "game/presentation/hoop/animations/HoopShakeAnimationController.h"

#include <cmath>

#include "app/Config.h"
#include "app/Feedback.h"
#include "game/presentation/hoop/HoopController.h"
#include "platform/scene/SceneObject.h"
#include "platform/scene/Transform.h"
#include "platform/tween/Tweens.h"

namespace Tessaly::Swishvale::Game {
namespace {

constexpr const char* OWNER = "HoopShakeAnimationController";

}  // namespace

void HoopShakeAnimationController::OnPlay() {
    using App::Config;
    using Platform::Tweens;
    // After this the field holds an angle in degrees, and YVelocity returns that. Playing again
    // without a new speed would multiply it a second time.
    _yVelocity *= Config::HOOP_ROTATION_VELOCITY_MULTIPLIER;
    // The comparison is strict: an angle of exactly the maximum stays as it is and makes no sound.
    if (std::fabs(_yVelocity) > Config::HOOP_MAX_ROTATION) {
        // Only a hard hit is heard, and only on the player's own hoop.
        if (IsPlayerHoop()) App::Feedback::PlayClip(OWNER, HOOP_COLLISION_CLIP);
        _yVelocity = _yVelocity > 0.0f ? Config::HOOP_MAX_ROTATION : -Config::HOOP_MAX_ROTATION;
    }
    const float side = HoopSide() == Common::HoopSide::Right ? 1.0f : -1.0f;
    const float a = side * _yVelocity;

    HoopController* hoop = GetHoopController();
    Platform::Transform* rim = hoop != nullptr ? hoop->RimContainer() : nullptr;
    if (rim == nullptr) return;
    Platform::SceneObject* rimObject = &rim->Owner();
    // Shortest mode: the small angles here never make the rim spin round.
    auto step = [rimObject](float degrees, float duration) {
        return Tweens::RotateLocal(rimObject, degrees, duration, Platform::RotateMode::Shortest);
    };
    // With a = 9 the rim turns to 9, -9, 6, -6, 3 and 0 degrees, over two steps of 0.1 s and four
    // of 0.05 s, 0.4 s in all.
    Platform::SequencePtr sequence = Tweens::NewSequence();
    sequence->SetTarget(Platform::WeakAny(this));
    sequence->Append(step(a, SWING_DURATION));
    sequence->Append(step(-a, SWING_DURATION));
    sequence->Append(step(2.0f * a / 3.0f, SETTLE_DURATION));
    sequence->Append(step(-2.0f * a / 3.0f, SETTLE_DURATION));
    sequence->Append(step(a / 3.0f, SETTLE_DURATION));
    Platform::TweenPtr last = step(0.0f, SETTLE_DURATION);
    last->SetEase(Platform::Ease::OutElastic);
    sequence->Append(last);
    // The mark clears when the latest swing has settled.
    Platform::Weak<HoopShakeAnimationController> self(this);
    // A plain pointer, used for comparison only: a shared one would make the sequence own itself
    // through its own callback.
    const Platform::Sequence* raw = sequence.get();
    sequence->OnComplete([self, raw] {
        HoopShakeAnimationController* live = self.Get();
        // With hits at 0 s and 0.3 s, the first swing ends at 0.4 s and returns here, since the
        // field already holds the second, which clears the mark at 0.7 s.
        if (live == nullptr || live->_sequence.get() != raw) return;
        live->_sequence.reset();
        live->SetIsPlaying(false);
    });
    _sequence = sequence;
}

}  // namespace Tessaly::Swishvale::Game
