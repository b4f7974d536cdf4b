/*
 * Holds the player's match statistics and maps them to and from JSON. Counts are stored, while
 * ratios and the average are computed from them on demand and so cannot drift apart. Court records
 * nest in the career record, and the career and recent records nest in one root. On reading,
 * presence flags tell a member the file lacks from one that holds zeros or an empty list; the
 * repository's version merge needs this to fill only real gaps from the shipped default.
 */
#pragma once

#include <string>
#include <vector>

#include "framework/data/KJsonEnumName.h"
#include "lobby/application/data/JsonMemberPresence.h"
#include "platform/json/JsonCodec.h"
#include "platform/time/DateTime.h"

namespace Tessaly::Swishvale::Data {

// A ratio in percent, 0 when nothing was counted.
inline float StatsRatio(int part, int total) {
    // Working in float keeps the fraction: 3 of 8 gives 37.5, where an integer 3 / 8 would already
    // be 0. Without the zero check, 0 of 0 would give NaN, which would then be written with the
    // derived ratios.
    return total == 0 ? 0.0f : static_cast<float>(part) * 100.0f / static_cast<float>(total);
}

// The player's record on one court. `WinRatio` is derived: written, never read.
struct CourtStatsData {
    std::string CourtId;
    // Counted separately: nothing here ties it to WinCount plus LostCount, and WinRatio divides by
    // this field.
    int TotalMatchCount = 0;
    int WinCount = 0;
    int LostCount = 0;

    float WinRatio() const { return StatsRatio(WinCount, TotalMatchCount); }

    template <typename S, typename V>
    static void JsonFields(S& self, V& visit) {
        // These strings are the keys in the player's file, so changing one cuts the link to values
        // already saved.
        visit("CourtId", self.CourtId);
        visit("TotalMatchCount", self.TotalMatchCount);
        visit("WinCount", self.WinCount);
        visit("LostCount", self.LostCount);
        Tessaly::Data::VisitWriteOnly(self, visit, "WinRatio", self.WinRatio());
    }
};

// Career statistics. The ratios and the average are derived: written with their current
// value, ignored when read.
struct StatsCareerData {
    int TotalMatchCount = 0;
    int WinCount = 0;
    int LostCount = 0;
    int MaxScored = 0;
    int TotalScore = 0;
    // For each shot value the total is the divisor and the successful count the dividend of the
    // ratio below.
    int ShotCount1PointTotal = 0;
    int ShotCount1PointSuccessful = 0;
    int ShotCount2PointTotal = 0;
    int ShotCount2PointSuccessful = 0;
    int ShotCount3PointTotal = 0;
    int ShotCount3PointSuccessful = 0;
    int BestWinStreak = 0;
    int TotalUniqueWinStreakCount = 0;
    int WorstLoseStreak = 0;
    int TotalCleanShot = 0;
    int BestCleanShot = 0;
    int BestCombo = 0;
    int TotalCard = 0;
    int TotalUsedCard = 0;
    // The first launch, UTC; the smallest date-time means not yet set.
    Platform::DateTime RegisterDay;
    // An empty list can be real data, so the flag below, not emptiness, tells whether the file had
    // one.
    std::vector<CourtStatsData> CourtStatsList;
    // Whether the file read held "CourtStatsList"; read, never written.
    JsonMemberPresence HasCourtStatsList;

    float WinRatio() const { return StatsRatio(WinCount, TotalMatchCount); }
    // Integer division drops the fraction: a total score of 250 over 4 matches gives 62.
    int AverageScore() const { return TotalMatchCount == 0 ? 0 : TotalScore / TotalMatchCount; }
    float ShotCount1PointRatio() const { return StatsRatio(ShotCount1PointSuccessful, ShotCount1PointTotal); }
    float ShotCount2PointRatio() const { return StatsRatio(ShotCount2PointSuccessful, ShotCount2PointTotal); }
    float ShotCount3PointRatio() const { return StatsRatio(ShotCount3PointSuccessful, ShotCount3PointTotal); }

    template <typename S, typename V>
    static void JsonFields(S& self, V& visit) {
        using Tessaly::Data::VisitWriteOnly;
        visit("TotalMatchCount", self.TotalMatchCount);
        visit("WinCount", self.WinCount);
        visit("LostCount", self.LostCount);
        VisitWriteOnly(self, visit, "WinRatio", self.WinRatio());
        visit("MaxScored", self.MaxScored);
        visit("TotalScore", self.TotalScore);
        VisitWriteOnly(self, visit, "AverageScore", self.AverageScore());
        visit("ShotCount1PointTotal", self.ShotCount1PointTotal);
        visit("ShotCount1PointSuccessful", self.ShotCount1PointSuccessful);
        VisitWriteOnly(self, visit, "ShotCount1PointRatio", self.ShotCount1PointRatio());
        visit("ShotCount2PointTotal", self.ShotCount2PointTotal);
        visit("ShotCount2PointSuccessful", self.ShotCount2PointSuccessful);
        VisitWriteOnly(self, visit, "ShotCount2PointRatio", self.ShotCount2PointRatio());
        visit("ShotCount3PointTotal", self.ShotCount3PointTotal);
        visit("ShotCount3PointSuccessful", self.ShotCount3PointSuccessful);
        VisitWriteOnly(self, visit, "ShotCount3PointRatio", self.ShotCount3PointRatio());
        visit("BestWinStreak", self.BestWinStreak);
        visit("TotalUniqueWinStreakCount", self.TotalUniqueWinStreakCount);
        visit("WorstLoseStreak", self.WorstLoseStreak);
        visit("TotalCleanShot", self.TotalCleanShot);
        visit("BestCleanShot", self.BestCleanShot);
        visit("BestCombo", self.BestCombo);
        visit("TotalCard", self.TotalCard);
        visit("TotalUsedCard", self.TotalUsedCard);
        visit("RegisterDay", self.RegisterDay);
        // The flag is noted for this list alone, so a career without it can have the list refilled
        // while its counts stay.
        VisitNotingPresence(self, visit, "CourtStatsList", self.CourtStatsList, self.HasCourtStatsList);
    }
};

// The current runs of wins and losses.
struct StatsRecentData {
    int WinStreak = 0;
    int LoseStreak = 0;
    TESSALY_JSON_FIELDS(WinStreak, LoseStreak)
};

struct StatsData {
    StatsCareerData CareerData;
    StatsRecentData RecentData;
    // Whether the file read held each record; read, never written.
    JsonMemberPresence HasCareerData;
    // Checked after every load as well as in the version merge, unlike the career flag, which the
    // repository checks only in the merge.
    JsonMemberPresence HasRecentData;

    template <typename S, typename V>
    static void JsonFields(S& self, V& visit) {
        VisitNotingPresence(self, visit, "CareerData", self.CareerData, self.HasCareerData);
        VisitNotingPresence(self, visit, "RecentData", self.RecentData, self.HasRecentData);
    }
};

}  // namespace Tessaly::Swishvale::Data
