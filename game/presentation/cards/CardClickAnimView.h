#pragma once

#include <memory>
#include <string>

#include "platform/core/Lifetime.h"
#include "platform/core/Subscriptions.h"
#include "platform/tween/Tween.h"
#include "ui/views/AnimViewController.h"

namespace Tessaly::Platform {
class SceneObject;
}

namespace Tessaly::Swishvale::Data {
struct CardConfigData;
}

namespace Tessaly::Swishvale::Game {

class CardModel;
struct CardUsedEventArgs;

// The card's own animations: four named states played as short tween clips on the card's
// picture holder (never on the card's root, which the flight moves and scales meanwhile).
// When the card module reports this card used, the face-up card pops ("CardClickAnimation")
// and the opponent's card turns over to show its face ("EnemyCardClickFlip"); either clip
// ends with OnAnimationEnd, which the card view turns into its click-animation-finished
// event. The usage indicator is a looping glow pulse; the idle state puts the holder back.
class CardClickAnimView : public UI::Views::AnimViewController {
public:
    static constexpr const char* CARD_CLICK_ANIMATION = "CardClickAnimation";
    static constexpr const char* ENEMY_CARD_CLICK_FLIP = "EnemyCardClickFlip";
    static constexpr const char* CARD_USAGE_INDICATOR_ANIMATION = "CardUsageIndicatorAnimation";
    static constexpr const char* IDLE_CARD_CLICK_ANIMATION = "IdleCardClickAnimation";
    // Clip lengths, seconds.
    static constexpr float CLICK_DURATION = 0.3f;
    static constexpr float FLIP_HALF_DURATION = 0.15f;
    static constexpr float INDICATOR_PULSE_DURATION = 0.4f;
    static constexpr int INDICATOR_PULSES = 3;

    // Shows or hides the card back by the model's user, then listens to the card module.
    void Init(const Data::CardConfigData* cardConfigData, std::shared_ptr<CardModel> card);
    void DeInit();
    void AddEvents();
    void RemoveEvents();

    void ActivateCardBackground();
    void DeactivateCardBackground();
    void PlayCardUseIndicatorAnimation();
    void StopCardUseIndicatorAnimation();

    // Starts a state's clip from its beginning; an unknown name is logged and ignored.
    void Play(const std::string& state);
    // The state playing or last played ("IdleCardClickAnimation" at rest).
    const std::string& CurrentState() const { return _currentState; }
    bool IsCardBackgroundActive() const;

    void SetSceneReferences(Platform::SceneObject* goCardBackground);

protected:
    void OnDestroy() override;

private:
    void InitCardBackground();
    void OnCardUsed(Core::KEventSender sender, const CardUsedEventArgs& e);
    void KillClip();

    Platform::Weak<Platform::SceneObject> _goCardBackground;
    const Data::CardConfigData* _cardConfigData = nullptr;
    std::shared_ptr<CardModel> _card;
    std::string _currentState = IDLE_CARD_CLICK_ANIMATION;
    Platform::TweenPtr _clip;
    Platform::Subscriptions _subscriptions;
};

}  // namespace Tessaly::Swishvale::Game
