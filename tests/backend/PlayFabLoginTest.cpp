/*
 * Drives the guest login through a real service against a local backend and checks the custom id
 * that identifies the account. LogIn starts a login and runs frames until one of its callbacks
 * answers; the tests then read the sent requests, the stored login data, the id's file and the
 * log. A restart is played by resetting the shared settings and, in some tests, the backend state,
 * since both outlast a login. The cases cover making, moving, replacing and keeping the id, then
 * failed and timed-out logins and the linked flags.
 */
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>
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
    // The device texts are fixed before the service is built because they come back as tags in the
    // login request, where the first test compares them word for word.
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
        // The optional lets the wait tell no answer from a failure, but the return value folds
        // both into false. A test about one kind of failure therefore checks the log or the stored
        // state too.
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
    // A new id is a lower-case 36-character GUID, a dash and the test clock's 19-character date
    // and time, 56 characters in all.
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
        // A new id carries the clock's date, so one made again after this three-day jump could not
        // equal the first.
        Clock::Jump(3 * 24 * 3600.0);
        Platform::SettingsStore::ResetShared();  // the next start reads the file again
        ASSERT_TRUE(LogIn());
        EXPECT_EQ(PlayFabLoginDataStore::PlayerLoginGuid(), customId);
        auto sent = Sent(BackendCallNames::LOGIN_WITH_CUSTOM_ID);
        ASSERT_EQ(sent.size(), 2u);
        EXPECT_EQ(sent[1].Request["CustomId"], customId);
    }
}

// --- the login id's own file ---

TEST_F(PlayFabLoginTest, TheIdLivesInAFileOfItsOwnSoADamagedSettingsFileKeepsTheAccount) {
    ASSERT_TRUE(LogIn());
    const std::string customId = PlayFabLoginDataStore::PlayerLoginGuid();
    const std::string playFabId = PlayFabLoginDataStore::PlayFabId();
    EXPECT_EQ(folder.Read("data/login-id.txt"), customId);
    struct stat info {};
    ASSERT_EQ(::stat(folder.File("data/login-id.txt").c_str(), &info), 0);
    // The mode also carries the file type; masking with 0777 leaves the permission bits, which
    // must be read and write for the owner and nothing else.
    EXPECT_EQ(info.st_mode & 0777, 0600u) << "the account's credential is the owner's alone";
    EXPECT_FALSE(Platform::SettingsStore::Shared().HasKey(PlayFabLoginDataStore::PLAYER_LOGIN_GUID_KEY));

    // The next start finds settings.json cut short: the settings start over, the account does not.
    folder.Write("data/settings.json", R"({"PLAYFAB_ID":")");
    Platform::SettingsStore::ResetShared();
    ResetBackendState();
    // Without this, at(0) below would be the first login's request instead of the one after the
    // restart.
    BackendClient::ClearSentCalls();
    ASSERT_TRUE(LogIn());
    EXPECT_EQ(Sent(BackendCallNames::LOGIN_WITH_CUSTOM_ID).at(0).Request["CustomId"], customId);
    EXPECT_EQ(PlayFabLoginDataStore::PlayFabId(), playFabId);
    // Logins ask the backend to create an account for an id it does not know, so success alone
    // proves nothing about which account was reached; this log line does.
    EXPECT_TRUE(log.Contains("(NewlyCreated: false)"));
}

TEST_F(PlayFabLoginTest, AnIdAnEarlierBuildKeptInTheSettingsMovesIntoItsFileAndReachesTheSameAccount) {
    auto& settings = Platform::SettingsStore::Shared();
    settings.SetString(PlayFabLoginDataStore::PLAYER_LOGIN_GUID_KEY, "earlier-build-device");
    ASSERT_TRUE(LogIn());
    const std::string playFabId = PlayFabLoginDataStore::PlayFabId();
    EXPECT_EQ(Sent(BackendCallNames::LOGIN_WITH_CUSTOM_ID).at(0).Request["CustomId"], "earlier-build-device");
    EXPECT_EQ(folder.Read("data/login-id.txt"), "earlier-build-device");
    EXPECT_FALSE(settings.HasKey(PlayFabLoginDataStore::PLAYER_LOGIN_GUID_KEY)) << "kept in one place only";
    EXPECT_TRUE(
        log.Contains("[PlayFabLoginDataStore] - PlayerLoginGuid: the login id moved from the settings"));

    Platform::SettingsStore::ResetShared();
    ResetBackendState();
    ASSERT_TRUE(LogIn());
    EXPECT_EQ(PlayFabLoginDataStore::PlayFabId(), playFabId);
    EXPECT_EQ(log.Count("the login id moved"), 1);
}

TEST_F(PlayFabLoginTest, AnIdFileHoldingNoIdIsKeptAsideAndTheSettingsCopyOrANewIdServes) {
    struct Case {
        const char* label;
        std::string file;
        std::string settings;
        bool newId;
    };
    // The zeros are as long as a made id, 56 bytes, so length alone cannot decide whether a file
    // is accepted. The last text is split in two because a hex escape takes every hex digit after
    // it, and def would join the \x01.
    const Case cases[] = {
        {"zeros", std::string(56, '\0'), "", true},
        {"empty", "", "", true},
        {"a control character",
         "abc\x01"
         "def",
         "kept-in-settings", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        log.Clear();
        folder.Write("data/login-id.txt", c.file);
        // A file set aside by the case before would otherwise pass for this case's.
        std::filesystem::remove(folder.File("data/login-id.txt.corrupt"));
        if (!c.settings.empty())
            Platform::SettingsStore::Shared().SetString(PlayFabLoginDataStore::PLAYER_LOGIN_GUID_KEY,
                                                        c.settings);
        const std::string id = PlayFabLoginDataStore::PlayerLoginGuid();
        // With no copy in the settings c.settings is empty and so is the id: reading makes none,
        // that is left to InitPlayerLoginGuid below. In the third case Init keeps the 16-character
        // settings copy.
        EXPECT_EQ(id, c.settings);
        EXPECT_TRUE(log.Contains(Platform::LogLevel::Error, "login-id.txt holds no login id; kept aside"));
        EXPECT_EQ(folder.Read("data/login-id.txt.corrupt"), c.file);
        PlayFabLoginDataStore::InitPlayerLoginGuid();
        const std::string made = PlayFabLoginDataStore::PlayerLoginGuid();
        EXPECT_EQ(made.size(), c.newId ? 56u : c.settings.size()) << made;
        EXPECT_EQ(folder.Read("data/login-id.txt"), made);
        // Counted from the Clear at the top of the loop, over two reads and the Init between them.
        EXPECT_EQ(log.Count("holds no login id"), 1) << "reported once";
    }
}

// A stored id the backend cannot take (here longer than it allows) reaches no account: one
// new id is made and the login sent again.
TEST_F(PlayFabLoginTest, AnIdTheBackendRefusesAsMalformedIsReplacedOnceAndTheLoginSucceeds) {
    PlayFabLoginDataStore::SetPlayerLoginGuid(std::string(150, 'x'));
    ASSERT_TRUE(LogIn());
    auto sent = Sent(BackendCallNames::LOGIN_WITH_CUSTOM_ID);
    // Both calls belong to one LogIn: the refused id, then the new one, so the caller sees a
    // single success.
    ASSERT_EQ(sent.size(), 2u);
    EXPECT_EQ(sent[0].Request["CustomId"], std::string(150, 'x'));
    const std::string renewed = PlayFabLoginDataStore::PlayerLoginGuid();
    EXPECT_EQ(sent[1].Request["CustomId"], renewed);
    EXPECT_TRUE(std::regex_match(
        renewed,
        std::regex("[0-9a-f]{8}-[0-9a-f]{4}-[0-9a-f]{4}-[0-9a-f]{4}-[0-9a-f]{12}-01/01/2026 00:00:00")));
    EXPECT_TRUE(PlayFabLoginDataStore::LoggedIn);
    EXPECT_TRUE(log.Contains("the stored login id was refused as malformed"));
}

TEST_F(PlayFabLoginTest, ABackendThatRefusesEveryIdIsNotAskedForEverAndOtherRefusalsKeepTheId) {
    // A refusal of something else than the id is no reason to give the id up.
    BackendClient::FailNextCalls(BackendError::Make(BackendErrorCode::InvalidParams, "Bad tags"), 1,
                                 BackendCallNames::LOGIN_WITH_CUSTOM_ID);
    EXPECT_FALSE(LogIn());
    const std::string first = PlayFabLoginDataStore::PlayerLoginGuid();
    EXPECT_EQ(Sent(BackendCallNames::LOGIN_WITH_CUSTOM_ID).size(), 1u);

    // The code is InvalidParams as before, so it cannot tell the two refusals apart; this one
    // names CustomId in its details, and that is what costs the stored id its place.
    BackendError refusal = BackendError::Make(BackendErrorCode::InvalidParams, "Invalid input parameters");
    refusal.ErrorDetails["CustomId"] = {"must be 1 to 100 characters"};
    // Three failures are queued for two logins. The next LogIn uses two, bringing the sent calls
    // from 1 to 3; the retry uses the third and makes 4.
    BackendClient::FailNextCalls(refusal, 3, BackendCallNames::LOGIN_WITH_CUSTOM_ID);
    EXPECT_FALSE(LogIn());
    EXPECT_EQ(Sent(BackendCallNames::LOGIN_WITH_CUSTOM_ID).size(), 3u) << "the stored id and one new one";
    const std::string renewed = PlayFabLoginDataStore::PlayerLoginGuid();
    EXPECT_NE(renewed, first);

    // The launch's retry sends the id it has, without making another.
    EXPECT_FALSE(LogIn());
    EXPECT_EQ(Sent(BackendCallNames::LOGIN_WITH_CUSTOM_ID).size(), 4u);
    EXPECT_EQ(PlayFabLoginDataStore::PlayerLoginGuid(), renewed);
    EXPECT_EQ(log.Count("refused as malformed"), 1);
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
    // Nothing answers, so the login has to end through its own timeout within LogIn's 20 seconds;
    // the log line tells that from a wait that merely ran out.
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
    // 2 is neither of the values the setter writes; a plain non-zero test would read it as linked,
    // which the next check rules out.
    settings.SetInt("PLAYFAB_LOGIN_PLATFORM_FACEBOOK_IS_LINKED", 2);
    EXPECT_FALSE(PlayFabLoginDataStore::GetLoginPlatformIsLinked(PlayFabLoginPlatformId::Facebook));
    PlayFabLoginDataStore::SetLoginPlatformIsLinked(PlayFabLoginPlatformId::Apple, false);
    // The -1 would come back for a missing key, so this shows that unlinking stores 0 and does not
    // remove the key.
    EXPECT_EQ(settings.GetInt("PLAYFAB_LOGIN_PLATFORM_APPLE_IS_LINKED", -1), 0);
}

TEST_F(PlayFabLoginTest, AccountInfoWithoutAPlayerDataModuleFailsAtOnce) {
    bool failed = false;
    // No frame runs between the call and the check, so the failure callback has to be called
    // before GetPlayFabAccountInfo returns.
    service->LoginModule()->LoginProcessor().GetPlayFabAccountInfo(
        [](const std::string&, const std::string&) {}, [&] { failed = true; });
    EXPECT_TRUE(failed);
}

}  // namespace
}  // namespace Tessaly::Swishvale::Backend::Testing
