#pragma once

#include <optional>
#include <string>
#include <vector>

#include "platform/json/JsonCodec.h"
#include "platform/time/DateTime.h"

// The request and reply records of the backend's client calls live in their own namespace,
// named as the backend names its models; their member names are the backend's field names,
// which are also the JSON keys on the wire. Absent optional members travel as null.
namespace Tessaly::Platform::PlayFab {

// An entity of the backend: the logged-in player's title account ("title_player_account").
struct EntityKey {
    std::string Id;
    std::string Type;

    TESSALY_JSON_FIELDS(Id, Type)
};

// Who a call runs as: what a login hands back. Requests that name one run as it instead of
// the client's current player. Never logged: it carries the session's tokens.
struct AuthenticationContext {
    std::string PlayFabId;
    std::string ClientSessionTicket;
    std::string EntityToken;
    std::string EntityId;
    std::string EntityType;

    TESSALY_JSON_FIELDS(PlayFabId, ClientSessionTicket, EntityToken, EntityId, EntityType)
};

// Base of every request record. The context is not sent as a field: it picks the session.
struct RequestBase {
    std::optional<PlayFab::AuthenticationContext> AuthenticationContext;
};

// The reply of a call that answers nothing but success.
struct EmptyResult {
    TESSALY_JSON_FIELDS()
};

// What a player-profile answer shows; members left unset show nothing. The backend shows
// the display name when no constraints are given.
struct PlayerProfileViewConstraints {
    bool ShowDisplayName = false;
    bool ShowAvatarUrl = false;
    bool ShowCreated = false;
    bool ShowLastLogin = false;
    bool ShowLocations = false;
    bool ShowStatistics = false;

    TESSALY_JSON_FIELDS(ShowDisplayName, ShowAvatarUrl, ShowCreated, ShowLastLogin, ShowLocations,
                        ShowStatistics)
};

// One place the player was seen; CountryCode is the two-letter code ("DE").
struct LocationModel {
    std::optional<std::string> CountryCode;
    std::optional<std::string> ContinentCode;
    std::optional<std::string> City;

    TESSALY_JSON_FIELDS(CountryCode, ContinentCode, City)
};

// One statistic as a profile shows it.
struct StatisticModel {
    std::string Name;
    int Value = 0;
    int Version = 0;

    TESSALY_JSON_FIELDS(Name, Value, Version)
};

// A player's public profile, with the parts the constraints asked for.
struct PlayerProfileModel {
    std::string PlayerId;
    std::string TitleId;
    std::optional<std::string> DisplayName;
    std::optional<std::string> AvatarUrl;
    std::optional<DateTime> Created;
    std::optional<DateTime> LastLogin;
    std::optional<std::vector<LocationModel>> Locations;
    std::optional<std::vector<StatisticModel>> Statistics;

    TESSALY_JSON_FIELDS(PlayerId, TitleId, DisplayName, AvatarUrl, Created, LastLogin, Locations, Statistics)
};

}  // namespace Tessaly::Platform::PlayFab
