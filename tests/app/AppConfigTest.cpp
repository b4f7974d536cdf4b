/*
 * Checks how AppConfig::Parse turns JSON text into a configuration, once with the shipped asset
 * and once with small inline texts for the defaults and the failures.
 */
#include <gtest/gtest.h>

#include "app/AppConfig.h"
#include "platform/storage/TextAssets.h"

namespace Tessaly::Swishvale::App {
namespace {

// Dev and Sandbox differ from the defaults checked in the next test, so these values can only have
// come from the file.
TEST(AppConfigTest, TheShippedConfigurationReadsWithItsSwitches) {
    std::optional<std::string> text = Platform::TextAssets::Load(AppConfig::ASSET_PATH);
    ASSERT_TRUE(text.has_value());
    std::string error;
    std::optional<AppConfig> config = AppConfig::Parse(*text, &error);
    ASSERT_TRUE(config.has_value()) << error;
    EXPECT_EQ(config->TitleId, Backend::PlayFabTitle::Dev);
    EXPECT_EQ(config->AdjustEnvironment, AdjustSdkEnvironment::Sandbox);
    EXPECT_FALSE(config->SRDebugEnable);
}

TEST(AppConfigTest, AbsentKeysKeepTheDefaultsAndAWrongTypeIsAnError) {
    std::optional<AppConfig> config = AppConfig::Parse(R"({"SmartLookEnable": true})");
    ASSERT_TRUE(config.has_value());
    EXPECT_TRUE(config->SmartLookEnable);
    EXPECT_EQ(config->TitleId, Backend::PlayFabTitle::Production);
    EXPECT_EQ(config->AdjustEnvironment, AdjustSdkEnvironment::Production);

    // A wrong type fails the whole parse instead of falling back to the default, and fills the
    // error text. The last call shows that the error pointer may be left out.
    std::string error;
    EXPECT_FALSE(AppConfig::Parse(R"({"SRDebugEnable": "yes"})", &error).has_value());
    EXPECT_FALSE(error.empty());
    EXPECT_FALSE(AppConfig::Parse("not json").has_value());
}

}  // namespace
}  // namespace Tessaly::Swishvale::App
