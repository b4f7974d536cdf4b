/*
 * Keeps the player's career and recent record up to date and reports it to analytics. The methods
 * that change the record fetch the live collection through App::NeedData, do nothing when that is
 * null, and otherwise edit it in place, so no copy has to be written back. A finished match goes
 * through DistributeGameData, which updates match counts and streaks, tells listeners the win
 * streak, adds shots, scores and court counts, then saves and sends the career figures. The
 * registration day set in OnBegin is the one GetRegisterDayCount measures from when those figures
 * are gathered.
 */
#include "lobby/application/StatsManager.h"

#include <algorithm>
#include <cstdint>
#include <iterator>

#include "app/AppManagerContainer.h"
#include "app/AppStateManager.h"
#include "app/Config.h"
#include "app/Need.h"
#include "app/RepositoryContainer.h"
#include "app/ServiceContainer.h"
#include "framework/core/KMissing.h"
#include "platform/numeric/Saturating.h"
#include "platform/time/DateTime.h"
#include "services/analytics/AnalyticService.h"
#include "services/analytics/FirebaseAnalyticEventData.h"
#include "services/analytics/FirebaseAnalyticEventName.h"

namespace Tessaly::Swishvale::Application::Managers {

using Data::StatsCareerData;
using Data::StatsDataCollection;
using Infrastructure::Services::Analytics::FirebaseAnalyticEventData_PlayerStats;
using Infrastructure::Services::Analytics::FirebaseAnalyticEventName;
using Platform::Saturating;

namespace {

// A combo pays its bonus from its fifth basket on.
constexpr int COMBO_BONUS_FREE_BASKETS = 4;

}  // namespace

// Called only after NeedData has handed out the collection, so the repository is used without a
// null check.
void StatsManager::Save() {
    App::RepositoryContainer::Instance().Get<App::RepositorySlot::Stats>()->Save();
}

const Data::StatsData& StatsManager::Stats() const {
    // Static because the method returns a reference: an ordinary local would be gone by the time
    // the caller reads it.
    static const Data::StatsData none;
    const StatsDataCollection* collection =
        App::NeedData<App::RepositorySlot::Stats>("StatsManager", "Stats");
    return collection ? collection->StatsData : none;
}

void StatsManager::OnBegin() {
    StatsDataCollection* collection = App::NeedData<App::RepositorySlot::Stats>("StatsManager", "OnBegin");
    if (collection == nullptr) return;
    StatsCareerData& career = collection->StatsData.CareerData;
    // MinValue marks a day that was never set. Any other value is kept, so later launches neither
    // move the day nor save.
    if (career.RegisterDay != Platform::DateTime::MinValue()) return;
    career.RegisterDay = Platform::DateTime::UtcNow();
    Save();
}

// Touches only the loss count and the streaks. Counting the match and saving stay with the caller,
// so DistributeGameData can save once for everything.
void StatsManager::CountLoss(Data::StatsData& stats) {
    Saturating::Increase(stats.CareerData.LostCount);
    stats.RecentData.WinStreak = 0;
    Saturating::Increase(stats.RecentData.LoseStreak);
    // Must follow the increase, so that the present loss is included: with a streak of 3 and a
    // worst of 3, one more loss makes both 4.
    stats.CareerData.WorstLoseStreak =
        std::max(stats.CareerData.WorstLoseStreak, stats.RecentData.LoseStreak);
}

// Changes the record in memory without raising the streak event, although the win streak drops to
// 0.
void StatsManager::IncreaseLoseStreak() {
    if (StatsDataCollection* collection =
            App::NeedData<App::RepositorySlot::Stats>("StatsManager", "IncreaseLoseStreak"))
        CountLoss(collection->StatsData);
}

void StatsManager::DistributeGameData(const Data::GameStatsData& data) {
    StatsDataCollection* collection =
        App::NeedData<App::RepositorySlot::Stats>("StatsManager", "DistributeGameData");
    if (collection == nullptr) return;
    Data::StatsData& stats = collection->StatsData;
    StatsCareerData& career = stats.CareerData;
    // Any other winner value, not just the opponent's, takes the loss path.
    const bool won = data.Winner == Common::UserType::Player;

    Saturating::Increase(career.TotalMatchCount);
    if (won) {
        Saturating::Increase(career.WinCount);
        stats.RecentData.LoseStreak = 0;
        // Three wins in a row take the streak through 1, 2 and 3, and the count below rises once,
        // at 2. After a loss has put the streak back to 0, two more wins count as a new streak.
        Saturating::Increase(stats.RecentData.WinStreak);
        // A streak counts once, when it reaches two wins.
        if (stats.RecentData.WinStreak == 2) Saturating::Increase(career.TotalUniqueWinStreakCount);
        career.BestWinStreak = std::max(career.BestWinStreak, stats.RecentData.WinStreak);
    } else {
        CountLoss(stats);
    }
    // Listeners run in the middle of the update: streaks and match counts already include this
    // match, while the shots, scores and court counts below do not, and nothing has been saved
    // yet.
    if (OnWinStreakValueChangedEvent.HasHandlers())
        OnWinStreakValueChangedEvent.Raise(this, WinStreakValueChangedEventArgs(stats.RecentData.WinStreak));

    Saturating::Increase(career.ShotCount1PointTotal, data.ShotCount1PointTotal);
    Saturating::Increase(career.ShotCount1PointSuccessful, data.ShotCount1PointSuccessful);
    Saturating::Increase(career.ShotCount2PointTotal, data.ShotCount2PointTotal);
    Saturating::Increase(career.ShotCount2PointSuccessful, data.ShotCount2PointSuccessful);
    Saturating::Increase(career.ShotCount3PointTotal, data.ShotCount3PointTotal);
    Saturating::Increase(career.ShotCount3PointSuccessful, data.ShotCount3PointSuccessful);

    // The match score is added to the career total but only compared for the maximum: a total of
    // 100 and a maximum of 30 become 142 and 42 after a match of 42 points.
    Saturating::Increase(career.TotalScore, data.TotalScore);
    career.MaxScored = std::max(career.MaxScored, data.TotalScore);
    Saturating::Increase(career.TotalCleanShot, data.TotalCleanShot);
    career.BestCleanShot = std::max(career.BestCleanShot, data.TotalCleanShot);
    career.BestCombo = std::max(career.BestCombo, data.BestComboCount);

    auto court = std::find_if(career.CourtStatsList.begin(), career.CourtStatsList.end(),
                              [&](const Data::CourtStatsData& c) { return c.CourtId == data.CourtId; });
    // The first match on a court creates its entry here, so the counting below works the same for
    // new and known courts.
    if (court == career.CourtStatsList.end()) {
        Data::CourtStatsData first;
        first.CourtId = data.CourtId;
        career.CourtStatsList.push_back(first);
        // The push_back may have moved the list's storage, which makes the old iterator unusable,
        // so it is taken again from the new end.
        court = std::prev(career.CourtStatsList.end());
    }
    Saturating::Increase(court->TotalMatchCount);
    if (won)
        Saturating::Increase(court->WinCount);
    else
        Saturating::Increase(court->LostCount);

    // Saved before sending, so the stored record does not depend on analytics. The event carries
    // figures that already include this match.
    Save();
    SendPlayerStats(career);
}

void StatsManager::SendPlayerStats(const StatsCareerData& career) const {
    FirebaseAnalyticEventData_PlayerStats record;
    record.EventName = FirebaseAnalyticEventName::GamePlayEndPlayerStats;
    // Without the app state manager the event still goes out, with GameId left at its default.
    if (App::AppStateManager* appState =
            App::Need<App::AppManagerSlot::AppState>("StatsManager", "DistributeGameData"))
        record.GameId = appState->GameId();
    record.MatchCount = career.TotalMatchCount;
    record.WinRatio = career.WinRatio();
    record.WinCount = career.WinCount;
    record.LoseCount = career.LostCount;
    // Despite the word Best, this is the longest run of losses.
    record.BestLoseStreak = career.WorstLoseStreak;
    record.BestWinStreak = career.BestWinStreak;
    record.TotalUniqueWinStreakCount = career.TotalUniqueWinStreakCount;
    record.BestComboShot = career.BestCombo;
    record.BestCleanShotCount = career.BestCleanShot;
    // BestCleanShot is the most clean shots made in a single match, so this is the bonus score of
    // that one match, not of the career.
    record.BestCleanShotScore =
        Saturating::Multiply(career.BestCleanShot, App::Config::EXTRA_SCORE_INCREASE_FOR_CLEAN_SHOT);
    record.BestComboShotScore = std::max(
        0, career.BestCombo - COMBO_BONUS_FREE_BASKETS * App::Config::EXTRA_SCORE_INCREASE_FOR_COMBO);
    record.BestScore = career.MaxScored;
    record.RegistrationDay = StatsCareerDataHelper::GetRegisterDayCount();
    record.RatioOf1Pt = career.ShotCount1PointRatio();
    record.RatioOf2Pt = career.ShotCount2PointRatio();
    record.RatioOf3Pt = career.ShotCount3PointRatio();

    if (auto* module = Infrastructure::Services::Analytics::AnalyticService::Firebase(
            "StatsManager", "GameplayEndPlayerStats"))
        module->GameplayEndPlayerStats(record);
}

void StatsManager::AddTotalCardDataAmount(int amount) {
    if (StatsDataCollection* collection =
            App::NeedData<App::RepositorySlot::Stats>("StatsManager", "AddTotalCardDataAmount")) {
        // Unlike IncreaseLoseStreak, this saves by itself, so a caller needs no save afterwards.
        Saturating::Increase(collection->StatsData.CareerData.TotalCard, amount);
        Save();
    }
}

void StatsManager::AddTotalUsedCardDataAmount(int amount) {
    if (StatsDataCollection* collection =
            App::NeedData<App::RepositorySlot::Stats>("StatsManager", "AddTotalUsedCardDataAmount")) {
        Saturating::Increase(collection->StatsData.CareerData.TotalUsedCard, amount);
        Save();
    }
}

int StatsCareerDataHelper::GetRegisterDayCount() {
    StatsManager* stats =
        App::Need<App::AppManagerSlot::Stats>("StatsCareerDataHelper", "GetRegisterDayCount");
    if (stats == nullptr) return 0;
    const Platform::DateTime registerDay = stats->Stats().CareerData.RegisterDay;
    // Not set yet: no day has been counted.
    if (registerDay == Platform::DateTime::MinValue()) return 0;
    // The division drops the unfinished day: 47 hours after registration gives 1, and anything
    // under 24 hours gives 0.
    const std::int64_t ticks = Platform::DateTime::UtcNow().Ticks() - registerDay.Ticks();
    // A registration day ahead of the clock (the device's time turned back) counts no day.
    return ticks <= 0 ? 0 : static_cast<int>(ticks / Platform::DateTime::TICKS_PER_DAY);
}

}  // namespace Tessaly::Swishvale::Application::Managers
