#pragma once

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "platform/playfab/CommonModels.h"

// The player's own data: user data (the game's cloud save), read-only data (written only by
// the server), statistics and leaderboards, profile, display name and avatar.
namespace Tessaly::Platform::PlayFab {

// UpdateUserData: at most 10 entries in Data per call; KeysToRemove deletes entries.
// Permission is "Private" (the default) or "Public" (readable by other players).
struct UpdateUserDataRequest : RequestBase {
    std::map<std::string, std::string> Data;
    std::optional<std::vector<std::string>> KeysToRemove;
    std::optional<std::string> Permission;

    TESSALY_JSON_FIELDS(Data, KeysToRemove, Permission)
};

// The version of the player's data after the change; it grows with every change.
struct UpdateUserDataResult {
    unsigned DataVersion = 0;

    TESSALY_JSON_FIELDS(DataVersion)
};

// GetUserData and GetUserReadOnlyData: null or empty Keys ask for every entry; a PlayFabId
// of another player shows only that player's public entries.
struct GetUserDataRequest : RequestBase {
    std::optional<std::vector<std::string>> Keys;
    std::optional<std::string> PlayFabId;
    std::optional<unsigned> IfChangedFromDataVersion;

    TESSALY_JSON_FIELDS(Keys, PlayFabId, IfChangedFromDataVersion)
};

struct UserDataRecord {
    std::string Value;
    std::optional<DateTime> LastUpdated;
    std::optional<std::string> Permission;

    TESSALY_JSON_FIELDS(Value, LastUpdated, Permission)
};

struct GetUserDataResult {
    std::optional<std::map<std::string, UserDataRecord>> Data;
    unsigned DataVersion = 0;
    std::optional<std::string> PlayFabId;

    TESSALY_JSON_FIELDS(Data, DataVersion, PlayFabId)
};

// One statistic of the player, of one version (a reset starts a new version).
struct StatisticValue {
    std::string StatisticName;
    int Value = 0;
    unsigned Version = 0;

    TESSALY_JSON_FIELDS(StatisticName, Value, Version)
};

// A new value for a statistic; Version, when given, must be the statistic's current one.
struct StatisticUpdate {
    std::string StatisticName;
    int Value = 0;
    std::optional<unsigned> Version;

    TESSALY_JSON_FIELDS(StatisticName, Value, Version)
};

struct UpdatePlayerStatisticsRequest : RequestBase {
    std::vector<StatisticUpdate> Statistics;

    TESSALY_JSON_FIELDS(Statistics)
};

// Null or empty StatisticNames ask for every statistic the player has.
struct GetPlayerStatisticsRequest : RequestBase {
    std::optional<std::vector<std::string>> StatisticNames;

    TESSALY_JSON_FIELDS(StatisticNames)
};

struct GetPlayerStatisticsResult {
    std::vector<StatisticValue> Statistics;

    TESSALY_JSON_FIELDS(Statistics)
};

// One row of a leaderboard; Position counts from 0 at the top.
struct PlayerLeaderboardEntry {
    std::string PlayFabId;
    std::optional<std::string> DisplayName;
    int StatValue = 0;
    int Position = 0;
    std::optional<PlayerProfileModel> Profile;

    TESSALY_JSON_FIELDS(PlayFabId, DisplayName, StatValue, Position, Profile)
};

// The top of a statistic's leaderboard from StartPosition; Version null reads the running one.
struct GetLeaderboardRequest : RequestBase {
    std::string StatisticName;
    int StartPosition = 0;
    std::optional<int> MaxResultsCount;  // 1..100, 10 when null
    std::optional<int> Version;
    std::optional<PlayerProfileViewConstraints> ProfileConstraints;

    TESSALY_JSON_FIELDS(StatisticName, StartPosition, MaxResultsCount, Version, ProfileConstraints)
};

// The rows around a player (the caller when PlayFabId is null).
struct GetLeaderboardAroundPlayerRequest : RequestBase {
    std::optional<std::string> PlayFabId;
    std::string StatisticName;
    std::optional<int> MaxResultsCount;  // 1..100, 10 when null
    std::optional<int> Version;
    std::optional<PlayerProfileViewConstraints> ProfileConstraints;

    TESSALY_JSON_FIELDS(PlayFabId, StatisticName, MaxResultsCount, Version, ProfileConstraints)
};

// The answer of both leaderboard calls. NextReset is null for a statistic that never resets.
struct GetLeaderboardResult {
    std::vector<PlayerLeaderboardEntry> Leaderboard;
    int Version = 0;
    std::optional<DateTime> NextReset;

    TESSALY_JSON_FIELDS(Leaderboard, Version, NextReset)
};

struct GetPlayerProfileRequest : RequestBase {
    std::optional<std::string> PlayFabId;  // the caller when null
    std::optional<PlayerProfileViewConstraints> ProfileConstraints;

    TESSALY_JSON_FIELDS(PlayFabId, ProfileConstraints)
};

struct GetPlayerProfileResult {
    std::optional<PlayerProfileModel> PlayerProfile;

    TESSALY_JSON_FIELDS(PlayerProfile)
};

// 3 to 25 characters, unique in the title (a name taken by another player is refused with
// NameNotAvailable, a profane one with ProfaneDisplayName).
struct UpdateUserTitleDisplayNameRequest : RequestBase {
    std::string DisplayName;

    TESSALY_JSON_FIELDS(DisplayName)
};

struct UpdateUserTitleDisplayNameResult {
    std::optional<std::string> DisplayName;

    TESSALY_JSON_FIELDS(DisplayName)
};

// The game keeps its avatar's id in the url field.
struct UpdateAvatarUrlRequest : RequestBase {
    std::string ImageUrl;

    TESSALY_JSON_FIELDS(ImageUrl)
};

}  // namespace Tessaly::Platform::PlayFab
