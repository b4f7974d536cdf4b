/*
 * Ties the shared statistic bar to the configured name of the ring statistic.
 */
#include "lobby/presentation/profilebar/RingBarUI.h"

#include "app/Config.h"

namespace Tessaly::Swishvale::Lobby {

RingBarUI::RingBarUI() : StatisticBarUI(OBJECT_NAME, App::Config::LEADERBOARD_STATISTICS_RING) {}

}  // namespace Tessaly::Swishvale::Lobby
