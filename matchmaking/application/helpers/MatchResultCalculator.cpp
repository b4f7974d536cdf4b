/*
 * Works out what a match earns: experience, leaderboard points, gold and a box. The calls that
 * take a match type only choose between a normal and a Blacktop variant, and each variant reads
 * one value from the court's reward record. Normal courts come from the court repository, Blacktop
 * courts from the manager's configuration. A failed lookup ends as 0 or an empty box id, so a
 * caller cannot tell a missing court from one that rewards nothing. Box rolls filter the court's
 * table by player level, then draw by weight.
 */
#include "matchmaking/application/helpers/MatchResultCalculator.h"

#include <algorithm>

#include "app/AppManagerContainer.h"
#include "app/ConfigRepositorySlot.h"
#include "app/Need.h"
#include "framework/core/KMissing.h"
#include "lobby/application/PlayerLevel.h"
#include "lobby/application/data/CourtConfigDataRepository.h"
#include "matchmaking/application/IBlacktop.h"
#include "platform/core/Log.h"

namespace Tessaly::Swishvale::Application::Helpers {
namespace {

using Common::MatchType;

constexpr const char* OWNER = "MatchResultCalculator";
constexpr const char* GOLD = "GO";

// The rewards of a normal court, or nullptr (logged) for a court the config does not hold.
const Data::CourtRewardConfig* NormalRewards(const std::string& courtId, const char* step) {
    // The step is the calling method's own name, so the log tells which calculation went without
    // its rewards.
    const Data::CourtConfigDataRepository* courts =
        App::NeedLoaded<App::ConfigRepositorySlot::CourtConfig>(OWNER, step);
    if (courts == nullptr) return nullptr;
    const Data::CourtConfigInfoData* court = courts->GetCourtConfig(courtId);
    if (court == nullptr) {
        Platform::Log::Warning("[MatchResultCalculator] - {0}: no normal court {1}", step, courtId);
        return nullptr;
    }
    return &court->RewardConfig;
}

// The rewards of a Blacktop court (the first of that id), or nullptr (logged).
const Data::CourtRewardConfig* BlacktopRewards(const std::string& courtId, const char* step) {
    // The configuration through the Blacktop manager; without it, the configuration's own skip line.
    const auto* blacktop = App::FindAs<App::AppManagerSlot::Blacktop, Managers::IBlacktop>();
    const Data::BlacktopConfigData* config = blacktop != nullptr ? blacktop->ConfigData() : nullptr;
    // A missing manager and a configuration that has not loaded meet here, so either one gives a
    // single report and null.
    if (config == nullptr) {
        Core::Missing(
            OWNER, step,
            App::SlotContainer<App::ConfigRepositorySlot>::Name(App::ConfigRepositorySlot::BlacktopConfig));
        return nullptr;
    }
    const auto& courts = config->MatchmakingConfigData.CourtConfigDataList;
    const auto court = std::find_if(courts.begin(), courts.end(),
                                    [&](const Data::BlacktopCourtConfigData& c) { return c.Id == courtId; });
    if (court == courts.end()) {
        Platform::Log::Warning("[MatchResultCalculator] - {0}: no Blacktop court {1}", step, courtId);
        return nullptr;
    }
    return &court->RewardConfig;
}

// The value of the last statistic of that name; 0 without one.
int LeaderboardReward(const Data::CourtRewardConfig* rewards, const std::string& name) {
    if (rewards == nullptr) return 0;
    // The loop does not stop at a match, so a later duplicate wins: entries of 5 and then 8 under
    // one name give 8.
    int value = 0;
    for (const Data::CourtLeaderboardStatisticsConfig& entry : rewards->LeaderboardStatisticsConfigList)
        if (entry.StatName == name) value = entry.Value;
    return value;
}

}  // namespace

int MatchResultCalculator::CalculateMatchXpWinValue(MatchType matchType, const std::string& courtId) {
    switch (matchType) {
        case MatchType::NormalMode:
            return CalculateNormalModeMatchXpWinValue(courtId);
        case MatchType::Blacktop:
            return CalculateBlacktopMatchXpWinValue(courtId);
    }
    // Reached only by a value outside the cases above. The switch has no default, so a match type
    // added without a case here would earn 0.
    return 0;
}

int MatchResultCalculator::CalculateMatchXpLoseValue(MatchType matchType, const std::string& courtId) {
    switch (matchType) {
        case MatchType::NormalMode:
            return CalculateNormalModeMatchXpLoseValue(courtId);
        case MatchType::Blacktop:
            return CalculateBlacktopMatchXpLoseValue(courtId);
    }
    return 0;
}

int MatchResultCalculator::CalculateMatchLeaderboardReward(MatchType matchType, const std::string& courtId,
                                                           const std::string& leaderboardName) {
    switch (matchType) {
        case MatchType::NormalMode:
            return CalculateNormalModeMatchLeaderboardReward(courtId, leaderboardName);
        case MatchType::Blacktop:
            return CalculateBlacktopMatchLeaderboardReward(courtId, leaderboardName);
    }
    return 0;
}

int MatchResultCalculator::CalculateNormalModeMatchXpWinValue(const std::string& courtId) {
    const Data::CourtRewardConfig* rewards = NormalRewards(courtId, "CalculateNormalModeMatchXpWinValue");
    return rewards ? rewards->XpRewardConfig.XpWinValue : 0;
}

int MatchResultCalculator::CalculateBlacktopMatchXpWinValue(const std::string& courtId) {
    const Data::CourtRewardConfig* rewards = BlacktopRewards(courtId, "CalculateBlacktopMatchXpWinValue");
    return rewards ? rewards->XpRewardConfig.XpWinValue : 0;
}

int MatchResultCalculator::CalculateNormalModeMatchXpLoseValue(const std::string& courtId) {
    const Data::CourtRewardConfig* rewards = NormalRewards(courtId, "CalculateNormalModeMatchXpLoseValue");
    return rewards ? rewards->XpRewardConfig.XpLoseValue : 0;
}

int MatchResultCalculator::CalculateBlacktopMatchXpLoseValue(const std::string& courtId) {
    const Data::CourtRewardConfig* rewards = BlacktopRewards(courtId, "CalculateBlacktopMatchXpLoseValue");
    return rewards ? rewards->XpRewardConfig.XpLoseValue : 0;
}

int MatchResultCalculator::CalculateNormalModeMatchLeaderboardReward(const std::string& courtId,
                                                                     const std::string& name) {
    return LeaderboardReward(NormalRewards(courtId, "CalculateNormalModeMatchLeaderboardReward"), name);
}

int MatchResultCalculator::CalculateBlacktopMatchLeaderboardReward(const std::string& courtId,
                                                                   const std::string& prefix) {
    // The name of a Blacktop statistic ends in the court id: prefix "Rank_" with court "2" looks
    // for "Rank_2". The normal variant takes the full name as it is.
    return LeaderboardReward(BlacktopRewards(courtId, "CalculateBlacktopMatchLeaderboardReward"),
                             prefix + courtId);
}

int MatchResultCalculator::CalculateNormalModeMatchRewardGold(const std::string& courtId) {
    const Data::CourtRewardConfig* rewards = NormalRewards(courtId, "CalculateNormalModeMatchRewardGold");
    // The lookup has already logged its failure; leaving here keeps the warning below for courts
    // that exist but list no gold.
    if (rewards == nullptr) return 0;
    // The first gold entry is the reward; unlike the leaderboard lookup, later duplicates are
    // ignored, and nothing is added up.
    for (const Data::CourtCurrencyRewardConfig& entry : rewards->CurrencyRewardConfigList)
        if (entry.VCType == GOLD) return entry.Value;
    Platform::Log::Warning(
        "[MatchResultCalculator] - CalculateNormalModeMatchRewardGold: court {0} rewards no gold, 0",
        courtId);
    return 0;
}

std::vector<Data::CourtBoxDropRateConfigData> MatchResultCalculator::GetBoxCandidates(
    const std::vector<Data::CourtBoxDropRateConfigData>& table, int playerLevel) {
    // Only the air box depends on the level: its entry is dropped below AIR_BOX_REQUIRED_LEVEL and
    // kept from that level on. The table's order is preserved.
    std::vector<Data::CourtBoxDropRateConfigData> candidates;
    for (const Data::CourtBoxDropRateConfigData& entry : table)
        if (entry.BoxId != AIR_BOX_ID || playerLevel >= AIR_BOX_REQUIRED_LEVEL) candidates.push_back(entry);
    return candidates;
}

std::string MatchResultCalculator::PickBox(const std::vector<Data::CourtBoxDropRateConfigData>& candidates,
                                           int roll) {
    // Each box owns a run of numbers as long as its weight. With weights 50, 30 and 20, rolls 1 to
    // 50 pick the first box, 51 to 80 the second and 81 to 100 the third. A weight of 0 owns no
    // number, so rolls from 1 up pass over it.
    int sum = 0;
    for (const Data::CourtBoxDropRateConfigData& entry : candidates) {
        sum += entry.DropPercentage;
        if (sum >= roll) return entry.BoxId;
    }
    // The roll was above the sum of the weights, or there were no candidates: the empty id means
    // no box.
    return {};
}

std::string MatchResultCalculator::RollRewardedBox(const std::string& courtId) {
    // Draws from the shared generator; the other overload lets a caller supply its own.
    return RollRewardedBox(courtId, Platform::Random::Shared());
}

std::string MatchResultCalculator::RollRewardedBox(const std::string& courtId, Platform::Random& random) {
    const Data::CourtConfigDataRepository* courts =
        App::NeedLoaded<App::ConfigRepositorySlot::CourtConfig>(OWNER, "RollRewardedBox");
    if (courts == nullptr) return {};
    const Data::CourtConfigInfoData* court = courts->GetCourtConfig(courtId);
    if (court == nullptr) {
        Platform::Log::Warning("[MatchResultCalculator] - RollRewardedBox: no normal court {0}, no box",
                               courtId);
        return {};
    }
    // Filtering has to come before the sum, so that the total covers only boxes this player can
    // get. With weights 60 and 30 and an air box of 10 held back, the total is 90, not 100, and no
    // roll lands past the last candidate.
    const auto candidates = GetBoxCandidates(court->BoxDropRateList, PlayerLevel::Current());
    int total = 0;
    for (const Data::CourtBoxDropRateConfigData& entry : candidates) total += entry.DropPercentage;
    // The upper bound stays out of the draw, so the last box's weight is one short.
    return PickBox(candidates, random.Range(1, total));
}

}  // namespace Tessaly::Swishvale::Application::Helpers
