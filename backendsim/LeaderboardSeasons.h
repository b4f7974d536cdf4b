#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "platform/json/JsonCodec.h"

namespace Tessaly::BackendSim {

class BackendStore;
class TitleContent;

// A statistic the server resets on the calendar: every PeriodDays days at Monday 00:00 UTC.
// Its board also ranks the computer players of title data "AIConfig", each of which ends the
// period at a target drawn in [ComputerPlayerTargetMin, ComputerPlayerTargetMax].
//
// The entry "Crown_Blacktop_" stands for every Blacktop court's board "Crown_Blacktop_" + Id:
// their period is title data "BlacktopConfig_v3"'s TotalDuration (seconds), from the same Monday.
struct SeasonBoard {
    std::string StatisticName;
    int PeriodDays = 7;
    int ComputerPlayerTargetMin = 0;
    int ComputerPlayerTargetMax = 0;
    // When above 0, the period in seconds in place of PeriodDays.
    std::int64_t PeriodSeconds = 0;
    TESSALY_JSON_FIELDS(StatisticName, PeriodDays, ComputerPlayerTargetMin, ComputerPlayerTargetMax)
};

// The content file "Leaderboards.json" of the backend's content folder.
struct SeasonBoardList {
    std::vector<SeasonBoard> Leaderboards;
    TESSALY_JSON_FIELDS(Leaderboards)
};

// The periods of the calendar boards. The first call past a period's end starts a new version
// (the old one stays readable and frozen) and pays the ended version's placements their gems
// from title data "LeaderboardConfig", once; the device pays none. A statistic the content
// file does not list is left alone.
class LeaderboardSeasons {
public:
    // The board of that statistic in the content folder's file; none when not listed.
    static std::optional<SeasonBoard> Find(const TitleContent& content, const std::string& name);
    // The Blacktop courts' boards: the statistic's prefix, followed by the court's Id.
    static constexpr const char* BLACKTOP_PREFIX = "Crown_Blacktop_";
    // The first moment (Unix ms) of the period that holds `nowMs`.
    static std::int64_t PeriodStartMs(const SeasonBoard& board, std::int64_t nowMs);

    // Brings the statistic up to the period of `nowMs`; the running version.
    static unsigned Advance(BackendStore& store, const TitleContent& content, const std::string& name,
                            std::int64_t nowMs);
    // The end of the running version's period; none for a statistic not on the calendar.
    static std::optional<std::int64_t> NextResetMs(BackendStore& store, const TitleContent& content,
                                                   const std::string& name);
    // Writes the computer players' values of the running version as they stand at `nowMs`:
    // trunc(target x share of the period gone). Accounts are made when missing.
    static void UpdateComputerPlayers(BackendStore& store, const TitleContent& content,
                                      const std::string& name, std::int64_t nowMs);
    // The target of one computer player in one version: the same for the same (id, statistic,
    // version).
    static int ComputerPlayerTarget(const SeasonBoard& board, const std::string& playFabId, unsigned version);
};

}  // namespace Tessaly::BackendSim
