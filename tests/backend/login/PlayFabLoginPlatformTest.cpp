// The Facebook and Sign in with Apple platforms with their processors, on the SDK stand-ins
// and the local backend: the sign-ins and their failures, the Apple plugin polled once a
// second until it answers, the links and their time-out, and a platform login taking over
// the login state.

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "backend/BackendTestFixture.h"
#include "backend/login/PlayFabLoginPlatform_Apple.h"
#include "backend/login/PlayFabLoginPlatform_Apple_Processor.h"
#include "backend/login/PlayFabLoginPlatform_Facebook_Processor.h"
#include "backend/login/PlayFabServiceModuleLogin.h"
#include "platform/playfab/BackendCallNames.h"
#include "platform/sdk/AppleAuth.h"
#include "platform/sdk/Facebook.h"

namespace Tessaly::Swishvale::Backend::Testing {
namespace {

using Platform::AppleAuth;
using Platform::BackendCallNames;
using Platform::Facebook;

// What a processor's callbacks heard, in order.
struct Heard {
    // The callbacks append plain texts, so one comparison covers which of them fired, how often
    // and in what order. The error code is kept apart and stays empty until a link fails.
    // Assigning {} clears both between the steps of a test.
    std::vector<std::string> calls;
    std::optional<int> code;
};

// The tests drive the processors directly. The service is here for the guest login, which gives
// the links an account to attach to.
class PlayFabLoginPlatformTest : public BackendTestFixture {
protected:
    void SetUp() override {
        LocalBackend();
        service = std::make_unique<PlayFabService>();
        service->Build();
        service->Begin();
    }

    // A guest login with this custom id, to its end.
    void LogInAsGuest(const std::string& customId) {
        // The guid goes in first, because the login takes its custom id from the data store. A
        // failing ASSERT in this helper ends the helper but not the test that called it.
        PlayFabLoginDataStore::SetPlayerLoginGuid(customId);
        std::optional<bool> outcome;
        service->LoginModule()->PlayFab_Login([&] { outcome = true; }, [&] { outcome = false; });
        ASSERT_TRUE(RunUntil([&] { return outcome.has_value(); }, 20.0));
        ASSERT_TRUE(*outcome);
    }

    void InitFacebookSdk() {
        Facebook::Init({}, {});
        engine.Tick(0.1f);
        ASSERT_TRUE(Facebook::IsInitialized());
    }

    // Each call adds an entry for the platform's initialisation to heard. That is why the expected
    // lists start with "init ok" and why some waits are for two entries: the first is there before
    // anything has been asked.
    template <typename TProcessor>
    std::unique_ptr<TProcessor> Pair() {
        auto processor = std::make_unique<TProcessor>();
        processor->Init();
        processor->InitPlatform([this] { heard.calls.push_back("init ok"); },
                                [this] { heard.calls.push_back("init fail"); });
        return processor;
    }

    void SignIn(PlayFabLoginPlatformProcessor& processor) {
        // The token passed on success is dropped, while an error's text is recorded as it comes,
        // so a failure with an empty text still shows up, as "sign-in failed: ".
        processor.LoginWithPlatform(
            [this](const std::string&) { heard.calls.push_back("signed in"); },
            [this](const std::string& error) { heard.calls.push_back("sign-in failed: " + error); });
    }
    // The plain and the forced link share the same two callbacks, so a test can compare their
    // outcomes in the same words.
    void Link(PlayFabLoginPlatformProcessor& processor, bool force) {
        auto ok = [this] { heard.calls.push_back("linked"); };
        auto fail = [this](int code) {
            heard.calls.push_back("link failed");
            heard.code = code;
        };
        if (force)
            processor.ForceLinkAccount(ok, fail);
        else
            processor.LinkAccount(ok, fail);
    }

    std::unique_ptr<PlayFabService> service;
    Heard heard;
};

TEST_F(PlayFabLoginPlatformTest, AFacebookSignInLogsAUserAlreadyThereOutThenAsksForTheProfileAndTheEmail) {
    InitFacebookSdk();
    Facebook::SetLoggedInUser("someone-else");
    Facebook::QueueSignIn("alice");
    auto processor = Pair<PlayFabLoginPlatform_Facebook_Processor>();
    SignIn(*processor);
    // The sign-out is checked before any tick, so it has to happen inside the sign-in call. The
    // answer to the sign-in itself arrives with the tick below.
    EXPECT_EQ(Facebook::LogOutCount(), 1) << "the user who was signed in is signed out first";
    EXPECT_EQ(Facebook::LastPermissions(), (std::vector<std::string>{"public_profile", "email"}));
    engine.Tick(0.1f);
    EXPECT_EQ(heard.calls, (std::vector<std::string>{"init ok", "signed in"}));
    EXPECT_TRUE(
        log.Contains("[PlayFabLoginPlatform_Facebook_Processor] - LoginFacebookPlatform: FB is already "
                     "logged in -> FB.LogOut()"));
    for (const auto& line : log.Lines()) EXPECT_EQ(line.text.find("alice:"), std::string::npos) << line.text;
}

TEST_F(PlayFabLoginPlatformTest, AFacebookSignInFailsWithItsTextAlsoEmptyAndBeforeTheSdkIsReady) {
    // Asked before the SDK has initialised: answered at once rather than never.
    auto early = std::make_unique<PlayFabLoginPlatform_Facebook_Processor>();
    // This processor gets Init() but no InitPlatform(), unlike those from Pair(), so no "init ok"
    // comes before its failure.
    early->Init();
    SignIn(*early);
    EXPECT_EQ(heard.calls, (std::vector<std::string>{"sign-in failed: FB is not IsInitialized"}));
    EXPECT_EQ(Facebook::LogInCount(), 0);

    InitFacebookSdk();
    heard = {};
    // Two answers are queued at once and used up in order: the first sign-in gets the cancel with
    // its empty text, the second the failure with its message. The tick between them lets the
    // first finish.
    Facebook::QueueSignInCancel();
    Facebook::QueueSignInFail("Network is down");
    auto processor = Pair<PlayFabLoginPlatform_Facebook_Processor>();
    SignIn(*processor);
    engine.Tick(0.1f);
    SignIn(*processor);
    engine.Tick(0.1f);
    EXPECT_EQ(heard.calls,
              (std::vector<std::string>{"init ok", "sign-in failed: ", "sign-in failed: Network is down"}));
}

TEST_F(PlayFabLoginPlatformTest, TheApplePluginIsPolledEverySecondUntilItAnswersAlsoAfterAMinute) {
    AppleAuth::SetSupported(true);
    AppleAuth::SetAnswerDelay(70.0);
    AppleAuth::QueueUser("bob");
    auto processor = Pair<PlayFabLoginPlatform_Apple_Processor>();
    auto& platform = static_cast<PlayFabLoginPlatform_Apple&>(processor->LoginPlatform());
    ASSERT_TRUE(platform.HasAuthManager());
    SignIn(*processor);
    EXPECT_EQ(AppleAuth::LastOptions(), 3);

    // Reaching the timer's 60 s only restarts its count.
    RunUntil([] { return false; }, 69.5, 0.1f);
    // The condition in the wait above is never true, so it simply lets 69.5 s pass. With the
    // plugin's answer due at 70 s, nothing may have been heard yet, although the timer's 60 s are
    // over.
    EXPECT_EQ(heard.calls, (std::vector<std::string>{"init ok"}));
    // Two seconds are enough: the answer is there from 70 s and the next poll comes within a
    // second of it, at about 71 s, while this wait runs until about 71.5 s.
    RunUntil([&] { return heard.calls.size() == 2; }, 2.0, 0.1f);
    EXPECT_EQ(heard.calls, (std::vector<std::string>{"init ok", "signed in"}));
    EXPECT_GE(engine.UnscaledTime(), 70.0);
    EXPECT_EQ(PlayFabLoginDataStore::AppleLoginAccessToken, "bob:1");
    EXPECT_TRUE(platform.IsUpdated());
    for (const auto& line : log.Lines()) EXPECT_EQ(line.text.find("bob:1"), std::string::npos) << line.text;
}

TEST_F(PlayFabLoginPlatformTest, AnAppleSignInFailsWithoutAnAppleIdCredentialOrOnAnUnsupportedDevice) {
    AppleAuth::SetSupported(true);
    AppleAuth::QueueOtherCredential();
    AppleAuth::QueueError(1001);
    auto processor = Pair<PlayFabLoginPlatform_Apple_Processor>();
    SignIn(*processor);
    // The result of the wait is not checked here; if it ran out, the entry would be absent from
    // the list compared below.
    RunUntil([&] { return heard.calls.size() == 2; }, 3.0);
    SignIn(*processor);
    RunUntil([&] { return heard.calls.size() == 3; }, 3.0);
    EXPECT_EQ(heard.calls, (std::vector<std::string>{"init ok", "sign-in failed: Apple Login Failed!",
                                                     "sign-in failed: 1001"}));
    EXPECT_EQ(PlayFabLoginDataStore::AppleLoginAccessToken, "");

    // No plugin on this device: the sign-in cannot be asked, and says so.
    AppleAuth::SetSupported(false);
    heard = {};
    auto unsupported = Pair<PlayFabLoginPlatform_Apple_Processor>();
    SignIn(*unsupported);
    // No wait is needed: both failures come within the calls themselves. A sign-in on a platform
    // whose initialisation failed still answers, so its caller is not left waiting.
    EXPECT_EQ(heard.calls, (std::vector<std::string>{"init fail", "sign-in failed: Apple Login Failed!"}));
}

TEST_F(PlayFabLoginPlatformTest, AForcedAppleLinkWithoutThisRunsTokenSendsAndCallsNothing) {
    LogInAsGuest("device-guard");
    AppleAuth::SetSupported(true);
    auto processor = Pair<PlayFabLoginPlatform_Apple_Processor>();
    // The guest login has already sent calls of its own. Clearing them leaves a record that starts
    // with the forced link.
    BackendClient::ClearSentCalls();
    Link(*processor, true);
    RunUntil([] { return false; }, 1.0);
    EXPECT_TRUE(Sent(BackendCallNames::LINK_APPLE).empty());
    // The second that passes above gives a late call or callback the chance to appear. The caller
    // hears neither success nor failure in this case, so code that uses a forced link must not
    // count on an answer.
    EXPECT_EQ(heard.calls, (std::vector<std::string>{"init ok"}));
}

TEST_F(PlayFabLoginPlatformTest, ALinkThatTimesOutFailsWith1206AndClearsTheLinkedFlag) {
    LogInAsGuest("device-timeout");
    InitFacebookSdk();
    Facebook::SetLoggedInUser("carol");
    // The flag is raised beforehand so that its fall can be seen; starting from false, a link that
    // left it alone would pass as well.
    PlayFabLoginDataStore::SetLoginPlatformIsLinked(PlayFabLoginPlatformId::Facebook, true);
    auto processor = Pair<PlayFabLoginPlatform_Facebook_Processor>();
    BackendClient::SetNoAnswer(BackendCallNames::LINK_FACEBOOK_ACCOUNT, true);
    Link(*processor, false);
    ASSERT_TRUE(RunUntil([&] { return heard.code.has_value(); }, 30.0));
    EXPECT_EQ(*heard.code, 1206);
    EXPECT_FALSE(PlayFabLoginDataStore::GetLoginPlatformIsLinked(PlayFabLoginPlatformId::Facebook));
    // The stored setting is read besides the getter, since it is what a later start would find.
    // The default of -1 tells a key that was never written from the 0 expected here.
    EXPECT_EQ(Platform::SettingsStore::Shared().GetInt(
                  PlayFabLoginDataStore::LinkedKey(PlayFabLoginPlatformId::Facebook), -1),
              0);

    // The same pair links once the backend answers again, and the flag follows.
    BackendClient::SetNoAnswer(BackendCallNames::LINK_FACEBOOK_ACCOUNT, false);
    heard = {};
    Link(*processor, false);
    // Any entry ends this wait: heard was emptied and the processor is reused rather than made by
    // Pair(), so no "init ok" comes first.
    ASSERT_TRUE(RunUntil([&] { return !heard.calls.empty(); }, 5.0));
    EXPECT_EQ(heard.calls, (std::vector<std::string>{"linked"}));
    EXPECT_TRUE(PlayFabLoginDataStore::GetLoginPlatformIsLinked(PlayFabLoginPlatformId::Facebook));
}

TEST_F(PlayFabLoginPlatformTest, APlatformLoginReplacesThePlayerIdAndTheSessionWithThePlatformAccounts) {
    // Account A holds dave's identity.
    LogInAsGuest("device-A");
    // The id is copied now because the login as device-B below replaces the one in the data store.
    const std::string accountA = PlayFabLoginDataStore::PlayFabId();
    InitFacebookSdk();
    Facebook::SetLoggedInUser("dave");
    auto linker = Pair<PlayFabLoginPlatform_Facebook_Processor>();
    Link(*linker, false);
    ASSERT_TRUE(RunUntil([&] { return heard.calls.size() == 2; }, 5.0));
    ASSERT_EQ(heard.calls.back(), "linked");

    // Device B logs in with the identity and is on A's account from then on.
    LogInAsGuest("device-B");
    const std::string accountB = PlayFabLoginDataStore::PlayFabId();
    // Were both devices on one account, the check for A's id after the platform login would pass
    // without proving anything.
    ASSERT_NE(accountA, accountB);
    heard = {};
    auto processor = Pair<PlayFabLoginPlatform_Facebook_Processor>();
    std::optional<bool> outcome;
    processor->LoginWithPlayFab([&] { outcome = true; },
                                [&](const std::optional<Platform::BackendError>&) { outcome = false; });
    ASSERT_TRUE(RunUntil([&] { return outcome.has_value(); }, 5.0));
    ASSERT_TRUE(*outcome);
    EXPECT_TRUE(PlayFabLoginDataStore::LoggedIn);
    EXPECT_EQ(PlayFabLoginDataStore::PlayFabId(), accountA);
    // The context is dereferenced on the next line, so its presence is asserted first. Its id has
    // to match the data store's, or later requests would go out under the account that was left.
    ASSERT_TRUE(PlayFabLoginDataStore::AuthenticationContext);
    EXPECT_EQ(PlayFabLoginDataStore::AuthenticationContext->PlayFabId, accountA);
    auto sent = Sent(BackendCallNames::LOGIN_WITH_FACEBOOK);
    ASSERT_EQ(sent.size(), 1u);
    // With CreateAccount false, an identity that no account holds gives an error instead of a new,
    // empty account. The second half of the test relies on this: the user "nobody" ends in error
    // 1001.
    EXPECT_EQ(sent[0].Request["CreateAccount"], false);

    // An identity no account holds reaches none, and the run is logged out.
    Facebook::SetLoggedInUser("nobody");
    // The true of the first login has to be cleared, or the wait below would end at once on the
    // old outcome.
    outcome.reset();
    std::optional<int> code;
    processor->LoginWithPlayFab([&] { outcome = true; },
                                [&](const std::optional<Platform::BackendError>& error) {
                                    // The error is optional, so its code is copied only when there
                                    // is one. A failure without an error would leave code empty
                                    // and so fail the comparison with 1001.
                                    outcome = false;
                                    if (error) code = error->ErrorCode;
                                });
    ASSERT_TRUE(RunUntil([&] { return outcome.has_value(); }, 5.0));
    EXPECT_FALSE(*outcome);
    EXPECT_EQ(code, 1001);
    EXPECT_FALSE(PlayFabLoginDataStore::LoggedIn);
}

}  // namespace
}  // namespace Tessaly::Swishvale::Backend::Testing
