/*
 * Passes the match-type requests to the two mode modules and spreads the figures of a finished or
 * quit match over the other managers. Build creates the modules, and each later life-cycle step
 * goes on to both, the normal one first. A finished match runs in a fixed order: analytics, then
 * career statistics, then the mode's module, then task progress, so that analytics still sees the
 * values from before the match. A quit match takes a shorter path, with a career count, a losing
 * streak and the module's own quit step. A missing manager or service drops its own part while the
 * rest goes on.
 */
#include "matchmaking/application/managers/MatchmakingManager.h"

#include "app/AppManagerContainer.h"
#include "app/AppStateManager.h"
#include "app/ConfigRepositorySlot.h"
#include "app/ITaskReports.h"
#include "app/Need.h"
#include "app/RepositorySlot.h"
#include "app/ServiceContainer.h"
#include "characters/application/CharacterManager.h"
#include "common/TaskProgress.h"
#include "framework/core/KMissing.h"
#include "lobby/application/CurrencyManager.h"
#include "lobby/application/LevelManager.h"
#include "lobby/application/StatsManager.h"
#include "matchmaking/application/data/MatchmakingConfigDataRepository.h"
#include "matchmaking/application/helpers/MatchResultCalculator.h"
#include "matchmaking/application/modules/BlacktopMatchmakingModule.h"
#include "matchmaking/application/modules/NormalModeMatchmakingModule.h"
#include "platform/core/Log.h"
#include "platform/numeric/Saturating.h"
#include "services/analytics/AnalyticService.h"
#include "services/application/ads/NoAdsManager.h"

namespace Tessaly::Swishvale::Application::Managers {
namespace {

namespace Analytics = Infrastructure::Services::Analytics;
using Common::MatchType;

constexpr const char* OWNER = "MatchmakingManager";

// Successful shots of one value in percent, in single precision; 0 when none went in.
double Ratio(int successful, int total) {
    // Guards the division: a match without attempts has a total of 0. It also turns a negative
    // count into 0.
    if (successful <= 0 || total <= 0) return 0.0;
    // The product is formed before the division, both in float, and only the result is widened. 3
    // of 4 gives 75.0, while 1 of 3 gives the float nearest to 33.33, so the double carries float
    // rounding.
    return static_cast<double>(static_cast<float>(successful) * 100.0f / static_cast<float>(total));
}

}  // namespace

// Static, so that a module can fetch the analytics under its own owner name without holding this
// manager.
Analytics::FirebaseAnalyticModule* MatchmakingManager::Firebase(const char* owner, const char* step) {
    return Analytics::AnalyticService::Firebase(owner, step);
}

// Constructor and destructor are defined here, not in the header, because the header only
// forward-declares the modules. Destroying a unique_ptr needs the complete type, which this file's
// includes supply.
MatchmakingManager::MatchmakingManager() = default;
MatchmakingManager::~MatchmakingManager() = default;

// --- life cycle ---

void MatchmakingManager::OnBuild() {
    // Each module is built right after it is made. The module accessors dereference these pointers
    // unchecked, so they may be called only after this step.
    _normalModeMatchmakingModule = std::make_unique<Modules::NormalModeMatchmakingModule>();
    _normalModeMatchmakingModule->Build();
    _blacktopMatchmakingModule = std::make_unique<Modules::BlacktopMatchmakingModule>();
    _blacktopMatchmakingModule->Build();
}

// Before the build both pointers are null, so this and the following life-cycle steps then do
// nothing instead of failing.
void MatchmakingManager::OnBegin() {
    if (_normalModeMatchmakingModule) _normalModeMatchmakingModule->Begin();
    if (_blacktopMatchmakingModule) _blacktopMatchmakingModule->Begin();
}
void MatchmakingManager::OnReBegin() {
    if (_normalModeMatchmakingModule) _normalModeMatchmakingModule->ReBegin();
    if (_blacktopMatchmakingModule) _blacktopMatchmakingModule->ReBegin();
}
void MatchmakingManager::OnRegister() {
    if (_normalModeMatchmakingModule) _normalModeMatchmakingModule->Register();
    if (_blacktopMatchmakingModule) _blacktopMatchmakingModule->Register();
}
void MatchmakingManager::OnUnRegister() {
    if (_normalModeMatchmakingModule) _normalModeMatchmakingModule->UnRegister();
    if (_blacktopMatchmakingModule) _blacktopMatchmakingModule->UnRegister();
}
void MatchmakingManager::OnEnd() {
    if (_normalModeMatchmakingModule) _normalModeMatchmakingModule->End();
    if (_blacktopMatchmakingModule) _blacktopMatchmakingModule->End();
}

// Hands out a copy, so a caller keeps its values even if the configuration is loaded again later.
Data::MatchConfigData MatchmakingManager::MatchConfig() const {
    const auto* collection =
        App::NeedData<App::ConfigRepositorySlot::MatchmakingConfig>(OWNER, "MatchConfig");
    return collection != nullptr ? collection->MatchConfig : Data::MatchConfigData{};
}

// --- requests ---

void MatchmakingManager::RequestMatchmaking(MatchType matchType, const std::string& courtId, bool isAdvert,
                                            bool isPlayAgain) {
    // There is no default branch: a value outside the two modes is ignored. A new match type needs
    // a case here, in DistributeGameData and in QuitGameProcess.
    switch (matchType) {
        case MatchType::NormalMode:
            // Without the module the request ends here with no event, so a caller waiting for an
            // outcome gets none.
            if (_normalModeMatchmakingModule)
                _normalModeMatchmakingModule->RequestMatchmaking(courtId, isAdvert, isPlayAgain);
            return;
        case MatchType::Blacktop:
            // No advert entry on a Blacktop court.
            if (_blacktopMatchmakingModule)
                _blacktopMatchmakingModule->RequestMatchmaking(courtId, isPlayAgain);
            return;
    }
}

// --- a finished match ---

void MatchmakingManager::DistributeGameData(MatchType matchType, const Data::GameStatsData& gameStatsData) {
    // 1. to 3. read the experience, level, coins and streak from before the match's updates.
    SendGameplayEndAnalytics(matchType, gameStatsData);
    // 4. and 5.
    if (Analytics::AdjustAnalyticModule* adjust =
            Analytics::AnalyticService::Adjust(OWNER, "DistributeGameData"))
        adjust->GamePlayEnd();
    // Counts finished matches alone, since QuitGameProcess does not touch this count.
    if (NoAdsManager* noAds = App::Need<App::AppManagerSlot::NoAds>(OWNER, "DistributeGameData"))
        noAds->IncreaseNoAdsMatchRequirementCount();
    // 6.
    if (StatsManager* stats = App::Need<App::AppManagerSlot::Stats>(OWNER, "DistributeGameData"))
        stats->DistributeGameData(gameStatsData);
    // 7.
    switch (matchType) {
        // The module runs after the statistics step, so whatever it reads from the statistics
        // manager already had this match handed to it.
        case MatchType::NormalMode:
            if (_normalModeMatchmakingModule) _normalModeMatchmakingModule->DistributeGameData(gameStatsData);
            break;
        case MatchType::Blacktop:
            if (_blacktopMatchmakingModule) _blacktopMatchmakingModule->DistributeGameData(gameStatsData);
            break;
    }
    // 8. Match, score, clean-shot, shot-type and win reports, also those of 0.
    if (auto* tasks = App::NeedAs<App::AppManagerSlot::Tasks, ITaskReports>(OWNER, "IncreaseTaskProgress")) {
        using Data::TaskProgress;
        using Data::TaskSubType;
        // Reported for every finished match, whoever won.
        tasks->IncreaseTaskProgress(TaskProgress(TaskSubType::PlayMatch, 1));
        tasks->IncreaseTaskProgress(TaskProgress(TaskSubType::ScorePoint, gameStatsData.TotalScore));
        tasks->IncreaseTaskProgress(TaskProgress(TaskSubType::MakeCleanShot, gameStatsData.TotalCleanShot));
        // Made shots by value, not attempts. They go out as three reports because each one carries
        // a single shot type.
        const std::pair<Common::BallPoint, int> shots[] = {
            {Common::BallPoint::OnePt, gameStatsData.ShotCount1PointSuccessful},
            {Common::BallPoint::TwoPts, gameStatsData.ShotCount2PointSuccessful},
            {Common::BallPoint::ThreePts, gameStatsData.ShotCount3PointSuccessful}};
        for (const auto& [type, count] : shots) {
            auto shot = TaskProgress<Data::IncreaseMakeSpecificShotTaskProgressData>(
                TaskSubType::MakeSpecificShot, count);
            // The type has to be set before the report is handed over, as the constructor takes
            // just the sub-type and the amount.
            shot.ShotType = type;
            tasks->IncreaseTaskProgress(shot);
        }
        // A match the player did not win stops after the shot reports. A win by 6 sends three
        // reports of amount 1, and the last of them carries 6 as its ScoreDifference: court and
        // difference describe the win and are not added up as progress.
        if (gameStatsData.Winner == Common::UserType::Player) {
            tasks->IncreaseTaskProgress(TaskProgress(TaskSubType::WinMatch, 1));
            auto court =
                TaskProgress<Data::IncreaseWinMatchOnCourtTaskProgressData>(TaskSubType::WinMatchOnCourt, 1);
            court.CourtId = gameStatsData.CourtId;
            tasks->IncreaseTaskProgress(court);
            auto difference = TaskProgress<Data::IncreaseWinMatchWithScoreDifferenceTaskProgressData>(
                TaskSubType::WinMatchWithScoreDifference, 1);
            difference.ScoreDifference = gameStatsData.ScoreDifference;
            tasks->IncreaseTaskProgress(difference);
        }
    }
}

// Sends two events, the shot figures first and then the match summary, both with the same game id.
// It only gathers values, and the caller must run it before the match is booked anywhere.
void MatchmakingManager::SendGameplayEndAnalytics(MatchType matchType,
                                                  const Data::GameStatsData& stats) const {
    App::AppStateManager* appState = App::AppManagerContainer::Find<App::AppManagerSlot::AppState>();
    const std::string gameId = appState != nullptr ? appState->GameId() : std::string();
    // The court comes from the running mode's record and falls back to the one in the statistics
    // when there is no app state or no record. The task reports use the court of the statistics
    // directly.
    const std::string courtId = appState != nullptr && appState->CurrentGameplayModeConfigData()
                                    ? appState->CurrentGameplayModeConfigData()->CourtId
                                    : stats.CourtId;
    // With no analytics module both events are still filled in, but neither is sent.
    Analytics::FirebaseAnalyticModule* firebase = Firebase(OWNER, "DistributeGameData");

    // The counts are attempts and the ratios are made shots per attempt: 4 of 10 two-pointers give
    // a count of 10 and a ratio of 40.
    Analytics::FirebaseAnalyticEventData_GameplayEndPtShot shots;
    shots.GameId = gameId;
    shots.GameMode = matchType;
    shots.CountsOf1Pt = stats.ShotCount1PointTotal;
    shots.CountsOf2Pt = stats.ShotCount2PointTotal;
    shots.CountsOf3Pt = stats.ShotCount3PointTotal;
    shots.RatioOf1Pt = Ratio(stats.ShotCount1PointSuccessful, stats.ShotCount1PointTotal);
    shots.RatioOf2Pt = Ratio(stats.ShotCount2PointSuccessful, stats.ShotCount2PointTotal);
    shots.RatioOf3Pt = Ratio(stats.ShotCount3PointSuccessful, stats.ShotCount3PointTotal);
    if (firebase != nullptr) firebase->GameplayEndPtShot(shots);

    Analytics::FirebaseAnalyticEventData_GameplayEnd end;
    end.GameId = gameId;
    end.GameMode = matchType;
    if (CurrencyManager* currency = App::AppManagerContainer::Find<App::AppManagerSlot::Currency>())
        end.SoftCurrency = currency->Coin().Value;
    // Extra points from clean shots, not their number: 3 clean shots at 1 point each give 3. The
    // plain number goes into CleanShotCount.
    end.CleanShotScore = stats.TotalCleanShot * EXTRA_SCORE_INCREASE_FOR_CLEAN_SHOT;
    end.ComboShotScore = stats.ComboShotScore;
    end.Score = stats.TotalScore;
    end.ComboShotCount = stats.ComboRepeatCount;
    end.ScoreDiff = stats.ScoreDifference;
    end.CleanShotCount = stats.TotalCleanShot;
    // There are just two outcomes, so any winner other than the player is sent as a loss.
    end.GameEndStatus = stats.Winner == Common::UserType::Player ? Analytics::GameEndStatusId::Win
                                                                 : Analytics::GameEndStatusId::Lose;
    if (LevelManager* level = App::AppManagerContainer::Find<App::AppManagerSlot::Level>()) {
        end.TotalXp = level->Xp();
        end.Level = level->Level();
    }
    end.Xp = Helpers::MatchResultCalculator::CalculateMatchXpWinValue(matchType, courtId);
    if (StatsManager* statsManager = App::AppManagerContainer::Find<App::AppManagerSlot::Stats>())
        end.WinStreak = statsManager->Stats().RecentData.WinStreak;
    end.Court_Id = courtId;
    end.OpponentPlayerId = "AI";
    if (const auto* characters = App::Need<App::AppManagerSlot::Character>(OWNER, "DistributeGameData"))
        end.CharacterName = characters->EquippedCharacterName();
    if (firebase != nullptr) firebase->GameplayEnd(end);
}

// --- a quit match ---

void MatchmakingManager::QuitGameProcess(MatchType matchType, const std::string& courtId) {
    Platform::Log::Info("MatchmakingManager.QuitGameProcess - MatchType: {0}, CourtId: {1}",
                        Platform::EnumName(matchType), courtId);
    // Count and streak change together or not at all: both the manager and the loaded repository
    // must be there.
    if (StatsManager* stats = App::Need<App::AppManagerSlot::Stats>(OWNER, "QuitGameProcess")) {
        if (Data::StatsDataRepository* repository =
                App::NeedLoaded<App::RepositorySlot::Stats>(OWNER, "QuitGameProcess")) {
            // A count already at its largest value stays there instead of overflowing.
            Platform::Saturating::Increase(
                repository->DataCollection()->StatsData.CareerData.TotalMatchCount);
            stats->IncreaseLoseStreak();
            // Saved last, after both the count and the streak were changed.
            repository->Save();
        }
    }
    // Runs even if the statistics were skipped above. A quit match sends no analytics event and no
    // task report from here.
    switch (matchType) {
        case MatchType::NormalMode:
            if (_normalModeMatchmakingModule) _normalModeMatchmakingModule->QuitGameProcess(courtId);
            return;
        case MatchType::Blacktop:
            if (_blacktopMatchmakingModule) _blacktopMatchmakingModule->QuitGameProcess(courtId);
            return;
    }
}

}  // namespace Tessaly::Swishvale::Application::Managers
