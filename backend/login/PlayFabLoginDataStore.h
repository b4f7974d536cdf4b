#pragma once

#include <optional>
#include <string>

#include "backend/login/PlayFabLoginPlatformId.h"
#include "platform/core/ProcessReset.h"
#include "platform/playfab/CommonModels.h"

namespace Tessaly::Swishvale::Backend {

// The login state the rest of the game reads. The static fields hold this run's state and
// live for the whole run (a restart of the app keeps them until the next login sets them);
// the ids and linked flags survive every start: the login id in a file of its own, the rest
// in the settings store.
class PlayFabLoginDataStore {
public:
    PlayFabLoginDataStore() = delete;

    // Where earlier builds kept the login id; read once to move it into its file.
    static constexpr const char* PLAYER_LOGIN_GUID_KEY = "PlayerLoginGuid";
    static constexpr const char* PLAYFAB_ID_KEY = "PLAYFAB_ID";
    // The login id's file in the data folder: the id's text alone, written atomically. The
    // settings file may be lost to damage (it is then set aside and starts empty), and with
    // the id the account would go; this file holds nothing else.
    static constexpr const char* PLAYER_LOGIN_GUID_FILE = "login-id.txt";

    // The session of the last successful login; none before. Carries the session's tokens:
    // never logged.
    static inline std::optional<Platform::PlayFab::AuthenticationContext> AuthenticationContext;
    // True after a successful login, false after a failed or timed-out one.
    static inline bool LoggedIn = false;
    // The Sign in with Apple identity token of this run; never stored.
    static inline std::string AppleLoginAccessToken;

    // The backend player id of the last successful login ("PLAYFAB_ID"); "" when never set.
    static std::string PlayFabId();
    static void SetPlayFabId(const std::string& playFabId);
    // The custom id of the guest login; "" until first made. It is the account's only
    // credential: never log it. Read from its file; without a usable file, an id still in the
    // settings store (an earlier build's) is moved into the file and its key deleted. A file
    // that holds no id (empty, control characters) is logged and kept aside as
    // "login-id.txt.corrupt".
    static std::string PlayerLoginGuid();
    // Writes the id's file ("" removes it). Should the file not take it, the id is kept in
    // the settings store instead, so it is not lost before the next start moves it.
    static void SetPlayerLoginGuid(const std::string& customId);

    // Makes the custom id when none is stored: a new 36-character lower-case GUID, "-", and
    // today's UTC date at midnight as "MM/dd/yyyy 00:00:00". A stored id of any form stays.
    static void InitPlayerLoginGuid();
    // Replaces the stored id with a new one made as InitPlayerLoginGuid makes it. Only for an
    // id the backend refused as malformed: no account can hold that one.
    static void RenewPlayerLoginGuid();

    // The settings key of a platform's linked flag: "PLAYFAB_LOGIN_PLATFORM_FACEBOOK_IS_LINKED".
    static std::string LinkedKey(PlayFabLoginPlatformId platformId);
    // Stores 1 or 0 under the platform's key.
    static void SetLoginPlatformIsLinked(PlayFabLoginPlatformId platformId, bool isLinked);
    // True only when the stored value is exactly 1.
    static bool GetLoginPlatformIsLinked(PlayFabLoginPlatformId platformId);

    // The static fields back to the start of a run (the settings store is left alone). For tests.
    static void Reset();
    static inline const Platform::ProcessReset::Registrar _processReset{"PlayFabLoginDataStore", &Reset};
};

}  // namespace Tessaly::Swishvale::Backend
