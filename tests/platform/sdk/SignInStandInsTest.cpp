// The sign-in stand-ins. Facebook: a sign-in answers on a later frame with the user set for
// it (else "local-player") and a fresh "<user>:<n>" token, or a cancel or a failure text; it
// records the permissions asked and never writes a token. Sign in with Apple: off unless a
// test turns it on; its answers reach the caller only from the manager's Update, once due.

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "platform/sdk/AppleAuth.h"
#include "platform/sdk/Facebook.h"
#include "platform/storage/DataFolder.h"
#include "platform/storage/TempFolder.h"
#include "platform/time/Engine.h"

namespace Tessaly::Platform {
namespace {

// Answers are queued, sign-ins are started, the engine is ticked by hand, and what the callbacks
// heard is compared with what was queued. SignIn wraps one Facebook request and one tick, while
// the main Apple test ticks and calls Update itself, because there time makes an answer due and
// Update delivers it. The expected numbers, such as token 1 and then 2, depend on the order of the
// calls within a test.
class SignInStandInsTest : public ::testing::Test {
protected:
    void SetUp() override { DataFolder::Set(folder.Path()); }

    std::optional<FacebookLoginResult> SignIn() {
        std::optional<FacebookLoginResult> answer;
        // The callback writes to a local by reference, so the tick below has to deliver the answer
        // before this method returns.
        Facebook::LogInWithReadPermissions({"public_profile", "email"}, WeakAny{},
                                           [&](const FacebookLoginResult& result) { answer = result; });
        EXPECT_FALSE(answer) << "the answer comes on a later frame";
        engine.Tick(0.1f);
        return answer;
    }

    Engine engine;
    Testing::TempFolder folder;
};

TEST_F(SignInStandInsTest, AFacebookSignInAnswersAsSetAndHandsOutAFreshTokenEachTime) {
    EXPECT_FALSE(Facebook::IsLoggedIn());
    EXPECT_EQ(Facebook::CurrentAccessToken(), "");

    auto first = SignIn();
    ASSERT_TRUE(first);
    EXPECT_TRUE(first->IsLoggedIn);
    EXPECT_EQ(first->AccessToken, "local-player:1") << "unscripted, the local player signs in";
    EXPECT_EQ(Facebook::LastPermissions(), (std::vector<std::string>{"public_profile", "email"}));

    // The three answers are used up in the order queued, one by each SignIn below.
    Facebook::QueueSignIn("alice");
    Facebook::QueueSignInCancel();
    Facebook::QueueSignInFail("Network is down");
    auto alice = SignIn();
    EXPECT_TRUE(alice->IsLoggedIn);
    // The number runs on across users: "local-player" took 1, so alice gets 2.
    EXPECT_EQ(alice->AccessToken, "alice:2");
    EXPECT_EQ(Facebook::CurrentAccessToken(), "alice:2");

    // Logging out first makes the later IsLoggedIn check mean something: neither the cancel nor
    // the failure may log anyone in.
    Facebook::LogOut();
    EXPECT_FALSE(Facebook::IsLoggedIn());
    auto cancelled = SignIn();
    EXPECT_FALSE(cancelled->IsLoggedIn);
    EXPECT_TRUE(cancelled->Cancelled);
    EXPECT_EQ(cancelled->Error, "");
    auto failed = SignIn();
    EXPECT_FALSE(failed->IsLoggedIn);
    EXPECT_EQ(failed->Error, "Network is down");
    EXPECT_FALSE(Facebook::IsLoggedIn());
    // Requests are counted, not successes: local player, alice, the cancel and the failure.
    EXPECT_EQ(Facebook::LogInCount(), 4);
    EXPECT_EQ(Facebook::LogOutCount(), 1);

    const std::string calls = folder.Read(Facebook::LOG_FILE_NAME);
    EXPECT_NE(calls.find("\"call\":\"LogInWithReadPermissions\""), std::string::npos) << calls;
    EXPECT_NE(calls.find("\"call\":\"LogOut\""), std::string::npos) << calls;
    // The user name is part of the token "alice:2", so one search covers both.
    EXPECT_EQ(calls.find("alice"), std::string::npos) << "no token is written";
}

TEST_F(SignInStandInsTest, AResetDropsASignInOnItsWay) {
    std::optional<FacebookLoginResult> answer;
    Facebook::LogInWithReadPermissions({"public_profile"}, WeakAny{},
                                       [&](const FacebookLoginResult& result) { answer = result; });
    // The reset falls between the request and the tick that would have answered it.
    Facebook::Reset();
    engine.Tick(0.1f);
    EXPECT_FALSE(answer);
    EXPECT_FALSE(Facebook::IsLoggedIn());
}

TEST_F(SignInStandInsTest, AnAppleAnswerIsDeliveredOnlyByUpdateOnceItIsDue) {
    EXPECT_FALSE(AppleAuth::IsCurrentPlatformSupported()) << "no device here offers it unless a test says so";
    AppleAuth::SetAnswerDelay(2.0);
    AppleAuth::QueueUser("bob");
    AppleAuth::QueueOtherCredential();
    AppleAuth::QueueError(1001);
    AppleAuthManager manager;
    std::vector<std::string> heard;
    auto success = [&](const AppleCredential& c) {
        // The identity token is a run of bytes, turned into text here to compare it with "bob:1".
        heard.push_back(c.IsAppleIdCredential ? std::string(c.IdentityToken.begin(), c.IdentityToken.end())
                                              : std::string("other credential"));
    };
    auto error = [&](int code) { heard.push_back("error " + std::to_string(code)); };
    manager.LoginWithAppleId(AppleAuthManager::LOGIN_OPTIONS_FULL_NAME_AND_EMAIL, "", "", success, error);
    EXPECT_EQ(AppleAuth::LastOptions(), 3);

    // 15 ticks of 0.1 make 1.5 seconds, short of the 2.0 set as delay.
    for (int i = 0; i < 15; ++i) engine.Tick(0.1f);
    EXPECT_TRUE(heard.empty()) << "nothing arrives without an update";
    manager.Update();
    EXPECT_TRUE(heard.empty()) << "not due yet";
    // Six more ticks make 2.1 seconds, one tick past the delay, so float rounding cannot leave the
    // answer just short of due.
    for (int i = 0; i < 6; ++i) engine.Tick(0.1f);
    manager.Update();
    EXPECT_EQ(heard, (std::vector<std::string>{"bob:1"}));

    AppleAuth::SetAnswerDelay(0.0);
    // With no delay no tick is needed, and a single Update delivers both pending answers in the
    // order they were asked for.
    manager.LoginWithAppleId(3, "", "", success, error);
    manager.LoginWithAppleId(3, "", "", success, error);
    manager.Update();
    EXPECT_EQ(heard, (std::vector<std::string>{"bob:1", "other credential", "error 1001"}));
}

TEST_F(SignInStandInsTest, AManagerGoneTakesItsPendingAnswersWithIt) {
    std::vector<int> heard;
    {
        AppleAuthManager first;
        first.LoginWithAppleId(3, "", "", [&](const AppleCredential&) { heard.push_back(1); }, {});
    }
    AppleAuthManager second;
    // If pending answers were shared between managers, this Update could deliver the first one's.
    second.Update();
    EXPECT_TRUE(heard.empty());
}

}  // namespace
}  // namespace Tessaly::Platform
