/*
 * Binds the shared statistic bar to the configured crown statistic under this bar's name.
 */
#include "lobby/presentation/profilebar/CrownBarUI.h"

#include "app/Config.h"

namespace Tessaly::Swishvale::Lobby {

CrownBarUI::CrownBarUI() : StatisticBarUI(OBJECT_NAME, App::Config::LEADERBOARD_STATISTICS_CROWN) {}

}  // namespace Tessaly::Swishvale::Lobby
