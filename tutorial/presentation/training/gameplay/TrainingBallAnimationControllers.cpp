/*
 * Plays the timed visuals around one training ball: a ring followed by a pin at the spawn point, a
 * fade-out whose end runs a callback, and a hint shown while the ball waits to be shot. The
 * classes reach the ball through the weak reference set by InjectController, so injection has to
 * come before the ring, the fade set-up or the hint reads it. The ring and the hint take their
 * place from the ball's BallSpawnPosition, which must be filled in by then. Scene objects are held
 * weakly too and looked up again at each use, so one that is gone is skipped.
 */
#include "tutorial/presentation/training/gameplay/TrainingBallAnimationControllers.h"

#include <utility>

#include "app/Config.h"
#include "game/presentation/animations/BallIndicatorAnimView.h"
#include "platform/animation/SpriteRenderer.h"
#include "platform/scene/SceneObject.h"
#include "platform/scene/Transform.h"
#include "platform/tween/Tweens.h"
#include "tutorial/presentation/scene/gameplay/TutorialFieldLookups.h"
#include "tutorial/presentation/training/gameplay/TrainingBallController.h"
#include "tutorial/presentation/training/gameplay/TrainingFieldLookups.h"
#include "ui/assets/SpriteResourceProvider.h"

namespace Tessaly::Swishvale::Tutorial {

void TrainingBallAnimationController::InjectController(TrainingBallController* ball) {
    _ballController = ball;
}

// --- the spawn ring and the pin ---

void TrainingBallSpawnAnimationController::SetSceneReferences(Platform::SceneObject* pin,
                                                              Game::BallIndicatorAnimView* indicator) {
    _pin = pin;
    _ballIndicatorAnimView = indicator;
}

void TrainingBallSpawnAnimationController::SetPinActive(bool active) {
    if (Platform::SceneObject* pin = _pin.Get()) pin->SetActive(active);
}

// Hides and moves the pin first, so it is already in place when the ring ends. Without an
// indicator the method stops there and the pin stays hidden, since the ring's finish is what shows
// it.
void TrainingBallSpawnAnimationController::OnPlay() {
    TrainingBallController* ball = Ball();
    const Platform::Vec3 at = ball != nullptr ? ball->BallSpawnPosition : Platform::Vec3{};
    if (Platform::SceneObject* pin = _pin.Get()) {
        pin->SetActive(false);
        pin->GetTransform().SetPosition(at);
    }
    Game::BallIndicatorAnimView* indicator = _ballIndicatorAnimView.Get();
    if (indicator == nullptr) return;
    // Replaying before the ring has finished would otherwise leave two handlers on the same event.
    _subscriptions.Clear();
    _subscriptions.Add(indicator->AnimationFinishedEvent, this,
                       &TrainingBallSpawnAnimationController::OnBallIndicatorAnimationFinished);
    indicator->Object().GetTransform().SetPosition(at);
    indicator->Play(App::Config::BALL_PREPARING_DURATION);
}

void TrainingBallSpawnAnimationController::OnBallIndicatorAnimationFinished(Core::KEventSender,
                                                                            const Core::KEventArgs&) {
    // One finish per play: a later finish of the same indicator does not bring the pin back unless
    // OnPlay has subscribed again.
    _subscriptions.Clear();
    if (Game::BallIndicatorAnimView* indicator = _ballIndicatorAnimView.Get())
        indicator->Object().SetActive(false);
    SetPinActive(true);
}

// --- the fade-out ---

void TrainingBallFadeOutAnimationController::Init(std::function<void()> onDestroy) {
    // Auto-kill is off for these sequences, so the one from an earlier Init has to be killed by
    // hand before it is replaced.
    if (_fadeOutSequence) _fadeOutSequence->Kill();
    _hasPlayed = false;
    _fadeOutSequence = Platform::Tweens::NewSequence();
    TrainingBallController* ball = Ball();
    if (ball != nullptr) {
        for (Platform::SpriteRenderer* renderer :
             ball->Object().GetAllInChildren<Platform::SpriteRenderer>(false)) {
            // The tween's closures hold the renderer weakly because the sequence is kept and may
            // run after a sprite is gone.
            Platform::Weak<Platform::SpriteRenderer> weak(renderer);
            // Every fade is inserted at 0, so the sprites fade side by side and not one after
            // another.
            _fadeOutSequence->Insert(0.0f, Platform::Tweens::Alpha(
                                               Platform::WeakAny(renderer),
                                               [weak] { return weak ? weak->GetColor() : Platform::Color{}; },
                                               [weak](Platform::Color color) {
                                                   if (Platform::SpriteRenderer* live = weak.Get())
                                                       live->SetColor(color);
                                               },
                                               0.0f, DURATION));
        }
    }
    // Sits at the end of the fades. With the delay counted in, it runs 1 + 1 = 2 s after OnPlay.
    _fadeOutSequence->InsertCallback(DURATION, [onDestroy = std::move(onDestroy)] {
        if (onDestroy) onDestroy();
    });
    _fadeOutSequence->SetDelay(DELAY);
    // Kept after its end and rewound by the ball's end; it goes with the ball.
    _fadeOutSequence->SetAutoKill(false);
    _fadeOutSequence->SetTarget(Platform::WeakAny(this));
    // Leaves the new sequence paused at its start, so nothing fades until OnPlay restarts it.
    _fadeOutSequence->Rewind();
}

bool TrainingBallFadeOutAnimationController::IsPlaying() const {
    return _fadeOutSequence && _fadeOutSequence->IsPlaying();
}

void TrainingBallFadeOutAnimationController::OnPlay() {
    // Stays true after OnStop and is cleared by Init, which is how AllowDestroyBall knows that
    // this life of the ball has had its fade.
    _hasPlayed = true;
    if (_fadeOutSequence) _fadeOutSequence->Restart(true);
}

// The ball's Destroy calls this, also when Destroy itself was started by this sequence's callback.
void TrainingBallFadeOutAnimationController::OnStop() {
    // Back to the start, colours restored and paused: its callback cannot fire any more.
    if (_fadeOutSequence && _fadeOutSequence->IsActive()) _fadeOutSequence->Rewind();
}

void TrainingBallFadeOutAnimationController::OnDestroy() {
    if (_fadeOutSequence) _fadeOutSequence->Kill();
    _fadeOutSequence.reset();
}

// --- the shake hint ---

void TrainingBallShakeAnimationController::SetSceneReferences(Platform::SceneObject* goContent,
                                                              Platform::SpriteRenderer* srBall) {
    _goContent = goContent;
    _srBall = srBall;
}

void TrainingBallShakeAnimationController::Init() {
    if (Platform::SpriteRenderer* image = _srBall.Get()) {
        if (auto sprite = Infrastructure::Services::SpriteResourceProvider::GetCharacterBall(
                TrainingFieldLookups::EquippedCharacterName()))
            image->SetSprite(sprite->name);
        image->SetFlipX(TutorialFieldLookups::PlayerHoopSide() == Common::HoopSide::Left);
    }
    if (Platform::SceneObject* content = _goContent.Get()) content->SetActive(false);
}

// Uses the stored spawn point, not the ball's present position, which the slingshot may have
// pulled away.
void TrainingBallShakeAnimationController::OnPlay() {
    Platform::SceneObject* content = _goContent.Get();
    TrainingBallController* ball = Ball();
    if (content == nullptr || ball == nullptr) return;
    content->GetTransform().SetPosition(ball->BallSpawnPosition);
    content->SetActive(true);
}

// The hint fits a ball that is ready and not yet launched. Play does not check this itself, so a
// caller has to ask AllowPlay first.
bool TrainingBallShakeAnimationController::OnAllowPlay() const {
    const TrainingBallController* ball = Ball();
    return ball != nullptr && ball->State == Game::BallState::Shooting;
}

void TrainingBallShakeAnimationController::OnStop() {
    if (Platform::SceneObject* content = _goContent.Get()) content->SetActive(false);
}

}  // namespace Tessaly::Swishvale::Tutorial
