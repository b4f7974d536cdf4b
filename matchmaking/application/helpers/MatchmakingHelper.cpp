/*
 * Answers questions about the current match's leaderboard by taking the app state's mode record
 * and branching on its match type. In a normal-mode match, most of the leaderboard getters ask the
 * events manager first and go on to the court's own board when no event takes over. A Blacktop
 * match does not consult events and works from the Blacktop court, manager or module. Nothing is
 * stored here: the managers are looked up anew on every call, so answers from two calls fit
 * together only while the match and the event state stay the same.
 */
#include "matchmaking/application/helpers/MatchmakingHelper.h"

#include <algorithm>

#include "app/AppManagerContainer.h"
#include "app/AppStateManager.h"
#include "app/Config.h"
#include "app/ConfigRepositorySlot.h"
#include "app/IMatchEvents.h"
#include "app/IMatchLeaderboards.h"
#include "app/Need.h"
#include "framework/core/KMissing.h"
#include "lobby/application/CourtManager.h"
#include "lobby/application/data/CourtConfigDataRepository.h"
#include "matchmaking/application/IBlacktop.h"
#include "matchmaking/application/managers/MatchmakingManager.h"
#include "matchmaking/application/modules/BlacktopMatchmakingModule.h"
#include "matchmaking/application/modules/NormalModeMatchmakingModule.h"

namespace Tessaly::Swishvale::Application::Helpers {
namespace {

using Common::MatchType;

constexpr const char* OWNER = "MatchmakingHelper";

// The current match's mode record, or none without a match (or an app-state manager).
const Data::GameplayModeConfigData* CurrentMode() {
    // The returned pointer aims into the app state's own record, so use it within the current call
    // and do not keep it past a change of match.
    const App::AppStateManager* appState = App::AppManagerContainer::Find<App::AppManagerSlot::AppState>();
    if (appState == nullptr || !appState->CurrentGameplayModeConfigData()) return nullptr;
    return &*appState->CurrentGameplayModeConfigData();
}

// The normal court of the current match. The normal mode keeps the court it started the
// match with, which is the court config's entry for the mode record's court.
const Data::CourtConfigInfoData* CurrentNormalCourt(const Data::GameplayModeConfigData& mode,
                                                    const char* step) {
    // A repository that cannot be had gives nullptr, which the callers turn into an empty answer.
    const Data::CourtConfigDataRepository* courts =
        App::NeedLoaded<App::ConfigRepositorySlot::CourtConfig>(OWNER, step);
    if (courts == nullptr) return nullptr;
    return courts->GetCourtConfig(mode.CourtId);
}

// The Blacktop court of the current match: the Blacktop module's current court.
const Data::BlacktopCourtConfigData* CurrentBlacktopCourt(const Data::GameplayModeConfigData&,
                                                          const char* step) {
    // The mode record is ignored here: the court comes from the module's state, not from the
    // record's CourtId. CurrentMatchLeaderboardName does use that CourtId, so the statistic and
    // the board belong together as long as both ids agree.
    const auto* matchmaking = App::Need<App::AppManagerSlot::Matchmaking>(OWNER, step);
    if (matchmaking == nullptr) return nullptr;
    // Bound by reference because the function returns a pointer into this object; a local copy
    // would die on return and leave the caller with a dangling pointer.
    const auto& court = matchmaking->BlacktopMatchmakingModule().CurrentCourtConfigData();
    return court ? &*court : nullptr;
}

// The events manager while a timed event takes over the match-end leaderboard (its board
// applies in this normal match), else nullptr.
Managers::IMatchEvents* EventTakesOver(const char* step) {
    // Null means either that there is no events manager or that its board does not apply; callers
    // treat both alike and continue with their ordinary answer. They ask only after establishing
    // that the match is a normal-mode one, because this function does not check the match type
    // itself.
    auto* events = App::NeedAs<App::AppManagerSlot::Events, Managers::IMatchEvents>(OWNER, step);
    return events != nullptr && events->AllowShowEventGameEndLeaderboardPopup() ? events : nullptr;
}

}  // namespace

std::string MatchmakingHelper::GetCourtFirstLeaderboardName(const std::string& courtId) {
    // A missing court manager gives the same empty name as an unknown court, so callers cannot
    // tell the two apart.
    const auto* courts = App::Need<App::AppManagerSlot::Court>(OWNER, "GetCourtFirstLeaderboardName");
    if (courts == nullptr) {
        return {};
    }
    return courts->GetCourtFirstLeaderboardName(courtId);
}

namespace {

// The backend leaderboard the current match counts for: the court's first leaderboard in a
// normal-mode match, the court's own crown leaderboard in a Blacktop match.
std::string CurrentMatchLeaderboardName(const Data::GameplayModeConfigData& mode) {
    // Any type other than Blacktop is read as a normal court, so callers rule out further types
    // first. With the prefix "Crown_Blacktop_" and the court id "dock", the name becomes
    // "Crown_Blacktop_dock".
    if (mode.MatchType == MatchType::Blacktop)
        return App::Config::BLACKTOP_LEADERBOARD_STATISTICS_CROWN_PREFIX + mode.CourtId;
    return MatchmakingHelper::GetCourtFirstLeaderboardName(mode.CourtId);
}

}  // namespace

MatchType MatchmakingHelper::GetCurrentMatchType() {
    // A missing record and a match type other than these two both come out as NormalMode, while
    // the optional-returning getters below answer none in those cases. A NormalMode result is
    // therefore no proof that a match exists.
    const Data::GameplayModeConfigData* mode = CurrentMode();
    return mode != nullptr && mode->MatchType == MatchType::Blacktop ? MatchType::Blacktop
                                                                     : MatchType::NormalMode;
}

std::optional<Data::CourtLeaderboardStatisticsConfig>
MatchmakingHelper::GetCurrentMatchLeaderboardStatisticsConfig() {
    const char* step = "GetCurrentMatchLeaderboardStatisticsConfig";
    const Data::GameplayModeConfigData* mode = CurrentMode();
    if (mode == nullptr) return std::nullopt;
    switch (mode->MatchType) {
        case MatchType::NormalMode: {
            // Asked before the court lookup, so an event's statistic is returned even when the
            // court config is not available.
            if (auto* events = EventTakesOver(step))
                return events->GetLeaderboardStatisticsConfigForGameEnd();
            const Data::CourtConfigInfoData* court = CurrentNormalCourt(*mode, step);
            if (court == nullptr) return std::nullopt;
            // The entry is found by name, not by position. If the name is "Crown" and the list
            // holds "Ring" then "Crown", the second entry is returned; if no entry bears the name,
            // the answer is none.
            const std::string name = GetCourtFirstLeaderboardName(mode->CourtId);
            for (const auto& entry : court->RewardConfig.LeaderboardStatisticsConfigList)
                if (entry.StatName == name) return entry;
            return std::nullopt;
        }
        case MatchType::Blacktop: {
            const Data::BlacktopCourtConfigData* court = CurrentBlacktopCourt(*mode, step);
            if (court == nullptr) return std::nullopt;
            // Blacktop statistics carry the court id in their name, so the id has to be appended
            // before comparing; the bare prefix would match no such entry.
            const std::string name = App::Config::BLACKTOP_LEADERBOARD_STATISTICS_CROWN_PREFIX + court->Id;
            for (const auto& entry : court->RewardConfig.LeaderboardStatisticsConfigList)
                if (entry.StatName == name) return entry;
            return std::nullopt;
        }
    }
    // Reached for a match type without a case above.
    return std::nullopt;
}

std::optional<std::vector<Data::CourtLeaderboardStatisticsConfig>>
MatchmakingHelper::GetCurrentMatchLeaderboardStatisticsConfigListForTasks() {
    // Hands out the court's whole list as a copy, so the caller may keep or change it. A court
    // without statistics gives an empty list, whereas none means that the match or its court was
    // not found.
    const char* step = "GetCurrentMatchLeaderboardStatisticsConfigListForTasks";
    const Data::GameplayModeConfigData* mode = CurrentMode();
    if (mode == nullptr) return std::nullopt;
    switch (mode->MatchType) {
        case MatchType::NormalMode: {
            const Data::CourtConfigInfoData* court = CurrentNormalCourt(*mode, step);
            if (court == nullptr) return std::nullopt;
            return court->RewardConfig.LeaderboardStatisticsConfigList;
        }
        case MatchType::Blacktop: {
            const Data::BlacktopCourtConfigData* court = CurrentBlacktopCourt(*mode, step);
            if (court == nullptr) return std::nullopt;
            return court->RewardConfig.LeaderboardStatisticsConfigList;
        }
    }
    return std::nullopt;
}

std::optional<std::vector<Data::LeaderboardEntryData>>
MatchmakingHelper::GetCurrentMatchLeaderboardEntryDataList() {
    const char* step = "GetCurrentMatchLeaderboardEntryDataList";
    const Data::GameplayModeConfigData* mode = CurrentMode();
    if (mode == nullptr) return std::nullopt;
    // Both conditions must hold to answer from the event; otherwise control falls through to the
    // leaderboard manager, which serves both match types by name.
    if (mode->MatchType == MatchType::NormalMode)
        if (auto* events = EventTakesOver(step)) return events->GetLeaderboardEntryDataListForGameEnd();
    if (mode->MatchType != MatchType::NormalMode && mode->MatchType != MatchType::Blacktop)
        return std::nullopt;
    const auto* leaderboards =
        App::NeedAs<App::AppManagerSlot::Leaderboard, Managers::IMatchLeaderboards>(OWNER, step);
    if (leaderboards == nullptr) return std::nullopt;
    const Data::LeaderboardData* board = leaderboards->GetLeaderboardData(CurrentMatchLeaderboardName(*mode));
    // No board under that name gives none, which differs from a board whose entry list is empty.
    if (board == nullptr) return std::nullopt;
    return board->LeaderboardAroundPlayerEntryDataList;
}

const std::vector<std::unique_ptr<Data::LeaderboardRewardData>>*
MatchmakingHelper::GetCurrentMatchLeaderboardRewardDataList() {
    // The elements are unique_ptr and cannot be copied, so the list is lent by pointer instead of
    // returned by value. It stays with the events or leaderboard manager: do not delete it, and do
    // not hold it beyond the point where that manager may replace it.
    const char* step = "GetCurrentMatchLeaderboardRewardDataList";
    const Data::GameplayModeConfigData* mode = CurrentMode();
    if (mode == nullptr) return nullptr;
    if (mode->MatchType == MatchType::NormalMode)
        if (auto* events = EventTakesOver(step)) return &events->GetLeaderboardRewardDataListForGameEnd();
    if (mode->MatchType != MatchType::NormalMode && mode->MatchType != MatchType::Blacktop) return nullptr;
    const auto* leaderboards = App::FindAs<App::AppManagerSlot::Leaderboard, Managers::IMatchLeaderboards>();
    return leaderboards != nullptr
               ? leaderboards->GetLeaderboardRewardData(CurrentMatchLeaderboardName(*mode))
               : nullptr;
}

Platform::DateTime MatchmakingHelper::GetCurrentMatchLeaderboardResetDate() {
    const char* step = "GetCurrentMatchLeaderboardResetDate";
    const Data::GameplayModeConfigData* mode = CurrentMode();
    // The current time doubles as the answer for "no date known", so a countdown to it has already
    // run out when the caller computes it.
    if (mode == nullptr) return Platform::DateTime::UtcNow();
    switch (mode->MatchType) {
        case MatchType::NormalMode:
            if (auto* events = EventTakesOver(step)) return events->GetLeaderboardNextResetDateForGameEnd();
            if (const auto* leaderboards =
                    App::NeedAs<App::AppManagerSlot::Leaderboard, Managers::IMatchLeaderboards>(OWNER,
                                                                                                step)) {
                const Data::LeaderboardData* board =
                    leaderboards->GetLeaderboardData(CurrentMatchLeaderboardName(*mode));
                // The reset date is optional even on a board that was found, so both are checked
                // before dereferencing; if either is missing, the current time below is used.
                if (board != nullptr && board->NextResetDate) return *board->NextResetDate;
            }
            return Platform::DateTime::UtcNow();
        case MatchType::Blacktop:
            // The board resets with the period.
            if (const auto* blacktop =
                    App::NeedAs<App::AppManagerSlot::Blacktop, Managers::IBlacktop>(OWNER, step))
                return blacktop->GetBlacktopEndDate();
            return Platform::DateTime::UtcNow();
    }
    return Platform::DateTime::UtcNow();
}

Platform::DateTime MatchmakingHelper::GetCurrentMatchLeaderboardRefDateTime() {
    const Data::GameplayModeConfigData* mode = CurrentMode();
    // The event check is made separately from the one in GetCurrentMatchLeaderboardResetDate. Read
    // both dates together, or one may come from the event and the other from the ordinary path.
    if (mode != nullptr && mode->MatchType == MatchType::NormalMode)
        if (auto* events = EventTakesOver("GetCurrentMatchLeaderboardRefDateTime"))
            return events->GetLeaderboardRefDateTimeForGameEnd();
    return Platform::DateTime::UtcNow();
}

Common::LeaderboardType MatchmakingHelper::GetCurrentMatchLeaderboardType() {
    const Data::GameplayModeConfigData* mode = CurrentMode();
    // Blacktop needs no lookup: its board name is built from the crown prefix, so its type is
    // Crown.
    if (mode == nullptr || mode->MatchType != MatchType::NormalMode) return Common::LeaderboardType::Crown;
    if (auto* events = EventTakesOver("GetCurrentMatchLeaderboardType"))
        return events->GetLeaderboardTypeForGameEnd();
    // Only the ring statistic's name is recognised; any other name, including the empty one for an
    // unknown court, counts as Crown.
    const std::string name = GetCourtFirstLeaderboardName(mode->CourtId);
    if (name == App::Config::LEADERBOARD_STATISTICS_RING) return Common::LeaderboardType::Ring;
    return Common::LeaderboardType::Crown;
}

std::optional<Data::LeaderboardEntryData>
MatchmakingHelper::GetCurrentMatchLeaderboardCachedPlayerEntryData() {
    const char* step = "GetCurrentMatchLeaderboardCachedPlayerEntryData";
    const Data::GameplayModeConfigData* mode = CurrentMode();
    if (mode == nullptr) return std::nullopt;
    // The two modules keep separate cached entries, so the match type decides which one is read.
    // Events are not consulted here: while an event takes over, the other getters describe its
    // board, yet this entry still comes from the normal-mode module.
    switch (mode->MatchType) {
        case MatchType::NormalMode: {
            const auto* matchmaking = App::Need<App::AppManagerSlot::Matchmaking>(OWNER, step);
            if (matchmaking == nullptr) return std::nullopt;
            return matchmaking->NormalModeMatchmakingModule().CachedPlayerLeaderboardEntryData();
        }
        case MatchType::Blacktop: {
            const auto* matchmaking = App::Need<App::AppManagerSlot::Matchmaking>(OWNER, step);
            if (matchmaking == nullptr) return std::nullopt;
            return matchmaking->BlacktopMatchmakingModule().CachedPlayerLeaderboardEntryData();
        }
    }
    return std::nullopt;
}

}  // namespace Tessaly::Swishvale::Application::Helpers
