/*
 * Runs one ball from being shown until it is hidden again, together with the shadow, reflection
 * and slingshot that follow it. Showing resets the ball and leaves it transparent, PrepareBall
 * makes it visible in the Shooting state, ShootBall hands it to physics as InAir, and Destroy
 * reports its end and hides it. The helper components read the ball's transform, data and spawn
 * position through the controller injected in Init. OnUpdate refreshes shadow and reflection in
 * the Shooting and InAir states. The gravity and magnet effects sit in EffectStateList, which
 * decides whether the ball may fade out or be blocked.
 */
#include "game/presentation/ball/BallController.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <stdexcept>

#include "app/AppManagerContainer.h"
#include "app/Config.h"
#include "app/Need.h"
#include "characters/application/CharacterManager.h"
#include "common/CardConfigData.h"
#include "common/CharacterData.h"
#include "framework/core/KMissing.h"
#include "game/application/GameConfig.h"
#include "game/application/GameManagerContainer.h"
#include "game/application/data/SpawnAreaData.h"
#include "game/application/managers/GameManager.h"
#include "game/application/modules/CardModule.h"
#include "game/application/modules/GameScoreModule.h"
#include "game/presentation/ball/animations/BallComboAnimationController.h"
#include "game/presentation/ball/animations/BallFadeOutAnimationController.h"
#include "game/presentation/ball/animations/BallShakeAnimationController.h"
#include "game/presentation/ball/animations/BallSpawnAnimationController.h"
#include "game/presentation/ball/animations/GravityAnimationController.h"
#include "game/presentation/ball/animations/PistonsSparkAnimationController.h"
#include "game/presentation/gameplay/GameplayLookups.h"
#include "matchmaking/application/data/OpponentInfo.h"
#include "platform/animation/LineRenderer.h"
#include "platform/animation/SpriteRenderer.h"
#include "platform/core/Log.h"
#include "platform/json/EnumNames.h"
#include "platform/physics/RigidBody.h"
#include "platform/scene/SceneObject.h"
#include "platform/scene/Transform.h"
#include "platform/tween/Tweens.h"
#include "ui/assets/SpriteResourceProvider.h"

namespace Tessaly::Swishvale::Game {
namespace {

using App::Config;
using Common::UserType;
using Infrastructure::Services::SpriteResourceProvider;
using Platform::Vec2;
using Platform::Vec3;

constexpr const char* OWNER = "BallController";
constexpr Vec3 PREPARE_PUNCH{0.15f, 0.15f, 0.15f};
constexpr float PREPARE_PUNCH_DURATION = 0.15f;
constexpr int PREPARE_PUNCH_VIBRATO = 10;
constexpr float PREPARE_PUNCH_ELASTICITY = 1.0f;
// The shares of the way from the spawn spot to the pull point of the slingshot's inner points.
constexpr float LINE_SHARES[] = {0.3f, 0.4f, 0.5f, 0.6f, 0.7f};

void SetAlpha(Platform::SpriteRenderer* renderer, float alpha) {
    if (renderer == nullptr) return;
    Platform::Color color = renderer->GetColor();
    color.a = alpha;
    renderer->SetColor(color);
}

float Alpha(const Platform::SpriteRenderer* renderer) {
    // A missing renderer counts as fully transparent, so an enemy shadow without a ball image
    // starts its own fade from 0.
    return renderer ? renderer->GetColor().a : 0.0f;
}

bool IsGravityCard(const Data::CardConfigData* config) {
    return config != nullptr && config->Id == Common::CardId::Gravity;
}

bool Finite(Vec3 v) {
    return std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z);
}

float Length(Vec3 v) {
    return v.Length();
}

}  // namespace

// --- shadow ---

void BallControllerShadowComponent::Show() {
    SetAlpha(_imgBallShadow, 1.0f);
}

void BallControllerShadowComponent::Hide() {
    SetAlpha(_imgBallShadow, 0.0f);
}

// Works in local coordinates, so the shadow lands under the ball only while both share the same
// parent space. With updateAlpha false, position and scale still follow the ball but the shadow
// keeps the alpha it has.
void BallControllerShadowComponent::UpdateShadow(bool updateAlpha) {
    if (_ballController == nullptr || _ballController->BallTransform() == nullptr ||
        _ballController->Data() == nullptr)
        return;
    const Platform::Transform& body = *_ballController->BallTransform();
    const float ground = _ballController->Data()->GroundTopPosition;
    const Vec3 local = body.LocalPosition();
    Object().GetTransform().SetLocalPosition({local.x, ground, 0.0f});
    // The height of the ball's bottom above the floor.
    const float height = local.y - 0.5f * body.LocalScale().y - ground;
    // The height takes half the ball's local y scale as its radius: with local y 3, scale 1 and
    // the floor at 1, it is 3 - 0.5 - 1 = 1.5.
    UpdateScale(height);
    if (updateAlpha) UpdateAlpha(height);
}

void BallControllerShadowComponent::UpdateScale(float height) {
    // The scale is linear in the height, starting from MIN_SCALE at height 0. Only the upper end
    // is bounded, at 1.
    const float scale = std::min(MIN_SCALE + SCALE_PER_UNIT * height, 1.0f);
    Object().GetTransform().SetLocalScale({scale, scale, scale});
}

void BallControllerShadowComponent::UpdateAlpha(float height) {
    // The enemy's shadow fades with its ball, which is see-through far from the player.
    const bool enemy = _ballController != nullptr && !_ballController->IsPlayerBall();
    // The player's shadow starts from full alpha whatever the ball's own alpha is.
    const float start = enemy ? Alpha(_imgBall) : 1.0f;
    const float alpha = start - ALPHA_PER_UNIT * height;
    // The comparison with zero also sends a NaN alpha to 0, which std::min alone would not do.
    SetAlpha(_imgBallShadow, alpha > 0.0f ? std::min(alpha, 1.0f) : 0.0f);
}

// --- reflection ---

void BallControllerReflectionComponent::Show() {
    if (_imgBallReflected == nullptr) return;
    // The flip is copied here and not in UpdateReflection, which refreshes just the sprite,
    // position and rotation. A flip changed while the reflection is showing is not followed until
    // the next Show.
    if (_ballController != nullptr && _ballController->ImgBall() != nullptr)
        _imgBallReflected->SetFlipX(_ballController->ImgBall()->FlipX());
    SetAlpha(_imgBallReflected, SHOWN_ALPHA);
}

void BallControllerReflectionComponent::Hide() {
    SetAlpha(_imgBallReflected, 0.0f);
}

void BallControllerReflectionComponent::UpdateReflection() {
    if (_ballController == nullptr || _ballController->BallTransform() == nullptr ||
        _ballController->Data() == nullptr)
        return;
    if (_imgBallReflected != nullptr) _imgBallReflected->SetSprite(_ballController->BallSprite());
    const Platform::Transform& body = *_ballController->BallTransform();
    const float ground = _ballController->Data()->GroundTopPosition;
    const Vec3 local = body.LocalPosition();
    Platform::Transform& own = Object().GetTransform();
    // Mirrors the ball across the floor line: with the floor at -3 and the ball at 1, the
    // reflection sits at -7, so both are 4 away from the floor.
    own.SetLocalPosition({local.x, 2.0f * ground - local.y, 0.0f});
    // A mirror image turns the other way, hence the negated angle.
    own.SetLocalRotation(-body.LocalRotation());
}

// --- slingshot ---

void BallControllerSlingshotComponent::SetSceneReferences(Platform::LineRenderer* outside,
                                                          Platform::LineRenderer* inside) {
    _lineRendererOutside = outside;
    _lineRendererInside = inside;
}

void BallControllerSlingshotComponent::ShowLineRenderer() {
    if (_ballController == nullptr || _lineRendererInside == nullptr || _lineRendererOutside == nullptr)
        return;
    const Vec3 spawn = _ballController->BallSpawnPosition;
    // The count comes from the inside line; the second bound in the loop below protects an outside
    // line that has fewer points.
    const int count = _lineRendererInside->PositionCount();
    for (Platform::LineRenderer* line : {_lineRendererOutside, _lineRendererInside}) {
        line->Object().SetActive(true);
        line->Object().GetTransform().SetPosition(spawn);
        // With every visited point on the spawn spot the band starts without length, so no stretch
        // from an earlier shot shows before the first UpdateSlingshot.
        for (int i = 0; i < count && i < line->PositionCount(); ++i) line->SetPosition(i, spawn);
    }
}

void BallControllerSlingshotComponent::HideLineRenderer() {
    for (Platform::LineRenderer* line : {_lineRendererOutside, _lineRendererInside})
        if (line != nullptr) line->Object().SetActive(false);
}

// Called while the player aims. The pull point is worked out once and given to both the band and
// the ball, which keeps the ball at the band's end.
void BallControllerSlingshotComponent::UpdateSlingshot(Vec3 direction, float speed) {
    if (_ballController == nullptr) return;
    // A broken drag would send the ball's body to a place the physics engine cannot take.
    if (!Finite(direction) || !std::isfinite(speed)) return;
    // Expresses the speed as a fraction of the force multiplier times the reference resolution's
    // diagonal: a speed equal to that product gives 1, half of it gives 0.5.
    const float share = speed / (Config::BALL_FORCE_MULTIPLIER * Config::REF_RESOLUTION.Length());
    const Vec3 pullPoint = CalculateSlingshotEndPosition(direction, share);
    UpdateLineRenderer(pullPoint);
    UpdateBallForSlingshot(direction, pullPoint);
}

// The ball is drawn back against the launch direction, so the offset is subtracted from the spawn
// spot. With direction (1, 0, 0), a computed offset of 3 and a maximum of 2, the pull point lies 2
// to the left of the spawn.
Vec3 BallControllerSlingshotComponent::CalculateSlingshotEndPosition(Vec3 direction, float share) const {
    Vec3 offset = direction * (share * Config::SLINGSHOT_DISTANCE_MULTIPLIER);
    // The cap equals SLINGSHOT_MAX_DISTANCE only for a direction of length 1, so callers must pass
    // a normalized vector.
    if (Length(offset) > Config::SLINGSHOT_MAX_DISTANCE) offset = direction * Config::SLINGSHOT_MAX_DISTANCE;
    return _ballController->BallSpawnPosition - offset;
}

void BallControllerSlingshotComponent::UpdateLineRenderer(Vec3 pullPoint) {
    const Vec3 spawn = _ballController->BallSpawnPosition;
    const std::vector<Vec3> points = GetLineRendererPositions(spawn, pullPoint);
    for (Platform::LineRenderer* line : {_lineRendererOutside, _lineRendererInside}) {
        if (line == nullptr) continue;
        line->SetPositions(points);
    }
    MoveLineRendererWidthCurve(pullPoint);
    for (Platform::LineRenderer* line : {_lineRendererOutside, _lineRendererInside})
        if (line != nullptr) line->Object().GetTransform().SetPosition(spawn);
}

// Gives seven points: both ends and the five shares between them. From x = 0 to x = -2 they lie at
// 0, -0.6, -0.8, -1, -1.2, -1.4 and -2, closer together around the middle.
std::vector<Vec3> BallControllerSlingshotComponent::GetLineRendererPositions(Vec3 start, Vec3 end) const {
    std::vector<Vec3> points;
    points.reserve(LINE_POINT_COUNT);
    points.push_back(start);
    for (float share : LINE_SHARES) points.push_back(start + (end - start) * share);
    points.push_back(end);
    return points;
}

void BallControllerSlingshotComponent::MoveLineRendererWidthCurve(Vec3 pullPoint) {
    const float stretch = Length(pullPoint - _ballController->BallSpawnPosition);
    // Runs from 0 with the ball at its spawn spot to 1 at the full pull; the clamp keeps the
    // middle key from going past its thinnest value.
    const float t = std::clamp(stretch / Config::SLINGSHOT_MAX_DISTANCE, 0.0f, 1.0f);
    for (auto [line, thinnest] : {std::pair{_lineRendererInside, _lineRendererInsideMinMiddleValue},
                                  std::pair{_lineRendererOutside, _lineRendererOutsideMinMiddleValue}}) {
        if (line == nullptr) continue;
        Platform::AnimationCurve& curve = line->WidthCurve();
        if (curve.KeyCount() < 3) continue;  // a curve without a middle key has nothing to thin
        // The middle width slides from the mean of its neighbours towards the line's thinnest
        // value. With neighbours 0.4 and 0.2, thinnest 0.1 and t 0.5, it becomes 0.3 + (0.1 - 0.3)
        // * 0.5 = 0.2. Keys 0 and 2 are never moved here, so repeated updates start from the same
        // mean and do not add up.
        const float mean = (curve.Keys()[0].value + curve.Keys()[2].value) * 0.5f;
        Platform::Keyframe middle = curve.Keys()[1];
        middle.value = mean + (thinnest - mean) * t;
        curve.MoveKey(1, middle);
    }
}

void BallControllerSlingshotComponent::UpdateBallForSlingshot(Vec3 direction, Vec3 pullPoint) {
    Platform::Transform* body = _ballController->BallTransform();
    if (body == nullptr || _ballController->Data() == nullptr) return;
    // The ball faces its hoop: along the pull on the right side, against it on the left.
    const Vec2 axis = _ballController->Data()->HoopSide == Common::HoopSide::Right
                          ? Vec2{direction.x, direction.y}
                          : Vec2{-direction.x, -direction.y};
    // Without a usable direction the ball keeps its last angle, where atan2 of a zero vector would
    // snap it to 0. For the left hoop a direction of (-1, 1) becomes the axis (1, -1), which is
    // -45 degrees.
    if (axis.Length() > 1e-6f)
        body->SetRotation(std::atan2(axis.y, axis.x) * 180.0f / std::numbers::pi_v<float>);
    body->SetPosition(pullPoint);
    // The stretch grows with the pull: a k of 0.2 gives a scale of (1.2, 0.8, 1). The longer side
    // is the ball's own x axis, which the rotation above has laid along the pull. ShootBall sets
    // the scale back to 1.
    const float k =
        Length(pullPoint - _ballController->BallSpawnPosition) / Config::SLINGSHOT_DISTANCE_MULTIPLIER;
    body->SetLocalScale({1.0f + k, 1.0f - k, 1.0f});
}

// --- ball ---

void BallController::SetSceneReferences(Platform::SpriteRenderer* imgBall, Platform::Transform* ballTransform,
                                        BallControllerShadowComponent* shadow,
                                        BallControllerSlingshotComponent* slingshot,
                                        BallControllerReflectionComponent* reflection) {
    _imgBall = imgBall;
    _ballTransform = ballTransform;
    _shadowComponent = shadow;
    _slingshotComponent = slingshot;
    _reflectionComponent = reflection;
}

bool BallController::HasEffect(BallEffectState effect) const {
    return std::find(EffectStateList.begin(), EffectStateList.end(), effect) != EffectStateList.end();
}

bool BallController::IsPlayerBall() const {
    return Data() != nullptr && Data()->UserType == UserType::Player;
}

const std::string& BallController::BallSprite() const {
    // The function returns a reference, so the empty result needs an object that outlives the
    // call.
    static const std::string none;
    return _imgBall ? _imgBall->Sprite() : none;
}

void BallController::OnShow() {
    // Init runs before the handlers are attached, so card and gravity events meet a ball whose
    // earlier state and effects are already cleared.
    Init();
    AddEvents();
}

void BallController::OnHide() {
    // The Hidden state also makes OnUpdate return early and AllowBlockBall answer false.
    State = BallState::Hidden;
    RemoveEvents();
}

void BallController::Init() {
    BallRigidBody2D = _ballTransform ? _ballTransform->Owner().Get<Platform::RigidBody>() : nullptr;
    State = BallState::Preparing;
    EffectStateList.clear();
    // Without this reset a ball shown again after a fade would never pass AllowDestroyBall.
    _fadeOutStarted = false;
    // The state, effects and fade flag are already reset at this point; what follows depends on
    // the data and is skipped.
    if (Data() == nullptr) {
        Platform::Log::Error("[BallController] - Init: shown without its data");
        return;
    }
    if (_imgBall != nullptr) _imgBall->SetFlipX(Data()->HoopSide == Common::HoopSide::Left);
    SetBallImage();
    InitPositionFields();
    InitAnimations();

    if (_shadowComponent != nullptr) {
        _shadowComponent->InjectBallController(this);
        _shadowComponent->Init(_imgBall);
    }
    if (_reflectionComponent != nullptr) {
        if (Data()->AllowReflection) _reflectionComponent->InjectBallController(this);
        // Set directly and not through HideBall, which skips the reflection when the data does not
        // allow one. A reused ball could otherwise keep a reflection from an earlier showing.
        SetAlpha(_reflectionComponent->ImgBallReflected(), 0.0f);
    }
    if (_slingshotComponent != nullptr && IsPlayerBall()) _slingshotComponent->InjectBallController(this);

    // The ball stays transparent from here until PrepareBall shows it.
    HideBall();
    // Has to follow the clearing of EffectStateList above, because it puts the gravity effect back
    // when the other side's card is already running.
    InitConfigs();
    if (_slingshotComponent != nullptr && IsPlayerBall()) _slingshotComponent->HideLineRenderer();
}

void BallController::InitAnimations() {
    if (Game::BallFadeOutAnimationController* fade = _animations.FadeOutAnimationController) {
        fade->InjectController(this);
        Platform::Weak<BallController> self(this);
        // The end of the fade is what turns DestroyBall into Destroy. The weak reference lets the
        // callback do nothing if the ball is gone by then.
        fade->Init([self] {
            if (BallController* ball = self.Get()) ball->Destroy();
        });
    }
    if (Game::BallSpawnAnimationController* spawn = _animations.SpawnAnimationController)
        spawn->InjectController(this);
    if (Game::BallComboAnimationController* combo = _animations.ComboAnimationController)
        combo->InjectController(this);
    if (Game::GravityAnimationController* gravity = _animations.GravityAnimationController) {
        gravity->InjectController(this);
        gravity->Init();
    }
    if (Game::BallSpawnAnimationController* spawn = _animations.SpawnAnimationController;
        spawn != nullptr && spawn->AllowPlay())
        spawn->Play();
    // The spark and shake controllers are set up for the player's ball alone, whereas the ones
    // above are set up for both sides.
    if (!IsPlayerBall()) return;
    if (Game::PistonsSparkAnimationController* spark = _animations.PistonsSparkAnimationController)
        spark->InjectController(this);
    if (Game::BallShakeAnimationController* shake = _animations.ShakeAnimationController) {
        shake->InjectController(this);
        shake->Init();
    }
}

void BallController::AddEvents() {
    RemoveEvents();  // a ball shown twice must not hear every event twice
    // The gravity card's start and end reach a waiting ball through the card module.
    if (CardModule* cards = App::Need<GameModuleSlot::Card>(OWNER, "AddEvents")) {
        _subscriptions.Add(cards->OnCardUsedEvent, this, &BallController::OnCardUsed);
        _subscriptions.Add(cards->OnCardUseCompletedEvent, this, &BallController::OnCardUseCompleted);
    }
    if (Game::GravityAnimationController* gravity = _animations.GravityAnimationController) {
        _subscriptions.Add(gravity->OnGravityAnimationStartedEvent, this,
                           &BallController::OnGravityAnimationStarted);
        _subscriptions.Add(gravity->OnGravityAnimationFinishedEvent, this,
                           &BallController::OnGravityAnimationFinished);
    }
    if (IsPlayerBall() && _animations.ComboAnimationController != nullptr)
        _animations.ComboAnimationController->AddEvents();
}

void BallController::RemoveEvents() {
    _subscriptions.Clear();
    // The combo controller attaches its own handlers, which the Clear above does not reach. It is
    // told whoever owns the ball, so a ball that changes sides between showings keeps none of
    // them.
    if (_animations.ComboAnimationController != nullptr) _animations.ComboAnimationController->RemoveEvents();
}

void BallController::OnGravityAnimationStarted(Core::KEventSender, const Core::KEventArgs&) {
    // Freezes the shadow's alpha for the length of the animation: OnUpdate passes this flag on, so
    // position and scale still follow. PrepareBall sets it again.
    _allowUpdateAlpha = false;
    if (_shadowComponent != nullptr) _shadowComponent->UpdateShadow(false);
}

void BallController::OnGravityAnimationFinished(Core::KEventSender, const Core::KEventArgs&) {
    // Ends the ball directly, since AllowDestroyBall refuses a ball under the gravity effect and
    // the usual fade would not start for it.
    Destroy();
}

void BallController::OnCardUsed(Core::KEventSender, const CardUsedEventArgs& e) {
    if (IsGravityCard(e.CardConfigData)) OnGravityCard(e.UserType, true);
}

void BallController::OnCardUseCompleted(Core::KEventSender, const CardUseCompletedEventArgs& e) {
    if (IsGravityCard(e.CardConfigData)) OnGravityCard(e.UserType, false);
}

void BallController::OnGravityCard(UserType cardUser, bool started) {
    // A flying ball keeps the weight and the look it was thrown with.
    if (State == BallState::InAir || Data() == nullptr) return;
    // Comes before the check on the card's user, so a waiting ball of either side takes its
    // current gravity scale. The effect and the stone look below go only to the ball of the card
    // user's opponent.
    InitGravityConfig();
    if (cardUser != Common::OtherUser(Data()->UserType)) return;
    if (started) {
        // InitCardConfigs may already have added the effect when the ball was shown during a
        // running card; the check keeps it listed once.
        if (!HasEffect(BallEffectState::InEffectOfGravity))
            EffectStateList.push_back(BallEffectState::InEffectOfGravity);
    } else {
        std::erase(EffectStateList, BallEffectState::InEffectOfGravity);
    }
    SetBallImage();
}

void BallController::InitPositionFields() {
    // Takes the transform's place at the time of showing, so the ball must be positioned before it
    // is shown. The slingshot measures its pull from here and ShootBall launches from here.
    if (_ballTransform != nullptr) BallSpawnPosition = _ballTransform->Position();
}

void BallController::InitConfigs() {
    InitGravityConfig();
    InitCardConfigs();
}

void BallController::SetBallImage() {
    if (Data() == nullptr || _imgBall == nullptr) return;
    const UserType other = Common::OtherUser(Data()->UserType);
    // The active flag is looked up under the card's user, the opponent of this ball's owner, while
    // InitGravityConfig looks up the scale under the owner. Swapping the two keys would turn the
    // wrong ball to stone.
    if (GameConfig::ValueOf(GameConfig::USERS_GRAVITY_ACTIVE_DICTIONARY, other, false)) {
        // Remembers the sprite only while it is not the stone one. A second call during the same
        // card would otherwise store the stone as the ball's own look and leave nothing to
        // restore.
        if (_imgBall->Sprite() != STONE_BALL_SPRITE) _spriteBeforeStone = _imgBall->Sprite();
        _imgBall->SetSprite(STONE_BALL_SPRITE);
    } else {
        // A ball that was stone gets its own sprite back (a ball the pool has reskinned
        // since is left as it is).
        if (_imgBall->Sprite() == STONE_BALL_SPRITE && !_spriteBeforeStone.empty())
            _imgBall->SetSprite(_spriteBeforeStone);
        // The owner's character's ball; without a character the ball keeps the sprite it has.
        const std::string name = OwnerCharacterName();
        // A known character's ball replaces the sprite restored above, so the remembered one is
        // what remains when no name is found.
        if (!name.empty()) {
            const SpriteResourceProvider::Sprite sprite = SpriteResourceProvider::GetCharacterBall(name);
            // When the provider has no sprite, the name is built by pattern: a character named Fox
            // gives "Image_Fox_Ball".
            _imgBall->SetSprite(sprite ? sprite->name : "Image_" + name + "_Ball");
        }
    }
    if (IsPlayerBall() && _animations.ShakeAnimationController != nullptr)
        _animations.ShakeAnimationController->RefreshBallImage(Data()->HoopSide);
}

// The player's name comes from the equipped character and the opponent's from the match's opponent
// info. A gap anywhere along either chain gives an empty string, which SetBallImage takes as
// leaving the sprite alone.
std::string BallController::OwnerCharacterName() const {
    if (Data() == nullptr) return {};
    if (Data()->UserType == UserType::Player) {
        const auto* characters = App::Need<App::AppManagerSlot::Character>(OWNER, "SetBallImage");
        const Data::CharacterData* equipped =
            characters != nullptr ? characters->EquippedCharacterData() : nullptr;
        const Data::CharacterConfigData* config = equipped != nullptr ? equipped->ConfigData() : nullptr;
        return config != nullptr ? config->Name : std::string();
    }
    const Data::OpponentInfo* opponent = GameplayLookups::Opponent(OWNER, "SetBallImage");
    return opponent != nullptr && opponent->CharacterConfigData ? opponent->CharacterConfigData->Name
                                                                : std::string();
}

void BallController::InitGravityConfig() {
    if (BallRigidBody2D == nullptr || Data() == nullptr) return;
    BallRigidBody2D->SetGravityScale(GameConfig::ValueOf(GameConfig::USERS_GRAVITY_SCALE_Y_DICTIONARY,
                                                         Data()->UserType, Config::PHYSICS_GRAVITY_SCALE_Y));
}

void BallController::InitCardConfigs() {
    if (Data() == nullptr) return;
    // A ball shown while the other side's gravity card is already running has missed OnCardUsed,
    // so the effect is read from the shared dictionary here.
    if (GameConfig::ValueOf(GameConfig::USERS_GRAVITY_ACTIVE_DICTIONARY, Common::OtherUser(Data()->UserType),
                            false) &&
        !HasEffect(BallEffectState::InEffectOfGravity))
        EffectStateList.push_back(BallEffectState::InEffectOfGravity);
}

void BallController::ShowBall() {
    SetAlpha(_imgBall, 1.0f);
    if (_shadowComponent != nullptr) _shadowComponent->Show();
    if (_reflectionComponent != nullptr && Data() != nullptr && Data()->AllowReflection)
        _reflectionComponent->Show();
}

void BallController::HideBall() {
    // Hiding works through alpha alone, so the objects stay active and their transforms can still
    // be placed and read.
    SetAlpha(_imgBall, 0.0f);
    if (_shadowComponent != nullptr) _shadowComponent->Hide();
    if (_reflectionComponent != nullptr && Data() != nullptr && Data()->AllowReflection)
        _reflectionComponent->Hide();
}

void BallController::PrepareBall() {
    if (Data() == nullptr) return;
    _allowUpdateAlpha = true;
    State = BallState::Shooting;
    ShowBall();
    // Places the reflection at once; otherwise it would show at its last position until the next
    // OnUpdate.
    if (Data()->AllowReflection && _reflectionComponent != nullptr) _reflectionComponent->UpdateReflection();
    if (!IsPlayerBall()) {
        // Must follow ShowBall, which has just set the image to full alpha; this lowers it again
        // by the ball's distance.
        UpdateBallAlpha();
        return;
    }
    if (_ballTransform != nullptr)
        Platform::Tweens::PunchScale(&_ballTransform->Owner(), PREPARE_PUNCH, PREPARE_PUNCH_DURATION,
                                     PREPARE_PUNCH_VIBRATO, PREPARE_PUNCH_ELASTICITY);
    if (_slingshotComponent != nullptr) _slingshotComponent->ShowLineRenderer();
    if (Game::BallComboAnimationController* combo = _animations.ComboAnimationController) {
        if (GameScoreModule* score = App::Need<GameModuleSlot::Score>(OWNER, "PrepareBall"))
            combo->RefreshComboAnimation(score->UserCombo(UserType::Player));
    }
    if (_animations.ShakeAnimationController != nullptr) _animations.ShakeAnimationController->ShowGlow();
}

// Moves the ball from aiming to flight. A velocity that is not finite becomes zero, so the ball
// drops from its spawn spot and NaN or infinity never reaches the body.
void BallController::ShootBall(Vec2 velocity) {
    if (Data() == nullptr) return;
    if (!std::isfinite(velocity.x) || !std::isfinite(velocity.y)) {
        Platform::Log::Warning(
            "[BallController] - ShootBall: the launch velocity ({0}, {1}) is not finite, "
            "the {2} ball leaves at rest",
            velocity.x, velocity.y, Platform::EnumName(Data()->UserType));
        velocity = {};
    }
    State = BallState::InAir;
    if (_ballTransform != nullptr) {
        // The prepare punch must not scale the ball once it flies.
        Platform::Tweens::Kill(&_ballTransform->Owner());
        // Brings the ball back from the pull point, so the flight starts at the spawn spot however
        // far the slingshot was drawn.
        _ballTransform->SetPosition(BallSpawnPosition);
    }
    if (BallRigidBody2D != nullptr) {
        BallRigidBody2D->SetType(Platform::BodyType::Dynamic);
        BallRigidBody2D->SetVelocity(velocity);
        // The spin grows with the speed, and its sign follows the horizontal direction: a velocity
        // of (-3, 4) has length 5 and gives -5 * SPIN_PER_SPEED. A vertical shot, with x at 0,
        // takes the positive sign.
        const float spin = SPIN_PER_SPEED * velocity.Length();
        BallRigidBody2D->SetAngularVelocity(velocity.x >= 0.0f ? spin : -spin);
    }
    // Undoes the distance fade that PrepareBall gave an enemy ball.
    SetAlpha(_imgBall, 1.0f);
    if (!IsPlayerBall()) return;
    if (Game::PistonsSparkAnimationController* spark = _animations.PistonsSparkAnimationController;
        spark != nullptr && spark->AllowPlay())
        spark->Play();
    // Removes the slingshot's stretch and whatever scale the killed punch left behind.
    if (_ballTransform != nullptr) _ballTransform->SetLocalScale({1.0f, 1.0f, 1.0f});
    if (_animations.SpawnAnimationController != nullptr)
        _animations.SpawnAnimationController->SetPinActive(false);
    if (_slingshotComponent != nullptr) _slingshotComponent->HideLineRenderer();
    if (_animations.ComboAnimationController != nullptr) _animations.ComboAnimationController->Stop();
}

void BallController::UpdateBallAlpha() {
    if (Data() == nullptr || _ballTransform == nullptr) return;
    std::vector<HorizontalSpawnAreaData> bands;
    // The spawn bands may throw a logic_error; it is logged here and the ball keeps its current
    // alpha, so the error does not reach the caller.
    try {
        bands = Config::HORIZONTAL_USER_BALL_SPAWN_AREAS();
    } catch (const std::logic_error& error) {
        Platform::Log::Error("[BallController] - UpdateBallAlpha: {0}", error.what());
        return;
    }
    auto band = std::find_if(bands.begin(), bands.end(), [&](const HorizontalSpawnAreaData& b) {
        return b.HoopSide == Data()->HoopSide;
    });
    if (band == bands.end()) {
        Platform::Log::Error("[BallController] - UpdateBallAlpha: the court has no spawn band for {0}",
                             Platform::EnumName(Data()->HoopSide));
        return;
    }
    const float width = band->TotalHorizontalArea();
    // Written as a negation so that a NaN width is refused along with zero and negative ones
    // before the division.
    if (!(width > 0.0f)) return;
    // t is 1 at the band's close edge and falls to 0 one full width away. With the edge at 2, a
    // width of 8 and the ball at 6, t is 0.5; if ENEMY_MIN_ALPHA were 0.4, the alpha would be 0.4
    // + 0.6 * 0.5 = 0.7. Farther out it stays at the minimum.
    const float t =
        1.0f - std::fabs(band->OnePtSpawnArea.CloseXPosition - _ballTransform->Position().x) / width;
    SetAlpha(_imgBall,
             t >= 0.0f ? ENEMY_MIN_ALPHA + (1.0f - ENEMY_MIN_ALPHA) * std::min(t, 1.0f) : ENEMY_MIN_ALPHA);
}

bool BallController::AllowUpdateBallAlpha() const {
    return !IsPlayerBall() && _allowUpdateAlpha;
}

void BallController::OnDestroy() {
    // The sequence moves this ball's transform and must not keep running after the ball is
    // destroyed.
    if (_movePathSequence) _movePathSequence->Kill();
}

void BallController::OnUpdate() {
    if (!Visible() || Data() == nullptr) return;
    // A ball that is still preparing or already hidden needs no following; its shadow and
    // reflection are transparent then.
    if (State != BallState::Shooting && State != BallState::InAir) return;
    if (Game::BallComboAnimationController* combo = _animations.ComboAnimationController;
        combo != nullptr && combo->AllowUpdateComboAnimationRotation())
        combo->UpdateComboAnimationRotation();
    if (_shadowComponent != nullptr) _shadowComponent->UpdateShadow(_allowUpdateAlpha);
    if (Data()->AllowReflection && _reflectionComponent != nullptr) _reflectionComponent->UpdateReflection();
}

// Starts the fade and returns at once; Destroy follows from the callback given to the fade
// controller in InitAnimations. The first flag keeps the shadow's alpha from being recalculated
// during the fade, the second keeps AllowDestroyBall from agreeing twice.
void BallController::DestroyBall() {
    _allowUpdateAlpha = false;
    _fadeOutStarted = true;
    if (_animations.FadeOutAnimationController != nullptr) _animations.FadeOutAnimationController->Play();
}

bool BallController::AllowDestroyBall() const {
    // The touch count must exceed the threshold: with a threshold of 2, the third touch is the
    // first to qualify. Balls under the gravity effect are left out because their own animation
    // ends them.
    return !_fadeOutStarted && Data() != nullptr &&
           Data()->GroundTouchCount > Config::BALL_GROUND_TOUCH_COUNT_FOR_SCORE_THRESHOLD && Visible() &&
           !HasEffect(BallEffectState::InEffectOfGravity);
}

void BallController::Destroy() {
    // Destroy can also be reached from the gravity animation, so a fade may still be running and
    // is stopped first.
    if (_animations.FadeOutAnimationController != nullptr) _animations.FadeOutAnimationController->Stop();
    // The magnet path's sequence is one of the root's: a ball ended on its way is not moved
    // (nor let fall) once it is back in its pool.
    Platform::Tweens::Kill(&Object());
    // Raised before Hide, so handlers receive the ball with its data and state still in place.
    if (OnBallDestroyedEvent.HasHandlers() && Data() != nullptr) {
        BallDestroyedEventArgs args;
        args.UserType = Data()->UserType;
        args.BallController = this;
        OnBallDestroyedEvent.Raise(this, args);
    }
    Hide();
}

bool BallController::AllowBlockBall() const {
    // A ball led by the magnet is still InAir, so the state alone would let it be blocked on its
    // way.
    return State == BallState::InAir && !HasEffect(BallEffectState::InEffectOfMagnet);
}

void BallController::PlayMagnetAnimation(const std::vector<Vec3>& path) {
    if (_ballTransform == nullptr) return;
    if (BallRigidBody2D != nullptr) {
        // Physics must let go of the ball while the tween moves it: a kinematic body is not pulled
        // by gravity, and the cleared velocities keep it from drifting off the path.
        BallRigidBody2D->SetType(Platform::BodyType::Kinematic);
        BallRigidBody2D->SetVelocity({});
        BallRigidBody2D->SetAngularVelocity(0.0f);
    }
    // A second magnet run replaces the first; two sequences at once would both move the same
    // transform.
    if (_movePathSequence) _movePathSequence->Kill();
    _movePathSequence = Platform::Tweens::NewSequence();
    // This target is what the kill in Destroy finds the sequence by.
    _movePathSequence->SetTarget(Platform::WeakAny(&Object()));
    Platform::Weak<BallController> self(this);
    Platform::TweenPtr move =
        Platform::Tweens::MovePath(&_ballTransform->Owner(), path, MAGNET_PATH_DURATION,
                                   Platform::PathType::CubicBezier, MAGNET_PATH_RESOLUTION);
    move->OnComplete([self] {
        if (BallController* ball = self.Get()) ball->EndMagnetAnimation();
    });
    _movePathSequence->Append(move);
    if (!HasEffect(BallEffectState::InEffectOfMagnet))
        EffectStateList.push_back(BallEffectState::InEffectOfMagnet);
}

void BallController::EndMagnetAnimation() {
    // From here AllowBlockBall accepts the ball again, provided it is still InAir.
    std::erase(EffectStateList, BallEffectState::InEffectOfMagnet);
    // It drops from the path's end at rest.
    if (BallRigidBody2D != nullptr) BallRigidBody2D->SetType(Platform::BodyType::Dynamic);
    // This runs from the path's own completion callback. Dropping the pointer afterwards means
    // that a later magnet run or OnDestroy finds no old sequence to kill.
    if (_movePathSequence) _movePathSequence->Kill();
    _movePathSequence.reset();
}

}  // namespace Tessaly::Swishvale::Game
