/*
 * Builds a hand card as world sprites with a tap collider, dresses it from the model, and flies it
 * to its landing place when used. The flight moves the root while CardClickAnimView scales the
 * child holder, so the two can overlap without fighting over one transform. Taps pass
 * AllowCardClick before they leave as an event, and the click animation's end is passed straight
 * on. _flight holds whichever leg of the flight is running, so StopFlight can end it at any point.
 * OnHide undoes what a use has left behind.
 */
#include "game/presentation/cards/CardView.h"

#include <string>

#include "common/CardConfigData.h"
#include "framework/core/KMouseEventDispatcher.h"
#include "framework/utilities/KRarityColor.h"
#include "game/application/GameState.h"
#include "game/application/managers/GameStateManager.h"
#include "game/presentation/cards/CardClickAnimView.h"
#include "game/presentation/gameplay/GameplayLookups.h"
#include "game/presentation/gameplay/GameplayViewTemplate.h"
#include "platform/animation/SortingGroup.h"
#include "platform/animation/SpriteRenderer.h"
#include "platform/assets/Sprite.h"
#include "platform/json/EnumNames.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/render/Camera.h"
#include "platform/scene/ObjectTemplates.h"
#include "platform/scene/SceneObject.h"
#include "platform/scene/Transform.h"
#include "platform/tween/Tweens.h"
#include "platform/widgets/CanvasGroup.h"
#include "platform/widgets/RectTransform.h"
#include "ui/assets/SpriteResourceProvider.h"

namespace Tessaly::Swishvale::Game {
namespace {

using Components::EventDispatcher::KMouseEventDispatcher;
using Platform::SceneObject;

constexpr const char* CARD_LAYER = "Cards";
// Under the flying card's group, drawn over the court's markings.
constexpr int ORDER_FRAME = 14;
// Picture above frame, back above picture: showing the back is enough to hide the card's face. The
// hand is drawn over them all.
constexpr int ORDER_PICTURE = 15;
constexpr int ORDER_BACK = 16;
constexpr int ORDER_HAND = 17;
constexpr float FRAME_BORDER = 0.08f;
constexpr Platform::Color PICTURE_FALLBACK = Platform::Color::FromBytes(230, 230, 230);
constexpr Platform::Color BACK_COLOR = Platform::Color::FromBytes(40, 52, 120);
constexpr Platform::Color HAND_COLOR = Platform::Color::FromBytes(255, 214, 170);

// A layer of its own that touches nothing: the collider is there for taps, never for balls.
int CardLayer() {
    return Platform::PhysicsWorld::Current().Layers().DefineTapOnly(CARD_LAYER);
}

}  // namespace

void CardView::RegisterTemplate() {
    Platform::ObjectTemplates::Register(TEMPLATE_NAME, [](SceneObject& root) { Build(root); });
}

// The view is added last, when all the parts it refers to exist. It receives them as raw pointers
// and keeps weak ones.
void CardView::Build(SceneObject& root) {
    SceneReferences references;
    // The animations play on the holder, the flight moves the root.
    SceneObject* holder = root.CreateChild("CardVisual");
    references.SpriteRendererCardFrame = GameplayViewTemplate::AddSprite(
        *holder->CreateChild("Frame"), "Image_Card_Frame", CARD_SIZE, Platform::Color::White(), ORDER_FRAME);
    // Smaller than the frame by 0.08 on each side, which leaves the frame visible as a rim that
    // Init tints by rarity.
    references.SpriteRendererCard = GameplayViewTemplate::AddSprite(
        *holder->CreateChild("Card"), "Image_Card",
        {CARD_SIZE.x - FRAME_BORDER * 2.0f, CARD_SIZE.y - FRAME_BORDER * 2.0f}, PICTURE_FALLBACK,
        ORDER_PICTURE);
    SceneObject* back = holder->CreateChild("CardBackground");
    GameplayViewTemplate::AddSprite(*back, "Image_Card_Back", CARD_SIZE, BACK_COLOR, ORDER_BACK);
    auto* anim = holder->AddBehaviour<CardClickAnimView>();
    // The animation view switches this back on for an enemy card and off for a player's, so Build
    // need not choose.
    anim->SetSceneReferences(back);
    references.ClickAnimView = anim;

    // Attached to the root rather than the holder, so the click and indicator clips do not scale
    // the hand. It starts hidden until PlayHandAnimation.
    SceneObject* hand = root.CreateChild("CardHandAnim");
    hand->GetTransform().SetLocalPosition({0.3f, -0.6f, 0.0f});
    GameplayViewTemplate::AddSprite(*hand, "Image_Tutorial_Hand", {0.5f, 0.6f}, HAND_COLOR, ORDER_HAND);
    hand->SetActive(false);
    references.GoCardHandAnim = hand;

    const int layer = CardLayer();
    // A negative index means no layer was obtained, and the root then keeps the one it has.
    if (layer >= 0) root.SetLayer(layer);
    auto* collider = root.AddBehaviour<Platform::BoxCollider>();
    collider->SetSize(CARD_SIZE);
    collider->SetTrigger(true);
    references.CardEventDispatcher = root.AddBehaviour<KMouseEventDispatcher>();
    references.CgView = root.AddBehaviour<Platform::CanvasGroup>();
    root.AddBehaviour<CardView>()->SetSceneReferences(references);
}

void CardView::SetSceneReferences(const SceneReferences& references) {
    _spriteRendererCard = Platform::Weak<Platform::SpriteRenderer>(references.SpriteRendererCard);
    _spriteRendererCardFrame = Platform::Weak<Platform::SpriteRenderer>(references.SpriteRendererCardFrame);
    _cardEventDispatcher = Platform::Weak<KMouseEventDispatcher>(references.CardEventDispatcher);
    _cardClickAnimView = Platform::Weak<CardClickAnimView>(references.ClickAnimView);
    _goCardHandAnim = Platform::Weak<SceneObject>(references.GoCardHandAnim);
    _cgView = Platform::Weak<Platform::CanvasGroup>(references.CgView);
}

// Without a catalogue record nothing is changed, so the card keeps its earlier look and its
// animation view is not set up.
void CardView::Init() {
    const Data::CardConfigData* config = _model ? _model->CardConfigData : nullptr;
    if (config == nullptr) return;
    const std::string cardName(Platform::EnumName(config->Id));
    Object().SetName(std::string(Platform::EnumName(_model->UserType)) + "_Card_" + cardName);
    if (Platform::SpriteRenderer* picture = _spriteRendererCard.Get()) {
        using Provider = Infrastructure::Services::SpriteResourceProvider;
        if (Provider::Sprite sprite = Provider::GetCardSpriteSmall(cardName)) {
            picture->SetSprite(sprite->name);
            picture->SetColor(sprite->color);
        } else {
            // No art loaded: the placeholder of the card's own sprite name.
            const std::string name = Provider::CardSpriteSmallName(cardName);
            picture->SetSprite(name);
            picture->SetColor(Platform::Sprite::ColorFor(name));
        }
    }
    if (Platform::SpriteRenderer* frame = _spriteRendererCardFrame.Get())
        frame->SetColor(Utilities::KRarityColor::GetCardRarityColor(config->Rarity));
    // Sets the card back by owner and subscribes to the card module. OnHide pairs it with DeInit.
    if (CardClickAnimView* anim = _cardClickAnimView.Get()) anim->Init(config, _model);
    StopHandAnimation();
    // Comes after the colours are set, since SetColor also replaces the alpha. A card that was
    // faded to zero in an earlier use becomes visible again here.
    SetAlpha(1.0f);
}

// The flight is stopped first because StopFlight also removes the sorting group. The last call
// ends the remaining tweens that target this view, such as the controller's fade of an Instant
// card.
void CardView::OnHide() {
    StopFlight();
    if (CardClickAnimView* anim = _cardClickAnimView.Get()) anim->DeInit();
    StopHandAnimation();
    Platform::Tweens::Kill(this);
}

void CardView::OnAddEvents() {
    if (KMouseEventDispatcher* dispatcher = _cardEventDispatcher.Get())
        _subscriptions.Add(dispatcher->OnMouseUpAsButtonEvent, this, &CardView::OnCardClicked);
    if (CardClickAnimView* anim = _cardClickAnimView.Get())
        _subscriptions.Add(anim->AnimationFinishedEvent, this, &CardView::OnClickAnimationFinished);
}

void CardView::OnRemoveEvents() {
    _subscriptions.Clear();
}

// Enemy cards never take a tap. A player's card takes one only while the state is Playing and the
// pause menu is not enabled; with no state manager the answer is no.
bool CardView::AllowCardClick() const {
    if (!_model || _model->UserType == Common::UserType::Enemy) return false;
    GameStateManager* state = GameManagerContainer::Find<MatchManagerSlot::State>();
    if (state == nullptr) return false;
    return state->State() == GameState::Playing &&
           state->GetGamePauseMenuState() != GamePauseMenuState::Enabled;
}

void CardView::OnCardClicked(Core::KEventSender, const Core::KEventArgs&) {
    if (!AllowCardClick()) return;
    OnCardClickedEvent.Raise(this, Core::KEventArgs::Empty());
}

// Reached by the pop and by the flip alike; the indicator pulse does not report its end.
void CardView::OnClickAnimationFinished(Core::KEventSender, const Core::KEventArgs&) {
    OnCardClickAnimationFinishedEvent.Raise(this, Core::KEventArgs::Empty());
}

void CardView::PlayHandAnimation() {
    if (SceneObject* hand = _goCardHandAnim.Get()) hand->SetActive(true);
}

void CardView::StopHandAnimation() {
    if (SceneObject* hand = _goCardHandAnim.Get()) hand->SetActive(false);
}

bool CardView::IsHandAnimationShown() const {
    SceneObject* hand = _goCardHandAnim.Get();
    return hand != nullptr && hand->ActiveSelf();
}

void CardView::PlayCardUseIndicatorAnimation() {
    if (CardClickAnimView* anim = _cardClickAnimView.Get())
        anim->PlayCardUseIndicatorAnimation();
}

void CardView::StopCardUseIndicatorAnimation() {
    if (CardClickAnimView* anim = _cardClickAnimView.Get())
        anim->StopCardUseIndicatorAnimation();
}

// Writes the same alpha to the group and to the sprites, replacing whatever alpha a sprite's own
// colour had.
void CardView::SetAlpha(float alpha) {
    if (Platform::CanvasGroup* group = _cgView.Get()) group->SetAlpha(alpha);
    // The card is drawn in the world, where a canvas group does not reach: its sprites fade too.
    for (Platform::SpriteRenderer* sprite : Object().GetAllInChildren<Platform::SpriteRenderer>(true)) {
        Platform::Color color = sprite->GetColor();
        color.a = alpha;
        sprite->SetColor(color);
    }
}

// The canvas group is the one place the value is read back from; without it the card counts as
// fully opaque.
float CardView::Alpha() const {
    Platform::CanvasGroup* group = _cgView.Get();
    return group ? group->Alpha() : 1.0f;
}

// Finds where an object appears in the match world. Something on a canvas is converted through the
// main camera from the centre of its screen bounds: a tile at x 100, y 40, sized 120 by 160, is
// taken at screen point (160, 120). The result has z zero.
Platform::Vec3 CardView::WorldPositionOf(const Platform::Transform& transform) {
    const SceneObject& object = transform.Owner();
    if (const auto* rect = object.Get<Platform::RectTransform>();
        rect != nullptr && rect->RootCanvas() != nullptr) {
        const Platform::Camera* camera = Platform::Camera::Main();
        if (camera != nullptr) {
            const Platform::DrawRect bounds = rect->ScreenBounds();
            const Platform::Vec2 world =
                camera->ScreenToWorld({bounds.x + bounds.w * 0.5f, bounds.y + bounds.h * 0.5f});
            return {world.x, world.y, 0.0f};
        }
    }
    // Used for objects that are not on a canvas, and for canvas objects when there is no main
    // camera.
    return transform.Position();
}

// Ends either leg without raising the finished event, as that is raised only when the second leg
// completes. The card stays where it was stopped; its position is not reset here.
void CardView::StopFlight() {
    if (_flight) _flight->Kill();
    _flight.reset();
    // A card back in the pool draws with the hand again.
    if (auto* group = Object().Get<Platform::SortingGroup>()) Platform::Behaviour::Destroy(group);
}

// Flies in two legs of equal length: out to firstTarget while scaling to FLIGHT_OUT_SCALE, then in
// to the landing place while scaling to FLIGHT_LANDING_SCALE and turning upright. The finished
// event comes after the second leg.
void CardView::PlayCardUseAnimation(Platform::Vec3 firstTarget, Platform::Transform* landing) {
    using Platform::Tweens;
    // Also removes the sorting group of an earlier flight, so the one added below is the only one.
    StopFlight();
    SceneObject* card = &Object();
    // Lifts the card's sprites as one unit to the flight's sorting order. The group stays after
    // landing, until StopFlight runs.
    auto* group = card->AddBehaviour<Platform::SortingGroup>();
    group->SetSortingLayer(GameplayViewTemplate::SORTING_LAYER);
    group->SetSortingOrder(FLIGHT_SORTING_ORDER);

    Platform::Weak<CardView> self(this);
    // Held through the owning object, which may be destroyed during the first leg. With no
    // landing, or one that is gone, the second leg ends where the card already is and only scales
    // and turns it.
    Platform::Weak<SceneObject> target(landing ? &landing->Owner() : nullptr);
    Platform::SequencePtr out = Tweens::NewSequence();
    out->SetTarget(Platform::WeakAny(this));
    Platform::TweenPtr move = Tweens::Move(card, firstTarget, FLIGHT_LEG_DURATION);
    // OutQuart slows the card down as it nears the first target, and InQuart on the second leg
    // picks up speed from there, so the turning point reads as a brief hover.
    move->SetEase(Platform::Ease::OutQuart);
    Platform::TweenPtr grow = Tweens::Scale(card, FLIGHT_OUT_SCALE, FLIGHT_LEG_DURATION);
    grow->SetEase(Platform::Ease::OutQuart);
    // Both start at zero and so run side by side, and the leg lasts as long as one of them.
    out->Insert(0.0f, move).Insert(0.0f, grow);
    out->OnComplete([self, target] {
        CardView* view = self.Get();
        if (view == nullptr) return;
        SceneObject* object = &view->Object();
        // Read when the second leg starts: the tile may have moved in its strip meanwhile.
        const Platform::Vec3 landingAt =
            target.Get() ? WorldPositionOf(target.Get()->GetTransform()) : object->GetTransform().Position();
        Platform::SequencePtr in = Tweens::NewSequence();
        in->SetTarget(Platform::WeakAny(view));
        Platform::TweenPtr moveIn = Tweens::Move(object, landingAt, FLIGHT_LEG_DURATION);
        moveIn->SetEase(Platform::Ease::InQuart);
        Platform::TweenPtr shrink = Tweens::Scale(object, FLIGHT_LANDING_SCALE, FLIGHT_LEG_DURATION);
        shrink->SetEase(Platform::Ease::InQuart);
        // Brings a card that was tilted in the hand to rotation zero by the time it lands.
        Platform::TweenPtr turn = Tweens::Rotate(object, 0.0f, FLIGHT_LEG_DURATION);
        turn->SetEase(Platform::Ease::InQuart);
        in->Insert(0.0f, moveIn).Insert(0.0f, shrink).Insert(0.0f, turn);
        in->OnComplete([self] {
            if (CardView* live = self.Get()) {
                // Cleared before the event is raised, so a listener that starts another flight or
                // hides the card does not find the finished one still held.
                live->_flight.reset();
                live->OnCardUseAnimationFinishedEvent.Raise(live, Core::KEventArgs::Empty());
            }
        });
        // Replaces the finished first leg, so StopFlight now reaches the second one.
        view->_flight = in;
    });
    _flight = out;
}

}  // namespace Tessaly::Swishvale::Game
