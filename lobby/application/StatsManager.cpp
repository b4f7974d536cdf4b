#include "lobby/application/StatsManager.h"

// Placeholder bodies: the statistics are being written on their own branch.
namespace Tessaly::Swishvale::Application::Managers {

Data::StatsData& StatsManager::Stats() {
    static Data::StatsData none;
    return none;
}
void StatsManager::DistributeGameData(const Data::GameStatsData&) {}
void StatsManager::IncreaseLoseStreak() {}
void StatsManager::AddTotalCardDataAmount(int) {}
void StatsManager::AddTotalUsedCardDataAmount(int) {}
void StatsManager::OnBegin() {}
int StatsCareerDataHelper::GetRegisterDayCount() { return 0; }

}  // namespace Tessaly::Swishvale::Application::Managers
