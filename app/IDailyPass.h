#pragma once

#include "common/DailyPassType.h"
#include "framework/core/KEventHandler.h"

namespace Tessaly::Swishvale::Data {
struct DailyPassUserData;
struct DailyPassTierUserData;
struct DailyPassTierConfigData;
}  // namespace Tessaly::Swishvale::Data

namespace Tessaly::Swishvale::Application::Managers {

// What the features below the passes ask of the daily pass manager (`DailyPass` of the app
// manager container): the tier snapshot a match takes and clears (the match), and the passes'
// records, tiers and progress and their renewal (the lobby's play area). They reach the slot's
// manager as this interface, `App::NeedAs<App::AppManagerSlot::DailyPass, IDailyPass>(owner,
// step)`, which writes the one skip line naming "DailyPassManager" while the slot is empty.
class IDailyPass {
public:
    virtual ~IDailyPass() = default;

    virtual void CacheTierUserDataBeforeTheMatch() = 0;
    virtual void CacheTierConfigDataBeforeTheMatch() = 0;
    virtual void ClearCacheTierUserDataBeforeTheMatch() = 0;
    virtual void ClearCacheTierConfigDataBeforeTheMatch() = 0;
    // None where there is no such record.
    virtual Data::DailyPassUserData* GetDailyPassUserData(Data::DailyPassType type) const = 0;
    // The first tier not completed; the last when all are; none for a record without tiers.
    virtual Data::DailyPassTierUserData* GetCurrentTierUserData(Data::DailyPassType type) const = 0;
    virtual const Data::DailyPassTierConfigData* GetTierConfigData(Data::DailyPassType type,
                                                                   int tierId) const = 0;
    virtual int CalculateTotalCurrentValue(Data::DailyPassType type) const = 0;
    virtual int CalculateTotalRequiredValue(Data::DailyPassType type, int tierId) const = 0;
    // A clock tick found a state boundary passed and the passes were initialised again.
    virtual Core::KEventHandler<>& DailyPassUpdatedEvent() = 0;
};

}  // namespace Tessaly::Swishvale::Application::Managers
