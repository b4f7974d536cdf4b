#include "services/analytics/AnalyticHelper.h"

#include "app/Config.h"
#include "backend/data/PlayFabDataStore.h"
#include "platform/core/Log.h"

namespace Tessaly::Swishvale::Infrastructure::Services::Analytics {

FirebaseAnalyticEventData_MenuButtonClick AnalyticHelper::GetMenuButtonClickEventData(
    const std::string& buttonName) {
    FirebaseAnalyticEventData_MenuButtonClick record;
    record.EventName = FirebaseAnalyticEventName::MenuButtonClick;
    record.MenuButtonName = buttonName;
    // A crown statistic not gathered at login counts 0.
    if (auto crown = Backend::PlayFabDataStore::GetStatistic(App::Config::LEADERBOARD_STATISTICS_CROWN))
        record.TotalCrown = crown->Value;
    Platform::Log::Info(
        "[AnalyticHelper] - GetMenuButtonClickEventData: LobbyManager, LevelManager, CurrencyManager, "
        "StatsManager "
        "and CardManager are missing, From, Level, TotalGold, TotalGem, RegistrationDay, MatchCount, "
        "WinRatio, "
        "TotalUsedCard, TotalCard, BestScore and AverageScore left unset");
    return record;
}

}  // namespace Tessaly::Swishvale::Infrastructure::Services::Analytics
