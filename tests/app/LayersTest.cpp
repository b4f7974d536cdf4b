/*
 * Drives the infrastructure, application and data layers through their life cycle and checks what
 * each passes on to its container. The services are observed through their slots and the log, the
 * managers through a fake that records its calls, and the data containers through a callback that
 * runs in the middle of the tear-down. The last test leaves the scene without containers and
 * counts the log lines that result.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "AppTestFakes.h"
#include "app/ApplicationLayer.h"
#include "app/ConfigRepositoryContainer.h"
#include "app/DataLayer.h"
#include "app/InfrastructureLayer.h"
#include "app/RepositoryContainer.h"
#include "app/ServiceContainer.h"
#include "framework/audio/HapticService.h"
#include "framework/core/KLayerFactory.h"
#include "framework/core/KMissing.h"
#include "platform/core/Log.h"
#include "platform/scene/SceneObject.h"
#include "platform/storage/DataFolder.h"
#include "platform/storage/SettingsStore.h"
#include "platform/storage/TempFolder.h"
#include "platform/time/Engine.h"

using namespace Tessaly;
using namespace Tessaly::Swishvale::App;
using Tessaly::Core::Layers::KLayerFactory;
using Tessaly::Swishvale::App::Testing::CallLog;
using Tessaly::Swishvale::App::Testing::FakeAppManagerContainer;
using Strings = std::vector<std::string>;

namespace {

// Supplies the engine and points the data folder at a temporary one before each test, so the data
// layer works on files of its own.
class LayersTest : public ::testing::Test {
protected:
    void SetUp() override { Platform::DataFolder::Set(_folder.Path()); }

    Platform::Engine engine;
    CallLog calls;

private:
    Platform::Testing::TempFolder _folder;
};

TEST_F(LayersTest, TheInfrastructureLayerCreatesAndBuildsTheServicesAndEndsThem) {
    auto* container = Platform::SceneObject::Create("ServiceContainer")->AddBehaviour<ServiceContainer>();
    auto layer = KLayerFactory::CreateLayer<InfrastructureLayer>();
    // Creating the layer does not yet create services; the slot is filled by Init.
    EXPECT_EQ(container->Get<ServiceSlot::Haptic>(), nullptr);
    Platform::LogCapture log;
    layer->Init();
    EXPECT_NE(container->Get<ServiceSlot::Haptic>(), nullptr);
    EXPECT_NE(container->Get<ServiceSlot::Store>(), nullptr);
    EXPECT_EQ(Core::MissingLine::Count(log, "ServiceContainer", "StoreService"), 0) << "the build walk";
    // Cleared so that the next count covers the tear-down alone and not lines left from Init.
    log.Clear();
    layer->DeInit();
    EXPECT_EQ(Core::MissingLine::Count(log, "ServiceContainer", "StoreService"), 0) << "the end walk";
    // These two calls come after DeInit and have no expectation of their own; the test asks that
    // they return without throwing.
    layer->InitPlayFabLogin();
    layer->InitStoreCatalog();
}

TEST_F(LayersTest, TheApplicationLayerDrivesTheManagerContainer) {
    FakeAppManagerContainer managers(&calls);
    auto layer = KLayerFactory::CreateLayer<ApplicationLayer>();
    layer->Init();
    layer->ReBegin();
    layer->DeInit();
    // Comparing the whole list checks the order and also that no further call reached the manager
    // container.
    EXPECT_EQ(calls.calls, (Strings{"AppManagerContainer.Init", "AppManagerContainer.ReBegin",
                                    "AppManagerContainer.DeInit"}));
}

TEST_F(LayersTest, TheDataLayerGoesConfigThenPlayerBothWays) {
    // Both containers are process-wide instances, so the test reads the same objects that the
    // layer works on.
    ConfigRepositoryContainer& configs = ConfigRepositoryContainer::Instance();
    RepositoryContainer& players = RepositoryContainer::Instance();
    auto layer = KLayerFactory::CreateLayer<DataLayer>();
    layer->Init();
    ASSERT_NE(configs.Get<ConfigRepositorySlot::BoxConfig>(), nullptr);
    ASSERT_NE(players.Get<RepositorySlot::AppState>(), nullptr);
    EXPECT_EQ(players.RepositoryInfoList().size(), 29u);
    // Init creates the repositories without loading them, so the container cannot be ready yet.
    EXPECT_FALSE(players.Ready());

    // The player container saves on its tear-down and asks about a restart first: by then
    // the config container has already cleared its properties.
    bool configClearedBeforePlayerSave = false;
    int saves = 0;
    Tessaly::Swishvale::App::Testing::FakeAppController controller;
    // The callback runs while the player container is deciding whether to save. Looking at the
    // config slot at that moment reveals the order of the two tear-downs, which could not be told
    // once DeInit has returned.
    controller.onReset = [&] {
        ++saves;
        configClearedBeforePlayerSave = configs.Get<ConfigRepositorySlot::BoxConfig>() == nullptr;
        return true;  // a restart is under way: nothing is written
    };
    layer->DeInit();
    EXPECT_EQ(saves, 1);
    EXPECT_TRUE(configClearedBeforePlayerSave);
    EXPECT_NE(configs.Get<ConfigRepositorySlot::StoreConfig>(), nullptr) << "only fourteen config properties are cleared";
}

TEST_F(LayersTest, ALayerWithoutItsContainerLogsAndDoesNothing) {
    auto infrastructure = KLayerFactory::CreateLayer<InfrastructureLayer>();
    auto application = KLayerFactory::CreateLayer<ApplicationLayer>();
    Platform::LogCapture log;
    infrastructure->Init();
    application->Init();
    application->ReBegin();
    application->DeInit();
    infrastructure->DeInit();
    // One line per call that needed the container: Init and DeInit make two here, and Init,
    // ReBegin and DeInit make three for the application layer.
    EXPECT_EQ(Core::MissingLine::Count(log, "InfrastructureLayer", "ServiceContainer"), 2);
    EXPECT_EQ(Core::MissingLine::Count(log, "ApplicationLayer", "AppManagerContainer"), 3);
}

}  // namespace
