#pragma once

#include "framework/core/KEventHandler.h"
#include "framework/core/KView.h"
#include "game/presentation/cards/CardModel.h"
#include "platform/core/Lifetime.h"
#include "platform/core/Subscriptions.h"
#include "platform/scene/Math.h"
#include "platform/tween/Sequence.h"

namespace Tessaly::Platform {
class CanvasGroup;
class SceneObject;
class SpriteRenderer;
class Transform;
}  // namespace Tessaly::Platform

namespace Tessaly::Swishvale::Components::EventDispatcher {
class KMouseEventDispatcher;
}

namespace Tessaly::Swishvale::Game {

class CardClickAnimView;

// One card of a hand, drawn in the court's world space: the card's picture in its rarity
// frame, the card back over it for the opponent's cards, the pointing-hand hint and the
// usage-indicator flash. A tap on its collider counts only while the match is being played,
// on the player's own card, with the quit popup closed. A used card flies in two legs onto
// its tile: out and up in size, then onto the tile, shrinking.
class CardView : public Tessaly::Mvc::KView<CardModel> {
public:
    static constexpr const char* TEMPLATE_NAME = "GameplayCard";
    // The flying card is drawn over everything else on the court.
    static constexpr int FLIGHT_SORTING_ORDER = 20;
    static constexpr float FLIGHT_LEG_DURATION = 0.6f;
    static constexpr float FLIGHT_OUT_SCALE = 1.2f;
    static constexpr float FLIGHT_LANDING_SCALE = 0.7f;
    // The card's size in world units at scale 1.
    static constexpr Platform::Vec2 CARD_SIZE{1.1f, 1.5f};

    struct SceneReferences {
        Platform::SpriteRenderer* SpriteRendererCard = nullptr;
        Platform::SpriteRenderer* SpriteRendererCardFrame = nullptr;
        Components::EventDispatcher::KMouseEventDispatcher* CardEventDispatcher = nullptr;
        CardClickAnimView* ClickAnimView = nullptr;
        Platform::SceneObject* GoCardHandAnim = nullptr;
        Platform::CanvasGroup* CgView = nullptr;
    };

    Core::KEventHandler<> OnCardClickedEvent;
    Core::KEventHandler<> OnCardClickAnimationFinishedEvent;
    Core::KEventHandler<> OnCardUseAnimationFinishedEvent;

    // Registers the card object's template with the object templates, for the card pool.
    static void RegisterTemplate();
    // Builds one card object on `root`: picture, frame, back, hand hint, collider, dispatcher.
    static void Build(Platform::SceneObject& root);

    // Names the object, dresses the picture and frame, starts the click animation view,
    // hides the hand hint and makes the card opaque.
    void Init();
    bool AllowCardClick() const;
    void PlayHandAnimation();
    void StopHandAnimation();
    bool IsHandAnimationShown() const;
    void PlayCardUseIndicatorAnimation();
    void StopCardUseIndicatorAnimation();
    // The flight: out to `firstTarget` (world), then onto `landing` (a world or canvas transform).
    void PlayCardUseAnimation(Platform::Vec3 firstTarget, Platform::Transform* landing);
    // The alpha of the whole card (its canvas group and every sprite under it).
    void SetAlpha(float alpha);
    float Alpha() const;

    Platform::SceneObject* GoCardHandAnim() const { return _goCardHandAnim.Get(); }
    Platform::CanvasGroup* CgView() const { return _cgView.Get(); }
    CardClickAnimView* ClickAnimView() const { return _cardClickAnimView.Get(); }

    // Where a transform stands in the world: a canvas object's screen centre seen through
    // the main camera, any other object's world position.
    static Platform::Vec3 WorldPositionOf(const Platform::Transform& transform);

    void SetSceneReferences(const SceneReferences& references);

protected:
    void OnShow() override { Init(); }
    void OnHide() override;
    void OnAddEvents() override;
    void OnRemoveEvents() override;

private:
    void OnCardClicked(Core::KEventSender sender, const Core::KEventArgs& e);
    void OnClickAnimationFinished(Core::KEventSender sender, const Core::KEventArgs& e);
    void StopFlight();

    Platform::Weak<Platform::SpriteRenderer> _spriteRendererCard;
    Platform::Weak<Platform::SpriteRenderer> _spriteRendererCardFrame;
    Platform::Weak<Components::EventDispatcher::KMouseEventDispatcher> _cardEventDispatcher;
    Platform::Weak<CardClickAnimView> _cardClickAnimView;
    Platform::Weak<Platform::SceneObject> _goCardHandAnim;
    Platform::Weak<Platform::CanvasGroup> _cgView;
    Platform::SequencePtr _flight;
    Platform::Subscriptions _subscriptions;
};

}  // namespace Tessaly::Swishvale::Game
