#pragma once

#include <memory>

#include "framework/core/KModel.h"

namespace Tessaly::Swishvale::Data {
struct DailyPassUserData;
struct DailyPassTierUserData;
}  // namespace Tessaly::Swishvale::Data

namespace Tessaly::Swishvale::Lobby {

// What a daily-pass button of the play area shows: copies of the pass's record and of its
// current tier, taken when the play area refreshes its buttons (a new cycle replaces the
// record, so the button never keeps the manager's own).
class PlayAreaMenuDailyPassButtonModel : public Tessaly::Mvc::KModel {
public:
    std::shared_ptr<const Data::DailyPassUserData> DailyPassUserData;
    std::shared_ptr<const Data::DailyPassTierUserData> TierUserData;
};

}  // namespace Tessaly::Swishvale::Lobby
