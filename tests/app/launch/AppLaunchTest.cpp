#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "app/AppController.h"
#include "app/RepositoryContainer.h"
#include "backend/login/PlayFabLoginDataStore.h"
#include "app/launch/AppLaunchTestFixture.h"
#include "lobby/application/data/CurrencyDataRepository.h"

namespace Tessaly::Swishvale::App::Testing {
namespace {

using ::testing::ElementsAre;
using ::testing::FloatEq;

class AppLaunchTest : public AppLaunchTestFixture {};

TEST_F(AppLaunchTest, AFreshInstallLaunchesStepByStepIntoTheTutorial) {
    StartApp();
    ASSERT_TRUE(RunUntilScene("02-Tutorial"));

    std::vector<float> progress = LoggedProgress();
    ASSERT_GE(progress.size(), 11u);
    progress.resize(11);
    EXPECT_THAT(progress, ElementsAre(FloatEq(0.2f), FloatEq(0.3f), FloatEq(0.4f), FloatEq(0.5f), FloatEq(0.6f),
                                      FloatEq(0.65f), FloatEq(0.7f), FloatEq(0.75f), FloatEq(0.85f),
                                      FloatEq(0.9f), FloatEq(1.0f)));
    AppController* controller = AppController::Instance();
    ASSERT_NE(controller, nullptr);
    EXPECT_FALSE(controller->OnResetLayerInitIsActive());
}

TEST_F(AppLaunchTest, ASecondRunLogsInAsTheSamePlayerAndKeepsItsRepositories) {
    StartApp();
    ASSERT_TRUE(RunUntilScene("02-Tutorial"));
    const std::string guid = Backend::PlayFabLoginDataStore::PlayerLoginGuid();
    const std::string playFabId = Backend::PlayFabLoginDataStore::PlayFabId();
    ASSERT_FALSE(guid.empty());
    ASSERT_FALSE(playFabId.empty());
    auto* currency = RepositoryContainer::Instance().Currency();
    ASSERT_NE(currency, nullptr);
    currency->DataCollection()->CoinData.Value = 777;
    StopApp();  // the quit saves every player repository

    StartApp();
    ASSERT_TRUE(RunUntilScene("02-Tutorial"));
    EXPECT_EQ(Backend::PlayFabLoginDataStore::PlayerLoginGuid(), guid);
    EXPECT_EQ(Backend::PlayFabLoginDataStore::PlayFabId(), playFabId);
    EXPECT_EQ(RepositoryContainer::Instance().Currency()->DataCollection()->CoinData.Value, 777);
}

}  // namespace
}  // namespace Tessaly::Swishvale::App::Testing
