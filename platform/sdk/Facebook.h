#pragma once

#include <functional>
#include <string>
#include <vector>

#include "platform/core/Lifetime.h"

namespace Tessaly::Platform {

// What a sign-in answers: a user is logged in (then the token is theirs), or the error text,
// which may be empty (a cancelled dialog).
struct FacebookLoginResult {
    bool IsLoggedIn = false;
    std::string AccessToken;
    std::string Error;
    bool Cancelled = false;
};

// The Facebook SDK's stand-in, app activation and sign-in: nothing leaves the machine. Every
// call is appended as one JSON line to "Facebook.jsonl" in the data folder:
//   {"time":"2024-05-01T10:00:00.0000000Z","call":"ActivateApp"}
// The app id and the tokens are the SDK's own and are never written. Init and the sign-in
// answer on a later frame of the current Engine (unscaled), skipped when their target is gone.
// Main thread only; one process-wide state, as the SDK has.
//
// A sign-in signs in the user the test (or the input script's "signin facebook" step) set
// for the next one, else "local-player". Its token reads "<user>:<n>", n counting the
// sign-ins of the process, so every sign-in hands out a fresh token for the same user.
class Facebook {
public:
    static constexpr const char* DEFAULT_USER = "local-player";
    using LoginCallback = std::function<void(const FacebookLoginResult&)>;

    static constexpr const char* LOG_FILE_NAME = "Facebook.jsonl";

    // True once an Init has completed.
    static bool IsInitialized();
    // Initialises the SDK; `onInitComplete` runs on a later frame, once it is initialised.
    static void Init(WeakAny target, std::function<void()> onInitComplete);
    // Reports an app activation (a launch or a return to the app).
    static void ActivateApp();

    // A user is signed in on the device.
    static bool IsLoggedIn();
    // The signed-in user's token; "" while nobody is signed in.
    static std::string CurrentAccessToken();
    // Signs the user out at once.
    static void LogOut();
    // Opens the sign-in asking for `permissions`; `onComplete` runs on a later frame with the
    // answer set for it (a user signs in, the player cancels, or it fails with a text).
    static void LogInWithReadPermissions(const std::vector<std::string>& permissions, WeakAny target,
                                         LoginCallback onComplete);

    // How the next sign-in ends (the input script's "signin facebook USER|cancel|fail TEXT").
    // Each one is taken by one sign-in; with none left a sign-in signs in DEFAULT_USER.
    static void QueueSignIn(const std::string& user);
    static void QueueSignInCancel();
    static void QueueSignInFail(const std::string& error);
    // Signs `user` in at once, as a device already signed in from an earlier session.
    static void SetLoggedInUser(const std::string& user);

    // For tests: how many Init, ActivateApp, LogOut and sign-in calls were made, and the
    // permissions of the last sign-in.
    static int InitCount();
    static int ActivateAppCount();
    static int LogOutCount();
    static int LogInCount();
    static std::vector<std::string> LastPermissions();
    static std::string LogFilePath();
    // Not initialised, no counts. The file stays.
    static void Reset();
};

}  // namespace Tessaly::Platform
