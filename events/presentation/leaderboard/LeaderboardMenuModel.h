#pragma once

#include "framework/core/KModel.h"

namespace Tessaly::Swishvale::Events {

class LeaderboardMenuModel : public Tessaly::Mvc::KModel {};

// The Home screen's ranking button.
class HomeMenuRankingButtonModel : public Tessaly::Mvc::KModel {};

}  // namespace Tessaly::Swishvale::Events
