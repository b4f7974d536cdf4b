/*
 * Follows the title id from its choice to its use. An environment value selects one of three ids,
 * and the configuration text that holds both is parsed from JSON. The last test checks that the
 * loaded configuration is what the service hands to the backend client.
 */
#include <gtest/gtest.h>

#include <string>

#include "backend/PlayFabAppConfig.h"
#include "backend/PlayFabConfig.h"
#include "backend/PlayFabService.h"
#include "platform/core/Log.h"
#include "platform/playfab/BackendClient.h"

namespace Tessaly::Swishvale::Backend {
namespace {

TEST(PlayFabAppConfigTest, TheEnvironmentChoosesItsTitleIdAndAnythingElseMeansProduction) {
    const PlayFabTitleId ids{"prod", "test", "dev"};
    EXPECT_EQ(ids.GetTitleId(PlayFabTitle::Production), "prod");
    EXPECT_EQ(ids.GetTitleId(PlayFabTitle::Test), "test");
    EXPECT_EQ(ids.GetTitleId(PlayFabTitle::Dev), "dev");
    // Neither 0 nor 7 names an environment; a number like these must still yield an id, and it
    // yields the production one.
    EXPECT_EQ(ids.GetTitleId(static_cast<PlayFabTitle>(0)), "prod");
    EXPECT_EQ(ids.GetTitleId(static_cast<PlayFabTitle>(7)), "prod");
}

TEST(PlayFabAppConfigTest, TheConfigurationIsReadByNameOrNumberAndRefusedWhenMalformed) {
    auto byName = PlayFabAppConfig::Parse(R"({"TitleId": "Test", "PlayFabTitleId": {"Test": "T-1"}})");
    ASSERT_TRUE(byName);
    EXPECT_EQ(byName->TitleId, PlayFabTitle::Test);
    EXPECT_EQ(byName->PlayFabTitleId.Test, "T-1");
    // The number is the enumerator's own value, 3 for Dev. PlayFabTitleId is absent here, and that
    // alone does not refuse the text.
    auto byNumber = PlayFabAppConfig::Parse(R"({"TitleId": 3})");
    ASSERT_TRUE(byNumber);
    EXPECT_EQ(byNumber->TitleId, PlayFabTitle::Dev);
    std::string error;
    EXPECT_FALSE(PlayFabAppConfig::Parse(R"({"TitleId": "Staging"})", &error));
    EXPECT_FALSE(error.empty());
    EXPECT_FALSE(PlayFabAppConfig::Parse("[1, 2]"));
    EXPECT_FALSE(PlayFabAppConfig::Parse("{"));
}

TEST(PlayFabAppConfigTest, TheShippedFileGivesTheBuildsTitleIdToTheBackendClient) {
    Platform::LogCapture log;
    const PlayFabAppConfig& shipped = PlayFabConfig::AppConfig();
    EXPECT_FALSE(log.Contains(Platform::LogLevel::Error, "PlayFabAppConfig"));
    const std::string expected = shipped.PlayFabTitleId.GetTitleId(shipped.TitleId);
    EXPECT_FALSE(expected.empty());
    EXPECT_EQ(PlayFabConfig::TitleId(), expected);

    {
        // The client is asked before Begin or any login, so the id must be in place by the end of
        // Build.
        PlayFabService service;
        service.Build();
        EXPECT_EQ(Platform::BackendClient::TitleId(), expected);
    }
}

}  // namespace
}  // namespace Tessaly::Swishvale::Backend
