#pragma once

#include <array>
#include <map>
#include <memory>
#include <vector>

#include "common/CardId.h"
#include "common/UserType.h"
#include "framework/core/KBehaviour.h"
#include "platform/core/Lifetime.h"
#include "platform/core/Subscriptions.h"

namespace Tessaly::Platform {
class SceneObject;
class Transform;
}  // namespace Tessaly::Platform

namespace Tessaly::Services::Timer {
class KTimer;
}

namespace Tessaly::Swishvale::Game {

class ActiveCardControllerModule;
class CardController;
struct CardClickedEventArgs;
struct CardUseAnimationFinishedEventArgs;
struct CardUseEventArgs;
struct RoundTimerTickedEventArgs;
struct TurnStartedEventArgs;

// The in-match card hand: both users' cards on their anchors at the two sides of the court
// (the player's face up, the opponent's backs shown), the player's taps and the opponent's
// scheduled plays turned into card uses, each used card's flight onto its tile, and the
// hints for new players (the pointing hand, the usage flashes, the time-extension hint when
// behind near the end). Every tap-to-use is reported as "Card_Used".
class GameplayCardControllerModule : public Core::Behaviours::KBehaviour<> {
public:
    static constexpr const char* OBJECT_NAME = "GameplayCardControllerModule";
    static constexpr const char* HAND_ANIMATION_TIMER_ID = "GameplayCardControllerModule_HandAnimationTimer";
    static constexpr int ANCHOR_COUNT = 3;
    // Anchors in the court's world space: a row of three at each side, above the corner that
    // holds the block button, well under the rim and left of the spawn area's balls; slot 0
    // is the outermost.
    static constexpr float ANCHOR_Y = -1.6f;
    static constexpr std::array<float, ANCHOR_COUNT> ANCHOR_X{8.4f, 7.2f, 6.0f};

    ~GameplayCardControllerModule() override;

    // Lays out the cards, the hint timer and the flash times without subscribing.
    void Init();
    void UseCard(Common::UserType user, Common::CardId cardId);
    // A drawn flash time as a whole number of seconds; halves go to the even neighbour.
    static float RoundFlashTime(float seconds);
    const std::vector<CardController*>& CardControllerList() const { return _cardControllerList; }

    const std::shared_ptr<Services::Timer::KTimer>& HandAnimationTimer() const { return _handAnimationTimer; }
    const std::vector<float>& CardUseIndicatorPlayTimeList() const { return _cardUseIndicatorPlayTimeList; }
    float RandomCleanShotWaitTime() const { return _randomCleanShotWaitTime; }
    float CardHandAnimationRandomWaitTime() const { return _cardHandAnimationRandomWaitTime; }
    bool IsCardUsedInTurn() const { return _isCardUsedInTurn; }
    bool IsCardHandAnimShown() const { return _isCardHandAnimShown; }
    // The first card controller of the user and card still in the hand, or nullptr.
    CardController* FindCardController(Common::UserType user, Common::CardId cardId) const;

    // Builds the module on `root` (in the court's world space) with its two rows of anchors,
    // and its tile strip on `canvas`.
    static GameplayCardControllerModule* Build(Platform::SceneObject& root, Platform::SceneObject& canvas);
    void SetSceneReferences(std::vector<Platform::Transform*> leftCardPositions,
                            std::vector<Platform::Transform*> rightCardPositions,
                            ActiveCardControllerModule* activeCardControllerModule);
    ActiveCardControllerModule* ActiveCards() const { return _activeCardControllerModule.Get(); }

protected:
    void OnSetData(const Core::Behaviours::KObject&) override {}
    void OnShow() override;
    void OnRefresh() override {}
    void OnHide() override;
    void OnDestroy() override;

private:
    void InitCards();
    void InitHandAnimationTimer();
    void InitCardUseIndicator();
    void AddEvents();
    void RemoveEvents();
    void DeInitCards();

    bool AllowHandAnimSequence() const;
    // The player is at most at the level the hints are shown to.
    bool IsNewPlayer(const char* step) const;
    std::vector<CardController*> PlayerCardsOtherThanClutch() const;
    int PlayerLevel(const char* step) const;
    bool IsPlayerBehind() const;

    void OnCardClicked(Core::KEventSender sender, const CardClickedEventArgs& e);
    void OnCardUseAnimationFinished(Core::KEventSender sender, const CardUseAnimationFinishedEventArgs& e);
    void OnAICardUse(Core::KEventSender sender, const CardUseEventArgs& e);
    void OnTurnStarted(Core::KEventSender sender, const TurnStartedEventArgs& e);
    void OnRoundTimerTicked(Core::KEventSender sender, const RoundTimerTickedEventArgs& e);
    void OnHandAnimationTimerTick(Services::Timer::KTimer& timer, float elapsed);
    void OnHandAnimationTimerStop(Services::Timer::KTimer& timer, float elapsed);
    void SendCardUsed(Common::CardId cardId);

    std::vector<Platform::Weak<Platform::SceneObject>> _leftCardPositions;
    std::vector<Platform::Weak<Platform::SceneObject>> _rightCardPositions;
    Platform::Weak<ActiveCardControllerModule> _activeCardControllerModule;
    std::vector<CardController*> _cardControllerList;
    // Every controller made this match, used or not, so a flying or fading card is still owned.
    std::vector<std::unique_ptr<CardController>> _cardControllers;
    bool _isCardUsedInTurn = false;
    bool _isCardHandAnimShown = false;
    float _cardHandAnimationRandomWaitTime = 0.0f;
    std::shared_ptr<Services::Timer::KTimer> _handAnimationTimer;
    float _randomCleanShotWaitTime = 0.0f;
    std::vector<float> _cardUseIndicatorPlayTimeList;
    Platform::Subscriptions _subscriptions;
    // The hand hint's timer is made again each turn, so its handlers leave with it.
    Platform::Subscriptions _handAnimationTimerSubscriptions;
    // Per card: a card stops being clickable once used, and its flight is heard until it lands.
    std::map<const CardController*, Platform::Subscriptions> _cardClickSubscriptions;
    std::map<const CardController*, Platform::Subscriptions> _cardUseAnimationSubscriptions;
};

}  // namespace Tessaly::Swishvale::Game
