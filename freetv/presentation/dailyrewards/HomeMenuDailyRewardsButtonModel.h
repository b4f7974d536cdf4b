#pragma once

#include "framework/core/KModel.h"

namespace Tessaly::Swishvale::FreeTV {

// The daily rewards button shows nothing from data.
class HomeMenuDailyRewardsButtonModel : public Tessaly::Mvc::KModel {};

}  // namespace Tessaly::Swishvale::FreeTV
