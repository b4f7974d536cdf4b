#pragma once

#include "contracts/FreeTVRewardData.h"

// The Free TV reward states as the server keeps them (the contracts' records): the player's
// read-only entry "FreeTVRewardData" and the replies of the Free TV commands carry them.
namespace Tessaly::Swishvale::Infrastructure::Backend {

using PlayFabPlayerFreeTVRewardData = Contracts::FreeTVRewardData;
using PlayFabPlayerFreeTVBoxRewardData = Contracts::FreeTVBoxRewardData;
using PlayFabPlayerFreeTVCharacterCardPackRewardData = Contracts::FreeTVCharacterCardPackRewardData;

}  // namespace Tessaly::Swishvale::Infrastructure::Backend
