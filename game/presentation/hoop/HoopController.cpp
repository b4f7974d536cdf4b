/*
 * Ties one hoop to the match: it listens to its three colliders and to the score, card, block and
 * turn events, and turns them into sounds, haptics and effects. Showing it first sets up the
 * effects and the block, then subscribes; hiding it undoes the subscriptions. Collisions mark the
 * ball as having touched the hoop whoever owns it. Card and block events carry the user who acted,
 * and each hoop compares that user with its own owner to decide whether the event concerns it.
 */
#include "game/presentation/hoop/HoopController.h"

#include <algorithm>
#include <string>
#include <vector>

#include "app/AppManagerContainer.h"
#include "app/Config.h"
#include "app/Need.h"
#include "app/ServiceContainer.h"
#include "cards/application/CardManager.h"
#include "common/CardConfigData.h"
#include "framework/audio/HapticService.h"
#include "framework/core/KCollisionEnter2DEventDispatcher.h"
#include "framework/core/KMissing.h"
#include "game/application/GameConfig.h"
#include "game/application/GameManagerContainer.h"
#include "game/application/managers/GameManager.h"
#include "game/application/managers/GameStateEventArgs.h"
#include "game/application/managers/GameStateManager.h"
#include "game/application/modules/CardModule.h"
#include "game/application/modules/CardModuleEventArgs.h"
#include "game/application/modules/GameHoopBlockModule.h"
#include "game/application/modules/GameHoopBlockModuleEventArgs.h"
#include "game/application/modules/GameScoreModule.h"
#include "game/presentation/ball/BallController.h"
#include "game/presentation/gameplay/GameplayLookups.h"
#include "game/presentation/hoop/HoopBlockController.h"
#include "game/presentation/hoop/HoopSideContainer.h"
#include "game/presentation/hoop/animations/BlindTestAnimationController.h"
#include "game/presentation/hoop/animations/CleanShotAnimationController.h"
#include "game/presentation/hoop/animations/ComboPointAnimationController.h"
#include "game/presentation/hoop/animations/HoopComboRimAnimationController.h"
#include "game/presentation/hoop/animations/HoopScaleAnimationController.h"
#include "game/presentation/hoop/animations/HoopShakeAnimationController.h"
#include "game/presentation/hoop/animations/HoopSideAnimationController.h"
#include "game/presentation/hoop/animations/MagnetAnimationController.h"
#include "game/presentation/hoop/animations/Multiplier2xAnimationController.h"
#include "platform/physics/Collider.h"
#include "platform/physics/RigidBody.h"
#include "platform/scene/SceneObject.h"
#include "platform/scene/Transform.h"
#include "services/infrastructure/AudioService.h"

namespace Tessaly::Swishvale::Game {
namespace {

using App::Config;
using Components::EventDispatcher::OnCollisionEnter2DEventArgs;
using Tessaly::Services::Haptic::HapticPreset;

constexpr const char* OWNER = "HoopController";

}  // namespace

// Must run before the hoop is shown: AddEvents subscribes to the dispatchers it finds at that
// moment, and setting them here does not subscribe again.
void HoopController::SetSceneReferences(const SceneReferences& references) {
    _references = references;
    _backboard = references.BackboardDispatcher;
    _insideRim = references.InsideRimDispatcher;
    _outsideRim = references.OutsideRimDispatcher;
}

// A hoop without data counts as not the player's, so it gives no haptics and no bank-shot sound.
bool HoopController::IsPlayerHoop() const {
    return Data() != nullptr && Data()->UserType == Common::UserType::Player;
}

bool HoopController::AllowPlayHaptic() const {
    return IsPlayerHoop();
}

// Set-up comes before the subscriptions, so the effects have their hoop and the block has its data
// before the first event can arrive.
void HoopController::OnShow() {
    InitControllers();
    AddEvents();
}

void HoopController::OnHide() {
    if (_references.HoopBlock != nullptr) _references.HoopBlock->Hide();
    RemoveEvents();
}

void HoopController::InitControllers() {
    InitAnimationControllers();
    if (_references.HoopBlock == nullptr || Data() == nullptr) return;
    // Without the module no block can be raised against this hoop: its hand stays away.
    auto* module = App::Need<GameModuleSlot::HoopBlock>(OWNER, "InitControllers");
    if (module == nullptr) return;
    // The data must be set before Show, because the block's OnShow reads the owner from it to
    // choose the green or the red hand.
    _references.HoopBlock->SetData(std::make_shared<HoopBlockControllerData>(Data()->Side, Data()->UserType,
                                                                             module->HoopBlockConfigData()));
    _references.HoopBlock->Show();
}

// Hands this hoop to each effect that is wired. A new effect has to join this list, or it is left
// without its hoop here.
void HoopController::InitAnimationControllers() {
    for (HoopAnimationController* animation : std::initializer_list<HoopAnimationController*>{
             _references.ShakeAnimationController, _references.ComboRimAnimationController,
             _references.ScaleAnimationController, _references.BlindTestAnimationController,
             _references.Multiplier2XAnimationController, _references.MagnetAnimationController,
             _references.ComboPointAnimationController, _references.CleanShotAnimationController,
             _references.HoopSideAnimationController})
        if (animation != nullptr) animation->InjectController(this);
}

// Collects the subscriptions in one holder, so RemoveEvents can drop them together. A source that
// cannot be found loses only its own events; the rest are still subscribed.
void HoopController::AddEvents() {
    RemoveEvents();  // a second show must not subscribe twice
    if (Dispatcher* d = _backboard.Get())
        _subscriptions.Add(d->OnCollisionEnter2DEvent, this, &HoopController::OnBackboardCollisionEnter2D);
    if (Dispatcher* d = _insideRim.Get())
        _subscriptions.Add(d->OnCollisionEnter2DEvent, this, &HoopController::OnInsideRimCollisionEnter2D);
    if (Dispatcher* d = _outsideRim.Get())
        _subscriptions.Add(d->OnCollisionEnter2DEvent, this, &HoopController::OnOutsideRimCollisionEnter2D);

    auto* score = App::Need<GameModuleSlot::Score>(OWNER, "AddEvents");
    if (score != nullptr) {
        _subscriptions.Add(score->OnComboCountUpdatedEvent, this, &HoopController::OnComboCountUpdated);
    }
    if (auto* cards = App::Need<GameModuleSlot::Card>(OWNER, "AddEvents")) {
        _subscriptions.Add(cards->OnCardUsedEvent, this, &HoopController::OnCardUsed);
        _subscriptions.Add(cards->OnCardUseCompletedEvent, this, &HoopController::OnCardUseCompleted);
    }
    if (auto* block = App::Need<GameModuleSlot::HoopBlock>(OWNER, "AddEvents")) {
        _subscriptions.Add(block->OnGameHoopBlockActivatedEvent, this,
                           &HoopController::OnGameHoopBlockActivated);
        _subscriptions.Add(block->OnGameHoopBlockDeactivatedEvent, this,
                           &HoopController::OnGameHoopBlockDeactivated);
    }
    if (GameStateManager* state = App::Need<MatchManagerSlot::State>(OWNER, "AddEvents")) {
        _subscriptions.Add(state->OnTurnStartedEvent, this, &HoopController::OnTurnStarted);
    }
}

void HoopController::RemoveEvents() {
    _subscriptions.Clear();
}

// Gives the ball behind a collision, or null if the other collider is absent, belongs to no ball
// or its ball has no data. The collision handlers rely on this: after one null check they write to
// Data() directly.
BallController* HoopController::BallOf(const Platform::Collision& collision) {
    if (collision.other == nullptr) return nullptr;
    BallController* ball = collision.other->Object().GetInParent<BallController>();
    return ball != nullptr && ball->Data() != nullptr ? ball : nullptr;
}

// Rim hits use the heavy preset and backboard hits the medium one.
void HoopController::PlayHaptic(bool heavy) const {
    auto* haptic = App::Need<App::ServiceSlot::Haptic>(OWNER, "PlayHaptic");
    if (haptic == nullptr) return;
    haptic->PlayHaptic(heavy ? HapticPreset::HeavyImpact : HapticPreset::MediumImpact);
}

void HoopController::PlayClip(const char* clip) const {
    if (auto* audio = App::Need<App::ServiceSlot::Audio>(OWNER, "PlayAudioClip")) audio->PlayAudioClip(clip);
}

void HoopController::OnBackboardCollisionEnter2D(Core::KEventSender, const OnCollisionEnter2DEventArgs& e) {
    BallController* ball = BallOf(e.Collision);
    if (ball == nullptr) return;
    // The mark is set before the owner check, so a ball that hits the opponent's backboard is
    // marked too. Only the sound and the haptic are kept to the player's hoop.
    ball->Data()->DidBallTouchedTheHoop = true;
    if (!AllowPlayHaptic()) return;
    PlayClip(BANK_SHOT_CLIP);
    PlayHaptic(false);
}

void HoopController::OnInsideRimCollisionEnter2D(Core::KEventSender, const OnCollisionEnter2DEventArgs& e) {
    BallController* ball = BallOf(e.Collision);
    if (ball == nullptr) return;
    // The inner rim marks the ball like the backboard does, but it plays no clip and its haptic is
    // heavy.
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
    // The velocity comes from the ball's own body, or from the collision's other body if the ball
    // has none. With neither, the shake still plays, with a velocity of 0.
    const float yVelocity = body != nullptr ? body->Velocity().y : 0.0f;

    // A hit on one rim shakes both hoops.
    std::vector<HoopController*> hoops;
    if (Config::HasMatchScene()) {
        for (const HoopSideContainer& container : Config::HOOP_SIDE_CONTAINERS())
            if (container.hoopController != nullptr) hoops.push_back(container.hoopController);
    } else {
        Core::Missing(OWNER, "OnOutsideRimCollisionEnter2D", "HoopSideContainers");
    }
    // The hit hoop is added only if the scene's containers did not list it. It therefore shakes
    // even without a match scene, and the search keeps it from being added a second time.
    if (std::find(hoops.begin(), hoops.end(), this) == hoops.end()) hoops.push_back(this);
    for (HoopController* hoop : hoops) hoop->PlayShakeAnimation(yVelocity);
}

void HoopController::PlayShakeAnimation(float yVelocity) {
    if (Game::HoopShakeAnimationController* shake = _references.ShakeAnimationController) {
        // The velocity is handed over before Play, so the shake starts with the value of this hit
        // and not of an earlier one.
        shake->SetYVelocity(yVelocity);
        shake->Play();
    }
}

void HoopController::OnComboCountUpdated(Core::KEventSender, const ComboCountUpdatedEventArgs& e) {
    // The threshold itself counts: if it were 3, a combo of 2 would be ignored, while 3, 4 and
    // later updates would each ask for the effects again. Combos of the opponent are dropped.
    if (e.UserType != Common::UserType::Player || e.ComboCount < Config::EXTRA_SCORE_THRESHOLD_FOR_COMBO)
        return;
    // Both effects allow only the player's hoop.
    if (auto* rim = _references.ComboRimAnimationController; rim != nullptr && rim->AllowPlay()) rim->Play();
    if (auto* points = _references.ComboPointAnimationController; points != nullptr && points->AllowPlay())
        points->Play();
}

void HoopController::OnTurnStarted(Core::KEventSender, const TurnStartedEventArgs&) {
    // The hint shows the way on the player's hoop in the first matches of a career only.
    if (auto* hint = _references.HoopSideAnimationController; hint != nullptr && hint->AllowPlay())
        hint->Play();
}

// Asks AllowPlay first, as the combo effects and the hint do. The shake and the card effects are
// started without that question.
void HoopController::PlayCleanShotAnimation() {
    if (auto* cleanShot = _references.CleanShotAnimationController;
        cleanShot != nullptr && cleanShot->AllowPlay())
        cleanShot->Play();
}

// Switches the rim's object itself and leaves the combo rim's animation controller alone; it
// neither plays nor stops it.
void HoopController::SetComboRimVisibility(bool visible) {
    if (_references.ComboRimAnim != nullptr) _references.ComboRimAnim->SetActive(visible);
}

// --- the cards acting on a hoop ---

void HoopController::OnCardUsed(Core::KEventSender, const CardUsedEventArgs& e) {
    // Both hoops can receive the same card event, so each one works out alone whether the card
    // acts on it. Without a card or an owner there is nothing to compare.
    if (e.CardConfigData == nullptr || Data() == nullptr) return;
    // The own hoop is the card user's; the opponent's hoop is the other one.
    const bool own = Data()->UserType == e.UserType;
    // 2x, Magnet and XLarge act on the user's own hoop, BlindTest and DrDiet on the other one. If
    // the player uses BlindTest, own is true on the player's hoop and nothing happens there; on
    // the opponent's hoop it is false and the effect plays.
    switch (e.CardConfigData->Id) {
        case Common::CardId::Multiplier2x:
            if (own && _references.Multiplier2XAnimationController != nullptr)
                _references.Multiplier2XAnimationController->Play();
            break;
        case Common::CardId::DrDiet:
        case Common::CardId::XLarge: {
            // DrDiet shrinks the opponent's rim, XLarge widens one's own.
            const bool acts = e.CardConfigData->Id == Common::CardId::DrDiet ? !own : own;
            // If the player uses DrDiet, the player's hoop has own true and stops here, while the
            // opponent's hoop goes on to shrink. With XLarge it is the other way round.
            if (!acts) break;
            // An empty scale must not reach PlayRimScale here, as that would stop a rim scale
            // already running. Without a scale the rim is left as it is.
            if (std::optional<float> scale = RimScaleOf(e.CardConfigData->Id)) PlayRimScale(scale);
            break;
        }
        case Common::CardId::BlindTest:
            if (!own && _references.BlindTestAnimationController != nullptr)
                _references.BlindTestAnimationController->Play();
            break;
        case Common::CardId::Magnet:
            if (own && _references.MagnetAnimationController != nullptr)
                _references.MagnetAnimationController->Play();
            break;
        default:
            break;
    }
}

void HoopController::OnCardUseCompleted(Core::KEventSender, const CardUseCompletedEventArgs& e) {
    if (e.CardConfigData == nullptr || Data() == nullptr) return;
    // Uses the same comparison as OnCardUsed, so each Stop reaches the hoop on which the card's
    // effect was started.
    const bool own = Data()->UserType == e.UserType;
    switch (e.CardConfigData->Id) {
        case Common::CardId::Multiplier2x:
            if (own && _references.Multiplier2XAnimationController != nullptr)
                _references.Multiplier2XAnimationController->Stop();
            break;
        // Example on the opponent's hoop: the player's DrDiet ends while the opponent's XLarge
        // still runs, so the rim is not reset. When XLarge ends later and no DrDiet is active,
        // that branch resets it.
        case Common::CardId::DrDiet:
            // The later rim card holds the rim: XLarge of this hoop's user keeps its scale.
            if (!own &&
                !GameConfig::ValueOf(GameConfig::USERS_XLARGE_ACTIVE_DICTIONARY, Data()->UserType, false))
                PlayRimScale(std::nullopt);
            break;
        // The DrDiet that shrinks this rim belongs to the other user, so the flag is looked up for
        // OtherUser and not for the user of this XLarge.
        case Common::CardId::XLarge:
            if (own && !GameConfig::ValueOf(GameConfig::USERS_DRDIET_ACTIVE_DICTIONARY,
                                            Common::OtherUser(e.UserType), false))
                PlayRimScale(std::nullopt);
            break;
        case Common::CardId::BlindTest:
            if (!own && _references.BlindTestAnimationController != nullptr)
                _references.BlindTestAnimationController->Stop();
            break;
        case Common::CardId::Magnet:
            if (own && _references.MagnetAnimationController != nullptr)
                _references.MagnetAnimationController->Stop();
            break;
        default:
            break;
    }
}

// Reads the scale from the card catalogue by id, since only the two rim card types carry one. An
// unknown card gives a null config; both casts then give null as well, and it ends in the error
// log with no scale.
std::optional<float> HoopController::RimScaleOf(Common::CardId cardId) const {
    auto* cards = App::Need<App::AppManagerSlot::Card>(OWNER, "OnCardUsed");
    if (cards == nullptr) return std::nullopt;
    const Data::CardConfigData* config = cards->GetCardConfigData(cardId);
    if (const auto* diet = dynamic_cast<const Data::DrDietCardConfigData*>(config)) return diet->RimScale;
    if (const auto* large = dynamic_cast<const Data::XLargeCardConfigData*>(config)) return large->RimScale;
    Platform::Log::Error("[{0}] - OnCardUsed: the card catalogue has no rim scale for {1}", OWNER,
                         Platform::EnumName(cardId));
    return std::nullopt;
}

// A value starts the scaling and an empty optional ends it. The multiplier is set before Play so
// that the animation starts with this card's scale.
void HoopController::PlayRimScale(std::optional<float> scale) {
    Game::HoopScaleAnimationController* animation = _references.ScaleAnimationController;
    if (animation == nullptr) return;
    if (scale) {
        animation->SetScaleMultiplier(*scale);
        animation->Play();
    } else {
        animation->Stop();
    }
}

// --- the block raised against this hoop ---

void HoopController::OnGameHoopBlockActivated(Core::KEventSender, const GameHoopBlockActivatedEventArgs& e) {
    // A block raised by a user covers the other user's hoop.
    if (Data() == nullptr || e.UserType == Data()->UserType) return;
    // Reached only on the covered hoop: when the player raises a block, the player's own hoop has
    // already returned and the opponent's hoop shows the hand. ActivateBlock does nothing if the
    // block has no data or no content.
    if (_references.HoopBlock != nullptr) _references.HoopBlock->ActivateBlock();
    // The magnet's outer capsule is off while a block covers this hoop.
    if (_references.MagnetAnimationController != nullptr)
        _references.MagnetAnimationController->RefreshOuterCapsuleCollider();
}

void HoopController::OnGameHoopBlockDeactivated(Core::KEventSender,
                                                const GameHoopBlockDeactivatedEventArgs& e) {
    // The same test as on activation, so the hoop that raised the hand is also the one that lowers
    // it.
    if (Data() == nullptr || e.UserType == Data()->UserType) return;
    // Hiding the content also ends the hand's movement, because AllowMoveBlock requires it to be
    // active.
    if (_references.HoopBlock != nullptr) _references.HoopBlock->DeactivateBlock();
    // The magnet is refreshed here too, since its outer capsule was switched for the time the hoop
    // was covered and has to be worked out again.
    if (_references.MagnetAnimationController != nullptr)
        _references.MagnetAnimationController->RefreshOuterCapsuleCollider();
}

}  // namespace Tessaly::Swishvale::Game
