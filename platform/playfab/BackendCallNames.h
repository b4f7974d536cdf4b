/*
 * Holds the exact strings that identify backend calls, so that sending a call and setting a fault
 * or latency for it use the same spelling. BackendClient compares these names by content and case,
 * and a name that differs in one letter simply matches nothing.
 */
#pragma once

namespace Tessaly::Platform {

// The names of the backend's client calls, as the client hands them to the transport and as
// fault injection and the sent-call record name them.
struct BackendCallNames {
    // The constants point at string literals, which live as long as the program.
    // BackendClient::Send relies on that: its delayed answer keeps only the pointer and builds
    // error texts from it later.
    static constexpr const char* LOGIN_WITH_CUSTOM_ID = "LoginWithCustomID";
    static constexpr const char* LOGIN_WITH_FACEBOOK = "LoginWithFacebook";
    static constexpr const char* LOGIN_WITH_APPLE = "LoginWithApple";
    static constexpr const char* LINK_FACEBOOK_ACCOUNT = "LinkFacebookAccount";
    static constexpr const char* UNLINK_FACEBOOK_ACCOUNT = "UnlinkFacebookAccount";
    static constexpr const char* LINK_APPLE = "LinkApple";
    static constexpr const char* UNLINK_APPLE = "UnlinkApple";
    static constexpr const char* GET_ACCOUNT_INFO = "GetAccountInfo";
    static constexpr const char* GET_TITLE_DATA = "GetTitleData";
    static constexpr const char* GET_CATALOG_ITEMS = "GetCatalogItems";
    static constexpr const char* GET_STORE_ITEMS = "GetStoreItems";
    static constexpr const char* GET_USER_INVENTORY = "GetUserInventory";
    static constexpr const char* UPDATE_USER_DATA = "UpdateUserData";
    static constexpr const char* GET_USER_DATA = "GetUserData";
    static constexpr const char* GET_USER_READ_ONLY_DATA = "GetUserReadOnlyData";
    static constexpr const char* UPDATE_PLAYER_STATISTICS = "UpdatePlayerStatistics";
    static constexpr const char* GET_PLAYER_STATISTICS = "GetPlayerStatistics";
    static constexpr const char* GET_LEADERBOARD = "GetLeaderboard";
    static constexpr const char* GET_LEADERBOARD_AROUND_PLAYER = "GetLeaderboardAroundPlayer";
    static constexpr const char* GET_PLAYER_PROFILE = "GetPlayerProfile";
    static constexpr const char* UPDATE_USER_TITLE_DISPLAY_NAME = "UpdateUserTitleDisplayName";
    static constexpr const char* UPDATE_AVATAR_URL = "UpdateAvatarUrl";
    static constexpr const char* PURCHASE_ITEM = "PurchaseItem";
    // Cloud functions all travel under this one call name; the function to run is named inside the
    // request. BackendClient compares against this constant to know when to look there.
    static constexpr const char* EXECUTE_FUNCTION = "ExecuteFunction";
};

}  // namespace Tessaly::Platform
