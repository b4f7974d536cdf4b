#pragma once

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "platform/playfab/CommonModels.h"
#include "platform/playfab/InventoryModels.h"
#include "platform/playfab/PlayerModels.h"

// Logins, linked identities and account info.
namespace Tessaly::Platform::PlayFab {

// What a login should hand back beside the session, all in one answer.
struct GetPlayerCombinedInfoRequestParams {
    bool GetUserAccountInfo = false;
    bool GetUserInventory = false;
    bool GetUserVirtualCurrency = false;
    bool GetUserData = false;
    std::optional<std::vector<std::string>> UserDataKeys;
    bool GetUserReadOnlyData = false;
    std::optional<std::vector<std::string>> UserReadOnlyDataKeys;
    bool GetTitleData = false;
    std::optional<std::vector<std::string>> TitleDataKeys;
    bool GetPlayerStatistics = false;
    std::optional<std::vector<std::string>> PlayerStatisticNames;
    bool GetPlayerProfile = false;
    std::optional<PlayerProfileViewConstraints> ProfileConstraints;

    TESSALY_JSON_FIELDS(GetUserAccountInfo, GetUserInventory, GetUserVirtualCurrency, GetUserData,
                        UserDataKeys, GetUserReadOnlyData, UserReadOnlyDataKeys, GetTitleData, TitleDataKeys,
                        GetPlayerStatistics, PlayerStatisticNames, GetPlayerProfile, ProfileConstraints)
};

struct UserTitleInfo {
    std::optional<std::string> DisplayName;
    std::optional<std::string> AvatarUrl;
    std::optional<DateTime> Created;
    std::optional<DateTime> FirstLogin;
    std::optional<DateTime> LastLogin;

    TESSALY_JSON_FIELDS(DisplayName, AvatarUrl, Created, FirstLogin, LastLogin)
};

struct UserCustomIdInfo {
    std::optional<std::string> CustomId;

    TESSALY_JSON_FIELDS(CustomId)
};

struct UserFacebookInfo {
    std::optional<std::string> FacebookId;

    TESSALY_JSON_FIELDS(FacebookId)
};

struct UserAppleIdInfo {
    std::optional<std::string> AppleSubjectId;

    TESSALY_JSON_FIELDS(AppleSubjectId)
};

// An account with the identities linked to it; absent parts are not linked.
struct UserAccountInfo {
    std::string PlayFabId;
    std::optional<DateTime> Created;
    std::optional<UserTitleInfo> TitleInfo;
    std::optional<UserCustomIdInfo> CustomIdInfo;
    std::optional<UserFacebookInfo> FacebookInfo;
    std::optional<UserAppleIdInfo> AppleAccountInfo;

    TESSALY_JSON_FIELDS(PlayFabId, Created, TitleInfo, CustomIdInfo, FacebookInfo, AppleAccountInfo)
};

// The parts of GetPlayerCombinedInfoRequestParams that were asked for; the rest are null.
struct GetPlayerCombinedInfoResultPayload {
    std::optional<UserAccountInfo> AccountInfo;
    std::optional<std::vector<ItemInstance>> UserInventory;
    std::optional<std::map<std::string, int>> UserVirtualCurrency;
    std::optional<std::map<std::string, UserDataRecord>> UserData;
    std::optional<std::map<std::string, UserDataRecord>> UserReadOnlyData;
    std::optional<std::map<std::string, std::string>> TitleData;
    std::optional<std::vector<StatisticValue>> PlayerStatistics;
    std::optional<PlayerProfileModel> PlayerProfile;

    TESSALY_JSON_FIELDS(AccountInfo, UserInventory, UserVirtualCurrency, UserData, UserReadOnlyData,
                        TitleData, PlayerStatistics, PlayerProfile)
};

// The guest login: the device's own id. CreateAccount true makes an account for an id that
// has none; false refuses it with AccountNotFound. An empty TitleId is filled with the
// client's title id. CustomTags are kept with the account ("OS", "AppVersion", ...).
struct LoginWithCustomIDRequest : RequestBase {
    std::string TitleId;
    std::string CustomId;
    std::optional<bool> CreateAccount;
    std::optional<std::map<std::string, std::string>> CustomTags;
    std::optional<GetPlayerCombinedInfoRequestParams> InfoRequestParameters;

    TESSALY_JSON_FIELDS(TitleId, CustomId, CreateAccount, CustomTags, InfoRequestParameters)
};

// A login with the Facebook sign-in's access token.
struct LoginWithFacebookRequest : RequestBase {
    std::string TitleId;
    std::string AccessToken;
    std::optional<bool> CreateAccount;
    std::optional<std::map<std::string, std::string>> CustomTags;
    std::optional<GetPlayerCombinedInfoRequestParams> InfoRequestParameters;

    TESSALY_JSON_FIELDS(TitleId, AccessToken, CreateAccount, CustomTags, InfoRequestParameters)
};

// A login with the Sign in with Apple identity token.
struct LoginWithAppleRequest : RequestBase {
    std::string TitleId;
    std::string IdentityToken;
    std::optional<bool> CreateAccount;
    std::optional<std::map<std::string, std::string>> CustomTags;
    std::optional<GetPlayerCombinedInfoRequestParams> InfoRequestParameters;

    TESSALY_JSON_FIELDS(TitleId, IdentityToken, CreateAccount, CustomTags, InfoRequestParameters)
};

struct EntityTokenResponse {
    std::optional<EntityKey> Entity;
    std::string EntityToken;
    std::optional<DateTime> TokenExpiration;

    TESSALY_JSON_FIELDS(Entity, EntityToken, TokenExpiration)
};

// The answer of every login. AuthenticationContext is not on the wire: the client fills it
// from the session it has just taken on.
struct LoginResult {
    std::string PlayFabId;
    std::string SessionTicket;
    bool NewlyCreated = false;
    std::optional<EntityTokenResponse> EntityToken;
    std::optional<DateTime> LastLoginTime;
    std::optional<GetPlayerCombinedInfoResultPayload> InfoResultPayload;
    std::optional<PlayFab::AuthenticationContext> AuthenticationContext;

    TESSALY_JSON_FIELDS(PlayFabId, SessionTicket, NewlyCreated, EntityToken, LastLoginTime, InfoResultPayload)
};

// Adds the Facebook identity to the logged-in account. Without ForceLink an identity that
// belongs to another account is refused (LinkedAccountAlreadyClaimed); with it, the identity
// moves to this account.
struct LinkFacebookAccountRequest : RequestBase {
    std::string AccessToken;
    std::optional<bool> ForceLink;

    TESSALY_JSON_FIELDS(AccessToken, ForceLink)
};

struct LinkAppleRequest : RequestBase {
    std::string IdentityToken;
    std::optional<bool> ForceLink;

    TESSALY_JSON_FIELDS(IdentityToken, ForceLink)
};

// Removes the identity of that kind from the logged-in account (AccountNotLinked if none).
struct UnlinkFacebookAccountRequest : RequestBase {
    TESSALY_JSON_FIELDS()
};

struct UnlinkAppleRequest : RequestBase {
    TESSALY_JSON_FIELDS()
};

// The caller's account, or another player's when PlayFabId names one.
struct GetAccountInfoRequest : RequestBase {
    std::optional<std::string> PlayFabId;

    TESSALY_JSON_FIELDS(PlayFabId)
};

struct GetAccountInfoResult {
    std::optional<UserAccountInfo> AccountInfo;

    TESSALY_JSON_FIELDS(AccountInfo)
};

}  // namespace Tessaly::Platform::PlayFab
