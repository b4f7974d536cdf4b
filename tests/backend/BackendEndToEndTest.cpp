#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>

#include "BackendTestFixture.h"

namespace Tessaly::Swishvale::Backend::Testing {
namespace {

// The backend service as the game builds it (only the login module exists so far), with
// the local backend behind the client, started again and again like the app.
class BackendEndToEndTest : public BackendTestFixture {
protected:
    void SetUp() override { LocalBackend(); }

    // One start of the app: a new service over the state the last run left on the device.
    void StartApp() {
        service.reset();
        BackendClient::Reset();
        LocalBackend();
        ResetBackendState();
        Platform::SettingsStore::ResetShared();
        recorder = {};
        service = std::make_unique<PlayFabService>();
        recorder.ReportTo(*service);
        service->Build();
        service->Begin();
        service->Login();
        RunUntil([&] { return recorder.ready > 0; }, 20.0);
    }

    LaunchRecorder recorder;
    std::unique_ptr<PlayFabService> service;
};

TEST_F(BackendEndToEndTest, AGuestLoginSucceedsAndTheNextStartLogsInAsTheSamePlayer) {
    StartApp();
    ASSERT_TRUE(PlayFabService::PLAYFAB_LOGIN_SUCCESS);
    ASSERT_TRUE(PlayFabLoginDataStore::LoggedIn);
    EXPECT_EQ(BackendClient::TitleId(), DEV_TITLE_ID);
    const std::string player = PlayFabLoginDataStore::PlayFabId();
    ASSERT_FALSE(player.empty());
    EXPECT_EQ(BackendClient::PlayFabId(), player);
    EXPECT_TRUE(log.Contains("NewlyCreated: true"));
    // Title data, catalogue and read-only data follow the login against the local backend.
    EXPECT_TRUE(PlayFabService::AreStartUpStepsDone());
    EXPECT_TRUE(recorder.retries.empty());

    log.Clear();
    StartApp();
    ASSERT_TRUE(PlayFabLoginDataStore::LoggedIn);
    EXPECT_EQ(PlayFabLoginDataStore::PlayFabId(), player);
    EXPECT_TRUE(log.Contains("NewlyCreated: false"));

    // Deleting the data folder is a reinstall: a new custom id, so a new account.
    std::filesystem::remove_all(folder.File("data"));
    StartApp();
    ASSERT_TRUE(PlayFabLoginDataStore::LoggedIn);
    EXPECT_NE(PlayFabLoginDataStore::PlayFabId(), player);
}

}  // namespace
}  // namespace Tessaly::Swishvale::Backend::Testing
