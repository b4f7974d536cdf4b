#pragma once

#include "common/UserType.h"
#include "framework/core/KEventHandler.h"
#include "platform/animation/AnimationPlayer.h"
#include "platform/core/Lifetime.h"
#include "platform/core/Subscriptions.h"
#include "platform/scene/Behaviour.h"

namespace Tessaly::Swishvale::Data {
struct CardConfigData;
}

namespace Tessaly::Swishvale::Game {

class CardModule;
class GameScoreModule;
struct CardUseCompletedEventArgs;
struct CardUsedEventArgs;
struct ComboCountUpdatedEventArgs;
struct ScoreChangedEventArgs;

// The spectators of court "1": they react to the player's streak, a big lead and three of
// the cards. Everything here acts only in a match on court "1"; elsewhere the animator is
// left alone.
class CourtCharactersAnimationHandler : public Platform::Behaviour {
public:
    static constexpr const char* COURT_ID = "1";
    static constexpr const char* IS_DIFFERENCE_MORE_THAN_TEN = "IsDifferenceMoreThanTen";
    static constexpr const char* IS_PLAYER_COMBO_ACTIVE = "IsPlayerComboActive";
    static constexpr const char* IS_XLARGE_CARD_ACTIVE = "IsXLargeCardActive";
    static constexpr const char* IS_BLIND_TEST_CARD_ACTIVE = "IsBlindTestCardActive";
    static constexpr const char* IS_MAGNET_CARD_ACTIVE = "IsMagnetCardActive";

    void OnCardUsed(Core::KEventSender sender, const CardUsedEventArgs& e);
    void OnCardUseCompleted(Core::KEventSender sender, const CardUseCompletedEventArgs& e);
    void OnComboCountUpdated(Core::KEventSender sender, const ComboCountUpdatedEventArgs& e);
    void OnScoreChanged(Core::KEventSender sender, const ScoreChangedEventArgs& e);

    // --- scene references, set by the scenery's builder ---
    void SetSceneReferences(Platform::AnimationPlayer* animator) { _animator = animator; }
    Platform::AnimationPlayer* Animator() const { return _animator.Get(); }

protected:
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    static bool IsCourtOne();
    void AddEvents();
    void RemoveEvents();
    // The card flag a card and user set, or 0 when that pair moves no spectator.
    static int CardParameter(const Data::CardConfigData* config, Common::UserType user);
    void SetBool(int id, bool value);

    // Ids of the animator's parameters, worked out once from their names.
    static constexpr int IS_DIFFERENCE_MORE_THAN_TEN_ID =
        Platform::AnimationPlayer::IdOf(IS_DIFFERENCE_MORE_THAN_TEN);
    static constexpr int IS_PLAYER_COMBO_ACTIVE_ID = Platform::AnimationPlayer::IdOf(IS_PLAYER_COMBO_ACTIVE);
    static constexpr int IS_XLARGE_CARD_ACTIVE_ID = Platform::AnimationPlayer::IdOf(IS_XLARGE_CARD_ACTIVE);
    static constexpr int IS_BLIND_TEST_CARD_ACTIVE_ID =
        Platform::AnimationPlayer::IdOf(IS_BLIND_TEST_CARD_ACTIVE);
    static constexpr int IS_MAGNET_CARD_ACTIVE_ID = Platform::AnimationPlayer::IdOf(IS_MAGNET_CARD_ACTIVE);

    Platform::Weak<Platform::AnimationPlayer> _animator;
    Platform::Subscriptions _subscriptions;
};

}  // namespace Tessaly::Swishvale::Game
