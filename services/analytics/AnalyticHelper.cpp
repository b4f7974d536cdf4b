#include "services/analytics/AnalyticHelper.h"

#include <vector>

#include "app/AppManagerContainer.h"
#include "app/Config.h"
#include "backend/data/PlayFabDataStore.h"
#include "cards/application/CardManager.h"
#include "framework/core/KMissing.h"
#include "lobby/application/CurrencyManager.h"
#include "lobby/application/LevelManager.h"
#include "lobby/application/LobbyManager.h"
#include "lobby/application/LobbyManagerContainer.h"
#include "lobby/application/StatsManager.h"
#include "services/analytics/FirebaseAnalyticHelper.h"

namespace Tessaly::Swishvale::Infrastructure::Services::Analytics {

FirebaseAnalyticEventData_MenuButtonClick AnalyticHelper::GetMenuButtonClickEventData(
    const std::string& buttonName) {
    using App::AppManagerContainer;
    using App::AppManagerSlot;
    FirebaseAnalyticEventData_MenuButtonClick record;
    record.EventName = FirebaseAnalyticEventName::MenuButtonClick;
    record.MenuButtonName = buttonName;
    std::string missing;
    const auto note = [&missing](const char* part) {
        missing += (missing.empty() ? "" : ", ") + std::string(part);
    };

    const Lobby::LobbyManagerContainer* lobbyContainer = Lobby::LobbyManagerContainer::Instance();
    if (const auto* lobby = lobbyContainer ? lobbyContainer->Lobby() : nullptr) {
        record.From = FirebaseAnalyticHelper::GetScreenParameterValue(
            lobby->LobbyMenu(), lobby->HomeMenu(), lobby->MatchmakingMenu(), lobby->PlayAreaMenu(),
            lobby->CardsMenu(), lobby->EventsMenu());
    } else {
        note("LobbyManager");
    }
    if (const auto* level = AppManagerContainer::Find<AppManagerSlot::Level>())
        record.Level = level->Level();
    else
        note("LevelManager");
    if (const auto* currency = AppManagerContainer::Find<AppManagerSlot::Currency>()) {
        record.TotalGold = currency->Coin().Value;
        record.TotalGem = currency->Gem().Value;
    } else {
        note("CurrencyManager");
    }
    // A crown statistic not gathered at login counts 0.
    if (auto crown = Backend::PlayFabDataStore::GetStatistic(App::Config::LEADERBOARD_STATISTICS_CROWN))
        record.TotalCrown = crown->Value;
    if (const auto* stats = AppManagerContainer::Find<AppManagerSlot::Stats>()) {
        const Data::StatsCareerData& career = stats->Stats().CareerData;
        record.RegistrationDay = Application::Managers::StatsCareerDataHelper::GetRegisterDayCount();
        record.MatchCount = career.TotalMatchCount;
        record.WinRatio = career.WinRatio();
        record.TotalUsedCard = career.TotalUsedCard;
        record.BestScore = career.MaxScored;
        record.AverageScore = career.AverageScore();
    } else {
        note("StatsManager");
    }
    if (auto* cards = AppManagerContainer::Find<AppManagerSlot::Card>())
        record.TotalCard = cards->GetTotalPlayerCardCount();
    else
        note("CardManager");
    if (!missing.empty()) Core::Missing("AnalyticHelper", "GetMenuButtonClickEventData", missing);
    return record;
}

}  // namespace Tessaly::Swishvale::Infrastructure::Services::Analytics
