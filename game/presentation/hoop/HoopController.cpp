#include "game/presentation/hoop/HoopController.h"

#include <algorithm>
#include <string>
#include <vector>

#include "app/AppManagerContainer.h"
#include "app/Config.h"
#include "app/ServiceContainer.h"
#include "framework/audio/HapticService.h"
#include "framework/core/KCollisionEnter2DEventDispatcher.h"
#include "framework/core/KMissing.h"
#include "game/application/GameManagerContainer.h"
#include "game/application/managers/GameManager.h"
#include "game/application/managers/GameStateEventArgs.h"
#include "game/application/managers/GameStateManager.h"
#include "game/application/modules/GameScoreModule.h"
#include "game/presentation/ball/BallController.h"
#include "game/presentation/hoop/HoopSideContainer.h"
#include "lobby/application/StatsManager.h"
#include "platform/physics/Collider.h"
#include "platform/physics/RigidBody.h"
#include "platform/scene/SceneObject.h"
#include "services/infrastructure/AudioService.h"

namespace Tessaly::Swishvale::Game {
namespace {

using App::Config;
using Components::EventDispatcher::OnCollisionEnter2DEventArgs;
using Tessaly::Services::Haptic::HapticPreset;

constexpr const char* OWNER = "HoopController";

}  // namespace

void HoopController::SetSceneReferences(const SceneReferences& references) {
    _references = references;
    _backboard = references.BackboardDispatcher;
    _insideRim = references.InsideRimDispatcher;
    _outsideRim = references.OutsideRimDispatcher;
}

bool HoopController::IsPlayerHoop() const {
    return Data() != nullptr && Data()->UserType == Common::UserType::Player;
}

bool HoopController::AllowPlayHaptic() const {
    return IsPlayerHoop();
}

void HoopController::OnShow() {
    InitControllers();
    AddEvents();
}

void HoopController::OnHide() {
    Core::Missing(OWNER, "OnHide", "HoopBlockController");
    RemoveEvents();
}

void HoopController::InitControllers() {
    // The effects are stand-ins that need no hoop handed to them; the block raised against
    // this hoop is not built yet.
    Core::Missing(OWNER, "InitControllers", "HoopBlockController");
}

void HoopController::AddEvents() {
    RemoveEvents();  // a second show must not subscribe twice
    if (Dispatcher* d = _backboard.Get())
        d->OnCollisionEnter2DEvent.Add(this, &HoopController::OnBackboardCollisionEnter2D);
    if (Dispatcher* d = _insideRim.Get())
        d->OnCollisionEnter2DEvent.Add(this, &HoopController::OnInsideRimCollisionEnter2D);
    if (Dispatcher* d = _outsideRim.Get())
        d->OnCollisionEnter2DEvent.Add(this, &HoopController::OnOutsideRimCollisionEnter2D);

    GameManagerContainer* match = GameManagerContainer::Instance();
    GameManager* game = match != nullptr ? match->Game() : nullptr;
    auto* score =
        game != nullptr ? dynamic_cast<GameScoreModule*>(game->Module(GameModuleSlot::Score)) : nullptr;
    if (score != nullptr) {
        score->OnComboCountUpdatedEvent.Add(this, &HoopController::OnComboCountUpdated);
        _scoreModule = score;
    } else {
        Core::Missing(OWNER, "AddEvents", "GameScoreModule");
    }
    Core::Missing(OWNER, "AddEvents", "CardModule");
    Core::Missing(OWNER, "AddEvents", "GameHoopBlockModule");
    if (GameStateManager* state = match != nullptr ? match->State() : nullptr) {
        state->OnTurnStartedEvent.Add(this, &HoopController::OnTurnStarted);
        _stateManager = state;
    } else {
        Core::Missing(OWNER, "AddEvents", "GameStateManager");
    }
}

void HoopController::RemoveEvents() {
    if (Dispatcher* d = _backboard.Get())
        d->OnCollisionEnter2DEvent.Remove(this, &HoopController::OnBackboardCollisionEnter2D);
    if (Dispatcher* d = _insideRim.Get())
        d->OnCollisionEnter2DEvent.Remove(this, &HoopController::OnInsideRimCollisionEnter2D);
    if (Dispatcher* d = _outsideRim.Get())
        d->OnCollisionEnter2DEvent.Remove(this, &HoopController::OnOutsideRimCollisionEnter2D);
    if (GameScoreModule* score = _scoreModule.Get())
        score->OnComboCountUpdatedEvent.Remove(this, &HoopController::OnComboCountUpdated);
    if (GameStateManager* state = _stateManager.Get())
        state->OnTurnStartedEvent.Remove(this, &HoopController::OnTurnStarted);
    _scoreModule = nullptr;
    _stateManager = nullptr;
}

BallController* HoopController::BallOf(const Platform::Collision& collision) {
    if (collision.other == nullptr) return nullptr;
    BallController* ball = collision.other->Object().GetInParent<BallController>();
    return ball != nullptr && ball->Data() != nullptr ? ball : nullptr;
}

void HoopController::PlayHaptic(bool heavy) const {
    App::ServiceContainer* services = App::ServiceContainer::Instance();
    auto* haptic = services != nullptr ? services->Get<App::ServiceSlot::Haptic>() : nullptr;
    if (haptic == nullptr) {
        Core::Missing(OWNER, "PlayHaptic", "HapticService");
        return;
    }
    haptic->PlayHaptic(heavy ? HapticPreset::HeavyImpact : HapticPreset::MediumImpact);
}

void HoopController::PlayClip(const char* clip) const {
    App::ServiceContainer* services = App::ServiceContainer::Instance();
    if (auto* audio = services != nullptr ? services->Get<App::ServiceSlot::Audio>() : nullptr)
        audio->PlayAudioClip(clip);
    else
        Core::Missing(OWNER, "PlayAudioClip", "AudioService");
}

void HoopController::OnBackboardCollisionEnter2D(Core::KEventSender, const OnCollisionEnter2DEventArgs& e) {
    BallController* ball = BallOf(e.Collision);
    if (ball == nullptr) return;
    ball->Data()->DidBallTouchedTheHoop = true;
    if (!AllowPlayHaptic()) return;
    PlayClip(BANK_SHOT_CLIP);
    PlayHaptic(false);
}

void HoopController::OnInsideRimCollisionEnter2D(Core::KEventSender, const OnCollisionEnter2DEventArgs& e) {
    BallController* ball = BallOf(e.Collision);
    if (ball == nullptr) return;
    ball->Data()->DidBallTouchedTheHoop = true;
    if (AllowPlayHaptic()) PlayHaptic(true);
}

void HoopController::OnOutsideRimCollisionEnter2D(Core::KEventSender, const OnCollisionEnter2DEventArgs& e) {
    BallController* ball = BallOf(e.Collision);
    if (ball == nullptr) return;
    ball->Data()->DidBallTouchedTheHoop = true;
    if (AllowPlayHaptic()) PlayHaptic(true);

    // The report comes after the step: the body already carries the bounce off the rim.
    const Platform::RigidBody* body =
        ball->BallRigidBody2D != nullptr ? ball->BallRigidBody2D : e.Collision.otherBody;
    const float yVelocity = body != nullptr ? body->Velocity().y : 0.0f;

    // A hit on one rim shakes both hoops.
    std::vector<HoopController*> hoops;
    if (Config::HasMatchScene()) {
        for (const HoopSideContainer& container : Config::HOOP_SIDE_CONTAINERS())
            if (container.hoopController != nullptr) hoops.push_back(container.hoopController);
    } else {
        Core::Missing(OWNER, "OnOutsideRimCollisionEnter2D", "HoopSideContainers");
    }
    if (std::find(hoops.begin(), hoops.end(), this) == hoops.end()) hoops.push_back(this);
    for (HoopController* hoop : hoops) hoop->PlayShakeAnimation(yVelocity);
}

void HoopController::PlayShakeAnimation(float yVelocity) {
    _shakeAnimationController.Play("with y velocity " + std::to_string(yVelocity));
}

void HoopController::OnComboCountUpdated(Core::KEventSender, const ComboCountUpdatedEventArgs& e) {
    if (e.UserType != Common::UserType::Player || e.ComboCount < Config::EXTRA_SCORE_THRESHOLD_FOR_COMBO)
        return;
    // Both effects show on the player's hoop only.
    if (!IsPlayerHoop()) return;
    _comboRimAnimationController.Play();
    _comboPointAnimationController.Play();
}

void HoopController::OnTurnStarted(Core::KEventSender, const TurnStartedEventArgs&) {
    if (!IsPlayerHoop()) return;
    // The hint shows the way only in the first matches of a career.
    auto* stats = App::AppManagerContainer::Find<App::AppManagerSlot::Stats>();
    if (stats == nullptr) {
        Core::Missing(OWNER, "OnTurnStarted", "StatsManager");
        return;
    }
    if (stats->Stats().CareerData.TotalMatchCount >= Config::HOOP_SIDE_ANIMATION_MATCH_COUNT_THRESHOLD)
        return;
    _hoopSideAnimationController.Play();
}

void HoopController::PlayCleanShotAnimation() {
    if (IsPlayerHoop()) _cleanShotAnimationController.Play();
}

void HoopController::SetComboRimVisibility(bool visible) {
    if (_references.ComboRimAnim != nullptr) _references.ComboRimAnim->SetActive(visible);
}

}  // namespace Tessaly::Swishvale::Game
