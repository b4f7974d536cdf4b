#pragma once

#include "common/DailyPassType.h"
#include "framework/core/KEventHandler.h"

namespace Tessaly::Swishvale::Data {
struct DailyPassUserData;
struct DailyPassTierUserData;
struct DailyPassTierConfigData;
}  // namespace Tessaly::Swishvale::Data

namespace Tessaly::Swishvale::Application::Managers {

// What the lobby asks of the daily pass manager (`DailyPass` of the app manager container), in
// the passes feature above it: each pass's record, its current tier and progress, and the
// passes' state changes. Reached as `App::NeedAs<App::AppManagerSlot::DailyPass,
// ILobbyDailyPass>`, which writes the one skip line naming "DailyPassManager" while the slot is
// empty.
class ILobbyDailyPass {
public:
    virtual ~ILobbyDailyPass() = default;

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
