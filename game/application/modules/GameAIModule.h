#pragma once

#include <memory>
#include <vector>

#include "common/BallPoint.h"
#include "common/CardId.h"
#include "common/HoopSide.h"
#include "common/UserType.h"
#include "framework/core/KEventArgs.h"
#include "framework/core/KEventHandler.h"
#include "framework/core/KModule.h"
#include "game/application/data/AIConfigData.h"
#include "platform/core/Lifetime.h"
#include "platform/core/Subscriptions.h"
#include "platform/scene/Math.h"

namespace Tessaly::Services::Timer {
class KTimer;
}

namespace Tessaly::Swishvale::Game {

class CardModule;
class GameHoopBlockModule;
class GameStateManager;
struct CardUseCompletedEventArgs;
struct CardUsedEventArgs;
struct GameHoopBlockShotPointUpdatedEventArgs;
struct RoundTimerTickedEventArgs;

// The opponent plays a card (raised by the computer opponent, always for Enemy).
struct CardUseEventArgs : Core::KEventArgs {
    Common::UserType UserType = Common::UserType::Enemy;
    Common::CardId CardId = Common::CardId::CleanShot;
};

// One pending card play of the opponent: due once the schedule clock reaches UseTime.
struct GameAICardUseTimeData {
    Common::CardId CardId = Common::CardId::CleanShot;
    float UseTime = 0.0f;
};

// The computer opponent's play: where each of its shots goes and whether it scores, when it
// plays each card of its deck, and when it raises its hoop block. It moves no ball itself:
// the gameplay module starts the shot timer once the opponent's ball is prepared, shoots on
// OnShootReadyEvent with GetVelocity, and pauses the timer through the buzzer beater.
class GameAIModule : public Core::Modules::KModule {
public:
    static constexpr const char* SHOT_TIMER_ID = "GameAIModule_Shot";
    static constexpr const char* BLOCK_TIMER_ID = "GameAIModule_Block";
    // Within this many units across, the opponent always aims at the clean-shot point.
    static constexpr float CLEAN_SHOT_DISTANCE = 3.0f;

    GameAIModule();
    ~GameAIModule() override;

    Core::KEventHandler<CardUseEventArgs> OnCardUseEvent;
    Core::KEventHandler<> OnShootReadyEvent;

    const std::shared_ptr<Services::Timer::KTimer>& ShotTimer() const { return _shotTimer; }
    const std::shared_ptr<Services::Timer::KTimer>& BlockTimer() const { return _blockTimer; }
    // The pending card plays, by UseTime.
    const std::vector<GameAICardUseTimeData>& CardUseTimeDataList() const { return _cardUseTimeDataList; }
    float CardShotManipulationRatio() const { return _cardShotManipulationRatio; }
    float WinLoseStreakShotManipulationRatio() const { return _winLoseStreakShotManipulationRatio; }

    // The card schedule, the shot configuration and the two timers (what begin does).
    void Init();
    // The launch velocity of the opponent's ball at `ballPosition`, aimed at the clean-shot
    // or the bank-shot point of its hoop, hit or missed by its ratio. Never non-finite: a
    // shot that cannot be solved is the zero vector (the ball drops, a miss).
    Platform::Vec2 GetVelocity(Platform::Vec2 ballPosition, Platform::Vec3 bankShotPosition,
                               Platform::Vec3 cleanShotPosition, Common::BallPoint ballPoint,
                               Common::HoopSide hoopSide);
    Platform::Vec2 CalculateSuccessfulShotPosition(Platform::Vec3 bankShotPosition,
                                                   Platform::Vec3 cleanShotPosition,
                                                   Platform::Vec2 ballPosition);
    // The aim point of a shot at `target`: the target itself on a hit, displaced on a miss.
    Platform::Vec2 CalculateTargetPosition(Platform::Vec2 target, Common::BallPoint ballPoint);
    // Percent chance that a shot of this value scores, on 0 to 100 (may lie outside).
    float CalculateSuccessfulShotRatio(Common::BallPoint ballPoint) const;
    // The early-match rule: false while the opponent may not score.
    bool AllowCalculateSuccessfulShotRatio() const;
    bool AllowUseClutchPlus10Card() const;
    void ShootRequest(float time);
    void ShootReady();

protected:
    void OnBuild() override {}
    void OnBegin() override { Init(); }
    void OnReBegin() override {}
    void OnRegister() override;
    void OnUnRegister() override;
    void OnEnd() override;

private:
    void OnShotTimerStop(Services::Timer::KTimer& timer, float elapsed);
    void OnBlockTimerStop(Services::Timer::KTimer& timer, float elapsed);
    void OnRoundTimerTicked(Core::KEventSender sender, const RoundTimerTickedEventArgs& e);
    void OnCardUsed(Core::KEventSender sender, const CardUsedEventArgs& e);
    void OnCardUseCompleted(Core::KEventSender sender, const CardUseCompletedEventArgs& e);
    void OnGameHoopBlockShotPointUpdated(Core::KEventSender sender,
                                         const GameHoopBlockShotPointUpdatedEventArgs& e);

    // Every draw of the opponent goes through these two, on the shared generator, so a seed
    // repeats a whole match; a test replaces them to script exact rolls (a roll of 100).
    // A real number in [min, max], both ends included.
    virtual float RandomRange(float min, float max);
    // A whole number in [min, maxExclusive).
    virtual int RandomRange(int min, int maxExclusive);

    void InitCardUseTimeDataList();
    void InitShotConfigData();
    void InitTimers();
    void UseCard(const GameAICardUseTimeData& entry);
    // The far edge of the three-point zone on `hoopSide`; none outside a match scene.
    bool FindFarXPosition(Common::HoopSide hoopSide, float& farX) const;
    // The player's hindering cards that make the opponent's shots easier or harder.
    static bool IsShotManipulatingCard(Common::CardId cardId);
    bool AllowStartBlockTimer() const;
    void StartBlockTimer();
    bool IsPlaying() const;
    // Both scores; false (after a skip line) without the score module.
    bool Scores(const char* step, int& player, int& enemy) const;

    Platform::Subscriptions _subscriptions;
    // A card play that changes the clock ticks it again; that tick is part of this one.
    bool _isPlayingCards = false;

    Data::AIShotConfigData _aiShotConfigData;
    float _cardShotManipulationRatio = 0.0f;
    float _winLoseStreakShotManipulationRatio = 0.0f;
    std::shared_ptr<Services::Timer::KTimer> _shotTimer;
    std::shared_ptr<Services::Timer::KTimer> _blockTimer;
    std::vector<GameAICardUseTimeData> _cardUseTimeDataList;
};

}  // namespace Tessaly::Swishvale::Game
