/*
 * Gathers the player's current figures from several managers and copies them into analytics
 * records, without sending them. The three public methods share ReadPlayerFigures, and the two
 * menu records also share MenuButtonClickRecord, differing in where the screen name comes from. A
 * list of missing parts travels along with the figures and is reported once at the end, so a
 * record is returned even when managers are absent.
 */
#include "services/analytics/AnalyticHelper.h"

#include <utility>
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

namespace {

// The player's figures both records carry, read at the moment of the call; `missing` names
// every part that is not there (its figures stay 0).
struct PlayerFigures {
    // Zero stands both for a real zero and for a source that was not there. The skip line tells
    // the two apart, except for TotalCrown, whose absence is not noted.
    int Level = 0;
    int TotalGold = 0;
    int TotalGem = 0;
    int TotalCrown = 0;
    int RegistrationDay = 0;
    int MatchCount = 0;
    double WinRatio = 0.0;
    int TotalUsedCard = 0;
    int TotalCard = 0;
    int BestScore = 0;
    int AverageScore = 0;
};

// Adds to `missing` without clearing it, so parts the caller has already noted stay in front. The
// sources are checked independently: one that is absent does not stop the others from being read.
PlayerFigures ReadPlayerFigures(std::string& missing) {
    using App::AppManagerContainer;
    using App::AppManagerSlot;
    PlayerFigures figures;
    const auto note = [&missing](const char* part) {
        // The separator goes in front of every name but the first: "LobbyManager" followed by a
        // missing StatsManager becomes "LobbyManager, StatsManager".
        missing += (missing.empty() ? "" : ", ") + std::string(part);
    };
    if (const auto* level = AppManagerContainer::Find<AppManagerSlot::Level>())
        figures.Level = level->Level();
    else
        note("LevelManager");
    if (const auto* currency = AppManagerContainer::Find<AppManagerSlot::Currency>()) {
        figures.TotalGold = currency->Coin().Value;
        figures.TotalGem = currency->Gem().Value;
    } else {
        note("CurrencyManager");
    }
    // A crown statistic not gathered at login counts 0.
    if (auto crown = Backend::PlayFabDataStore::GetStatistic(App::Config::LEADERBOARD_STATISTICS_CROWN))
        figures.TotalCrown = crown->Value;
    if (const auto* stats = AppManagerContainer::Find<AppManagerSlot::Stats>()) {
        const Data::StatsCareerData& career = stats->Stats().CareerData;
        // The day count comes from a static helper and not from `career`, but it is read only when
        // the stats manager exists, so it stays 0 together with the career figures.
        figures.RegistrationDay = Application::Managers::StatsCareerDataHelper::GetRegisterDayCount();
        figures.MatchCount = career.TotalMatchCount;
        figures.WinRatio = career.WinRatio();
        figures.TotalUsedCard = career.TotalUsedCard;
        figures.BestScore = career.MaxScored;
        figures.AverageScore = career.AverageScore();
    } else {
        note("StatsManager");
    }
    if (auto* cards = AppManagerContainer::Find<AppManagerSlot::Card>())
        figures.TotalCard = cards->GetTotalPlayerCardCount();
    else
        note("CardManager");
    return figures;
}

// The "Menu_Button_Click" record coming from the screen `from`; `missing` already names the
// parts the caller found missing, the figures add theirs.
FirebaseAnalyticEventData_MenuButtonClick MenuButtonClickRecord(const char* step,
                                                                const std::string& buttonName,
                                                                std::string from, std::string missing) {
    FirebaseAnalyticEventData_MenuButtonClick record;
    record.EventName = FirebaseAnalyticEventName::MenuButtonClick;
    record.MenuButtonName = buttonName;
    record.From = std::move(from);
    // Has to run before the check of `missing` below, because this call adds the managers' names
    // to the list. `missing` is this function's own copy, so the caller's string is not changed.
    const PlayerFigures figures = ReadPlayerFigures(missing);
    record.Level = figures.Level;
    record.TotalGold = figures.TotalGold;
    record.TotalGem = figures.TotalGem;
    record.TotalCrown = figures.TotalCrown;
    record.RegistrationDay = figures.RegistrationDay;
    record.MatchCount = figures.MatchCount;
    record.WinRatio = figures.WinRatio;
    record.TotalUsedCard = figures.TotalUsedCard;
    record.TotalCard = figures.TotalCard;
    record.BestScore = figures.BestScore;
    record.AverageScore = figures.AverageScore;
    // One line covers the screen and all the figures. `step` carries the name of the public
    // method, which shows which kind of button was pressed.
    if (!missing.empty()) Core::Missing("AnalyticHelper", step, missing);
    return record;
}

}  // namespace

FirebaseAnalyticEventData_MenuButtonClick AnalyticHelper::GetMenuButtonClickEventData(
    const std::string& buttonName) {
    // Stays empty when there is no lobby manager, and the record is still built with that empty
    // screen name.
    std::string from;
    std::string missing;
    if (const auto* lobby = Lobby::LobbyManagerContainer::Find<Lobby::LobbyManagerSlot::Lobby>())
        from = FirebaseAnalyticHelper::GetScreenParameterValue(
            lobby->LobbyMenu(), lobby->HomeMenu(), lobby->MatchmakingMenu(), lobby->PlayAreaMenu(),
            lobby->CardsMenu(), lobby->EventsMenu());
    else
        missing = "LobbyManager";
    return MenuButtonClickRecord("GetMenuButtonClickEventData", buttonName, std::move(from),
                                 std::move(missing));
}

FirebaseAnalyticEventData_MenuButtonClick AnalyticHelper::GetStoreButtonClickEventData(
    const std::string& buttonName) {
    // Starts with an empty list of missing parts: the screen name needs no manager here, so an
    // absent lobby is not reported.
    return MenuButtonClickRecord("GetStoreButtonClickEventData", buttonName,
                                 FirebaseAnalyticHelper::GetStoreScreenParameterValue(), {});
}

FirebaseAnalyticEventData_AdClick AnalyticHelper::GetAdClickEventData(const std::string& buttonName) {
    FirebaseAnalyticEventData_AdClick record;
    record.EventName = FirebaseAnalyticEventName::AdClick;
    record.Button = buttonName;
    std::string missing;
    // Reads the full set although this record takes seven of the figures; the registration day,
    // the used cards and the two scores are dropped.
    const PlayerFigures figures = ReadPlayerFigures(missing);
    record.Level = figures.Level;
    record.TotalCard = figures.TotalCard;
    record.TotalGold = figures.TotalGold;
    record.TotalGem = figures.TotalGem;
    record.TotalCrown = figures.TotalCrown;
    record.MatchCount = figures.MatchCount;
    // The ratio is narrowed to a float, which keeps about seven significant digits, while the menu
    // record is given the double.
    record.WinRatio = static_cast<float>(figures.WinRatio);
    if (!missing.empty()) Core::Missing("AnalyticHelper", "GetAdClickEventData", missing);
    return record;
}

}  // namespace Tessaly::Swishvale::Infrastructure::Services::Analytics
