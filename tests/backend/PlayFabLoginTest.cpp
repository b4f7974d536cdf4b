#include <gtest/gtest.h>

#include <memory>
#include <regex>
#include <string>

#include "BackendTestFixture.h"
#include "backend/login/PlayFabServiceModuleLogin.h"
#include "platform/playfab/BackendCallNames.h"

namespace Tessaly::Swishvale::Backend::Testing {
namespace {

using Platform::BackendCallNames;
using Platform::BackendError;
using Platform::BackendErrorCode;

// The login module of a service built with it alone, against the local backend.
class PlayFabLoginTest : public BackendTestFixture {
protected:
    void SetUp() override {
        LocalBackend();
        Device::SetOperatingSystem("TestOS 1");
        Device::SetDeviceName("Bench");
        Device::SetDeviceModel("Model X");
        service = std::make_unique<PlayFabService>();
        service->Build();
        service->Begin();
    }

    // Runs one guest login to its end; true on success.
    bool LogIn() {
        std::optional<bool> outcome;
        service->LoginModule()->PlayFab_Login([&] { outcome = true; }, [&] { outcome = false; });
        RunUntil([&] { return outcome.has_value(); }, 20.0);
        return outcome.value_or(false);
    }

    std::unique_ptr<PlayFabService> service;
};

TEST_F(PlayFabLoginTest, TheFirstStartMakesTheCustomIdAndSendsItWithTheFourTags) {
    ASSERT_EQ(PlayFabLoginDataStore::PlayerLoginGuid(), "");
    ASSERT_TRUE(LogIn());

    const std::string customId = PlayFabLoginDataStore::PlayerLoginGuid();
    EXPECT_TRUE(std::regex_match(
        customId,
        std::regex("[0-9a-f]{8}-[0-9a-f]{4}-[0-9a-f]{4}-[0-9a-f]{4}-[0-9a-f]{12}-01/01/2026 00:00:00")))
        << customId;
    auto sent = Sent(BackendCallNames::LOGIN_WITH_CUSTOM_ID);
    ASSERT_EQ(sent.size(), 1u);
    const Platform::Json& request = sent[0].Request;
    EXPECT_EQ(request["CustomId"], customId);
    EXPECT_EQ(request["CreateAccount"], true);
    EXPECT_EQ(request["TitleId"], DEV_TITLE_ID);
    EXPECT_EQ(request["CustomTags"], (Platform::Json{{"OS", "TestOS 1"},
                                                     {"AppVersion", "v.1.2.0"},
                                                     {"DeviceName", "Bench"},
                                                     {"DeviceModel", "Model X"}}));

    EXPECT_TRUE(PlayFabLoginDataStore::LoggedIn);
    EXPECT_FALSE(PlayFabLoginDataStore::PlayFabId().empty());
    ASSERT_TRUE(PlayFabLoginDataStore::AuthenticationContext);
    EXPECT_EQ(PlayFabLoginDataStore::AuthenticationContext->PlayFabId, PlayFabLoginDataStore::PlayFabId());
    // The id is the account's only credential.
    for (const auto& line : log.Lines()) EXPECT_EQ(line.text.find(customId), std::string::npos) << line.text;
    EXPECT_TRUE(log.Contains("[PlayFabLoginProcessor] - LoginPlayFab: Started"));
}

TEST_F(PlayFabLoginTest, LaterStartsSendTheStoredIdUnchangedAlsoOnALaterDay) {
    for (const std::string stored : {"", "restored-account-7"}) {
        SCOPED_TRACE(stored.empty() ? "made here" : "written by a restore");
        BackendClient::ClearSentCalls();
        PlayFabLoginDataStore::SetPlayerLoginGuid(stored);
        ASSERT_TRUE(LogIn());
        const std::string customId = PlayFabLoginDataStore::PlayerLoginGuid();
        if (!stored.empty()) {
            EXPECT_EQ(customId, stored);
        }
        Clock::Jump(3 * 24 * 3600.0);
        Platform::SettingsStore::ResetShared();  // the next start reads the file again
        ASSERT_TRUE(LogIn());
        EXPECT_EQ(PlayFabLoginDataStore::PlayerLoginGuid(), customId);
        auto sent = Sent(BackendCallNames::LOGIN_WITH_CUSTOM_ID);
        ASSERT_EQ(sent.size(), 2u);
        EXPECT_EQ(sent[1].Request["CustomId"], customId);
    }
}

TEST_F(PlayFabLoginTest, AFailedLoginKeepsTheStoredIdsButLeavesThePlayerLoggedOut) {
    ASSERT_TRUE(LogIn());
    const std::string playFabId = PlayFabLoginDataStore::PlayFabId();
    const std::string customId = PlayFabLoginDataStore::PlayerLoginGuid();

    BackendClient::FailNextCalls(BackendError::Make(BackendErrorCode::InternalServerError, "down"));
    EXPECT_FALSE(LogIn());
    EXPECT_FALSE(PlayFabLoginDataStore::LoggedIn);
    EXPECT_EQ(PlayFabLoginDataStore::PlayFabId(), playFabId);
    EXPECT_EQ(PlayFabLoginDataStore::PlayerLoginGuid(), customId);
    EXPECT_FALSE(service->CheckAllowRequest()) << "a stored player id is no login";
    EXPECT_TRUE(log.Contains("[PlayFabLogin] - OnLoginRequestFail: (Error: 1110)"));

    // The failure reset the request: the next login goes out and succeeds.
    EXPECT_TRUE(LogIn());
}

TEST_F(PlayFabLoginTest, ATimedOutLoginReachesTheCallerAsAFailure) {
    BackendClient::SetNoAnswer(true);
    EXPECT_FALSE(LogIn());
    EXPECT_FALSE(PlayFabLoginDataStore::LoggedIn);
    EXPECT_TRUE(log.Contains("[PlayFabLoginProcessor] - LoginPlayFab: TimeOut."));
    EXPECT_EQ(service->LoginModule()->LoginProcessor().Login()->Command()->State(),
              PFCommandRequestState::Idle);
}

TEST_F(PlayFabLoginTest, ALinkedFlagIsSetOnlyByExactlyOne) {
    auto& settings = Platform::SettingsStore::Shared();
    EXPECT_FALSE(PlayFabLoginDataStore::GetLoginPlatformIsLinked(PlayFabLoginPlatformId::Facebook));
    PlayFabLoginDataStore::SetLoginPlatformIsLinked(PlayFabLoginPlatformId::Apple, true);
    EXPECT_EQ(settings.GetInt("PLAYFAB_LOGIN_PLATFORM_APPLE_IS_LINKED"), 1);
    EXPECT_TRUE(PlayFabLoginDataStore::GetLoginPlatformIsLinked(PlayFabLoginPlatformId::Apple));
    settings.SetInt("PLAYFAB_LOGIN_PLATFORM_FACEBOOK_IS_LINKED", 2);
    EXPECT_FALSE(PlayFabLoginDataStore::GetLoginPlatformIsLinked(PlayFabLoginPlatformId::Facebook));
    PlayFabLoginDataStore::SetLoginPlatformIsLinked(PlayFabLoginPlatformId::Apple, false);
    EXPECT_EQ(settings.GetInt("PLAYFAB_LOGIN_PLATFORM_APPLE_IS_LINKED", -1), 0);
}

TEST_F(PlayFabLoginTest, AccountInfoWithoutAPlayerDataModuleFailsAtOnce) {
    bool failed = false;
    service->LoginModule()->LoginProcessor().GetPlayFabAccountInfo(
        [](const std::string&, const std::string&) {}, [&] { failed = true; });
    EXPECT_TRUE(failed);
}

}  // namespace
}  // namespace Tessaly::Swishvale::Backend::Testing
