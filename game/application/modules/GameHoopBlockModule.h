#pragma once

#include <map>
#include <memory>
#include <vector>

#include "common/UserType.h"
#include "framework/core/KEventHandler.h"
#include "framework/core/KModule.h"
#include "common/HoopBlockConfigData.h"
#include "game/application/modules/GameHoopBlockModuleEventArgs.h"
#include "platform/core/Lifetime.h"
#include "platform/core/Subscriptions.h"

namespace Tessaly::Services::Timer {
class KTimer;
}

namespace Tessaly::Swishvale::Game {

class GameScoreModule;
struct ScoreChangedEventArgs;

// The hoop block: each user's meter fills with the zone points of their baskets; a full
// meter lets the user raise a block over the other user's hoop for BlockActiveDuration
// (counted on the block timer's whole-second ticks). Ending a block empties the meter.
// Raising happens only while the match is Playing; the player raises it with the block
// button, the computer opponent after its own delay.
class GameHoopBlockModule : public Core::Modules::KModule {
public:
    static constexpr const char* TIMER_ID_PREFIX = "GameHoopBlockModule_";

    GameHoopBlockModule();
    ~GameHoopBlockModule() override;

    Core::KEventHandler<GameHoopBlockShotPointUpdatedEventArgs> OnGameHoopBlockShotPointUpdatedEvent;
    Core::KEventHandler<GameHoopBlockActivatedEventArgs> OnGameHoopBlockActivatedEvent;
    Core::KEventHandler<GameHoopBlockDeactivatedEventArgs> OnGameHoopBlockDeactivatedEvent;

    // InitConfigData, InitTimer, InitDictionaries (what begin does).
    void Init();

    bool AllowActivateHoopBlock(Common::UserType user) const;
    // Callers check AllowActivateHoopBlock first.
    void ActivateHoopBlock(Common::UserType user);
    void DeactivateHoopBlock(Common::UserType user);
    bool AllowUpdateShotPoint(Common::UserType user) const;
    void UpdateShotPoint(Common::UserType user, int points);

    // The configuration of this match.
    const Data::HoopBlockConfigData& HoopBlockConfigData() const { return _hoopBlockConfigData; }
    const std::map<Common::UserType, std::shared_ptr<Services::Timer::KTimer>>& UserTimerMap() const {
        return _userTimerMap;
    }
    // 0 for a user without a meter yet.
    int SuccessfulShotPointCount(Common::UserType user) const;
    bool IsBlockActive(Common::UserType user) const;

protected:
    void OnBuild() override {}
    void OnBegin() override { Init(); }
    void OnReBegin() override {}
    void OnRegister() override;
    void OnUnRegister() override;
    void OnEnd() override;

private:
    void InitConfigData();
    void InitTimer();
    void InitDictionaries();
    void OnScoreChanged(Core::KEventSender sender, const ScoreChangedEventArgs& e);
    void OnTimerStop(Services::Timer::KTimer& timer, float elapsed);
    void AddEvents();
    void RemoveEvents();
    void AddTimerEvents();
    void RemoveTimerEvents();

    Data::HoopBlockConfigData _hoopBlockConfigData;
    std::map<Common::UserType, std::shared_ptr<Services::Timer::KTimer>> _userTimerMap;
    std::map<Common::UserType, int> _userSuccessfulShotPointCountMap;
    std::map<Common::UserType, bool> _userIsBlockActiveMap;
    Platform::Subscriptions _subscriptions;
    // The timers are made again at each begin, so their handlers follow them on their own.
    Platform::Subscriptions _timerSubscriptions;
    bool _registered = false;
};

}  // namespace Tessaly::Swishvale::Game
