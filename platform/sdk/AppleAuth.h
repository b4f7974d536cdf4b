#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace Tessaly::Platform {

// What a Sign in with Apple success hands over. Only an Apple-id credential carries an
// identity token (its bytes are UTF-8 text); a password credential carries none.
struct AppleCredential {
    bool IsAppleIdCredential = true;
    std::vector<std::uint8_t> IdentityToken;
};

// The Sign in with Apple plugin's manager stand-in: nothing leaves the machine. A sign-in's
// answer is held until it is due (AppleAuth::SetAnswerDelay seconds of unscaled frame time
// later) and reaches the caller only from Update, as the plugin delivers its answers. Main
// thread only.
class AppleAuthManager {
public:
    // The "include full name" and "include e-mail" options together.
    static constexpr int LOGIN_OPTIONS_FULL_NAME_AND_EMAIL = 3;

    using SuccessCallback = std::function<void(const AppleCredential&)>;
    using ErrorCallback = std::function<void(int errorCode)>;

    AppleAuthManager() = default;
    // The answers still held for this manager are dropped with it.
    ~AppleAuthManager();
    AppleAuthManager(const AppleAuthManager&) = delete;
    AppleAuthManager& operator=(const AppleAuthManager&) = delete;

    // Asks for a sign-in with the Apple id. `nonce` and `state` may be empty.
    void LoginWithAppleId(int options, const std::string& nonce, const std::string& state,
                          SuccessCallback onSuccess, ErrorCallback onError);
    // Delivers the answers that are due.
    void Update();
};

// The plugin's process-wide settings and the tests' hold on it. A sign-in signs in the user
// set for it (QueueUser), else "local-player"; the token reads "<user>:<n>".
class AppleAuth {
public:
    static constexpr const char* DEFAULT_USER = "local-player";

    // Whether the device offers Sign in with Apple; off unless a test turns it on.
    static bool IsCurrentPlatformSupported();
    static void SetSupported(bool supported);

    // How the next sign-ins end, one each, in order.
    static void QueueUser(const std::string& user);
    static void QueueError(int errorCode);
    // A success whose credential is no Apple-id credential.
    static void QueueOtherCredential();
    // Seconds after the request an answer becomes due (default 0: the next Update).
    static void SetAnswerDelay(double seconds);

    // For tests: sign-ins asked for, and the options of the last.
    static int LoginCount();
    static int LastOptions();
    // Answers on their way are dropped, nothing queued, not supported.
    static void Reset();

private:
    friend class AppleAuthManager;
};

}  // namespace Tessaly::Platform
