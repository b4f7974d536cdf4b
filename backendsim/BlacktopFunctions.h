#pragma once

namespace Tessaly::BackendSim {

class BackendService;

// The Blacktop tournaments on the server, from its own title data "BlacktopConfig_v3" and its
// clock. Periods of TotalDuration seconds run from a Monday 00:00 UTC (the calendar boards'
// anchor), so a period always holds now; each court's board "Crown_Blacktop_" + Id resets with
// them, ranks the computer players and pays an ended period's placements once (title data
// "LeaderboardConfig"). The player's courts are the internal data "BlacktopRecord": per
// period, one row per activated court, active until its EndDate. Rank is the caller's 0-based
// place on the court's board of that period. Activate and EndMatch_v2 repeated with the same
// parameters within 15 s (a timed command's later try) get the stored reply, changing nothing.
// - "Blacktop_Initialize": both periods.
// - "Blacktop_Activate" {CourtId}: 400 for an unknown court, 402 when the fee is not covered.
//   Below the unlock or the court's level, at most ActiveDuration + LastEntranceThreshold s
//   left in the period, a court running or this one played this period: IsSuccess false and
//   nothing charged; else the fee is taken and the court runs for ActiveDuration s. Reply:
//   IsSuccess, "GO" and its balance, the user data.
// - "Blacktop_EndMatch_v2" {CourtId, BoxId, HasWon}: a won match (HasWon true, BoxId empty or
//   of the court's box tables, else 400) of a court running, or ended within the longest match
//   and 60 s, a shortest match after its activation or last accepted end (else 409). Adds the
//   court's crowns, WinCount + 1, the box as a normal match end gives it and the season pass
//   XP; no currency. Reply as a match end's, with the user data and the board's rows around
//   the caller.
// - "GetMatchEndLeaderboard" {MatchType, StatName, CourtId}: "Normal" with a playable court
//   that feeds StatName, "Blacktop" with a court and its "Crown_Blacktop_" + Id, else 400; up
//   to 100 rows of the running board around the caller. Changes no player's facts.
// - "Blacktop_GetLeaderboard" {CourtId} (debug tools): 400 for an unknown court; up to 100 rows
//   of the court's running board around the caller, the caller's own row, the period's end and
//   the board version. Changes no player's facts.
void AddBlacktopFunctions(BackendService& service);

}  // namespace Tessaly::BackendSim
