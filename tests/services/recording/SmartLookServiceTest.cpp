/*
 * Drives the recording service through its whole life twice, once switched off and once switched
 * on, and checks what reaches the Smartlook SDK class, the log and the SDK's record file. Build
 * and Begin must run first, because set-up and the first start of recording happen there. The
 * player id comes from the shared login store, so it has to be stored before SetUserIdentifier is
 * called.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>

#include "backend/login/PlayFabLoginDataStore.h"
#include "platform/core/Log.h"
#include "platform/sdk/Smartlook.h"
#include "platform/storage/DataFolder.h"
#include "platform/storage/TempFolder.h"
#include "services/infrastructure/recording/SmartLookService.h"

using namespace Tessaly;
using Tessaly::Platform::Smartlook;
using Tessaly::Swishvale::Infrastructure::Services::SmartLookService;

namespace {

class SmartLookServiceTest : public ::testing::Test {
protected:
    // GoogleTest builds a new fixture for each test, so each starts with its own folder and finds
    // no record file from another test.
    void SetUp() override { Platform::DataFolder::Set(_folder.Path()); }

    static void Run(SmartLookService& service) {
        service.Build();
        service.Begin();
    }

    Platform::Testing::TempFolder _folder;
};

TEST_F(SmartLookServiceTest, SwitchedOffNothingReachesTheRecorder) {
    // A project key is given on purpose: the false switch alone must keep the recorder silent.
    SmartLookService service(SmartLookService::Settings{false, "project-key"});
    Platform::LogCapture log;
    Run(service);
    Swishvale::Backend::PlayFabLoginDataStore::SetPlayFabId("5C0FFEE5");
    service.StartRecording();
    service.SetUserIdentifier();
    service.StopRecording();
    service.ActivateNoRendering();
    service.DeactivateNoRendering();
    EXPECT_FALSE(service.IsRecording());
    EXPECT_EQ(service.GetSessionUrl(), "SmartLook isn't enabled!");
    EXPECT_TRUE(log.Contains("SmartLookService: GetSessionUrl: SmartLook isn't enabled!"));
    // The count is absolute, so it covers Build and Begin as well as the five calls above.
    EXPECT_EQ(Smartlook::CallCount(), 0);
    EXPECT_FALSE(std::filesystem::exists(Platform::DataFolder::Join(Smartlook::LOG_FILE_NAME)));
}

TEST_F(SmartLookServiceTest, SwitchedOnItIsSetUpOnceAtBeginAndRecordsUnderThePlayerId) {
    SmartLookService service(SmartLookService::Settings{true, "b4a7f29c0d81e53a6c9f2b70d4e8a1c5f3097b6e"});
    Platform::LogCapture log;
    Run(service);
    for (const char* line :
         {"SmartLookService.OnBegin", "SmartLookService.Init", "SmartLookService.setupOptions",
          "SmartLookService.Setup", "SmartLookService.StartRecording"})
        EXPECT_TRUE(log.Contains(line)) << line;
    EXPECT_EQ(Smartlook::SetupCount(), 1);
    EXPECT_TRUE(service.IsRecording());

    Swishvale::Backend::PlayFabLoginDataStore::SetPlayFabId("5C0FFEE5");
    service.SetUserIdentifier();
    EXPECT_EQ(Smartlook::UserIdentifier(), "5C0FFEE5");

    service.ActivateNoRendering();
    EXPECT_EQ(Smartlook::RenderingMode(), Platform::SmartlookRenderingMode::NoRendering);
    service.DeactivateNoRendering();
    EXPECT_EQ(Smartlook::RenderingMode(), Platform::SmartlookRenderingMode::Native);

    const std::string url = service.GetSessionUrl();
    // rfind with position 0 can match only at the start, so this is a prefix test.
    EXPECT_EQ(url.rfind(Smartlook::DASHBOARD, 0), 0u) << url;
    EXPECT_TRUE(log.Contains("SmartLookService: GetSessionUrl: " + url));
    service.StopRecording();
    EXPECT_FALSE(service.IsRecording());
    EXPECT_FALSE(log.Contains("b4a7f29c0d81e53a6c9f2b70d4e8a1c5f3097b6e"))
        << "the project key is never logged";
    std::ifstream file(Platform::DataFolder::Join(Smartlook::LOG_FILE_NAME));
    // The extra parentheses around the first iterator stop this line being parsed as a function
    // declaration. A missing file gives an empty string, which the first check below reports.
    const std::string record((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
    EXPECT_NE(record.find("\"SetUserIdentifier\""), std::string::npos) << record;
    // Searching for the first eight characters also catches a shortened key.
    EXPECT_EQ(record.find("b4a7f29c"), std::string::npos) << "nor written to the SDK's record";
}

}  // namespace
