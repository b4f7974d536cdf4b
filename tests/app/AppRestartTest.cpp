/*
 * Runs the app's restart end to end and checks what is left of the old app afterwards. The fixture
 * points the data folder at a temporary one, registers the app's scenes and loads the init scene,
 * so both tests begin with the singletons in place. The restart is set off by a change to the
 * reset scene; recording services, a fake manager container and a fake app controller write to one
 * call log, whose entries are then counted. Pointers taken before the restart tell which objects
 * are still the same ones after it.
 */
#include <gtest/gtest.h>

#include <memory>
#include <set>
#include <string>
#include <vector>

#include "AppTestFakes.h"
#include "app/AppController.h"
#include "app/AppSceneController.h"
#include "app/AppSceneName.h"
#include "app/AppScenes.h"
#include "app/ApplicationLayer.h"
#include "app/InfrastructureLayer.h"
#include "app/LoadingView.h"
#include "app/ServiceContainer.h"
#include "app/TransitionView.h"
#include "backend/PlayFabService.h"
#include "framework/audio/HapticService.h"
#include "framework/core/KLayerFactory.h"
#include "framework/core/KMono.h"
#include "platform/audio/AudioSystem.h"
#include "platform/scene/Scene.h"
#include "platform/scene/SceneManager.h"
#include "platform/scene/SceneObject.h"
#include "platform/storage/DataFolder.h"
#include "platform/storage/SettingsStore.h"
#include "platform/storage/TempFolder.h"
#include "platform/time/Engine.h"
#include "platform/widgets/EventSystem.h"
#include "services/analytics/AnalyticService.h"
#include "services/infrastructure/AudioService.h"
#include "services/infrastructure/TimerService.h"
#include "services/infrastructure/ads/AdService.h"
#include "services/infrastructure/notifications/NativeMobileNotificationService.h"
#include "services/infrastructure/recording/SmartLookService.h"
#include "store/application/services/StoreService.h"

using namespace Tessaly;
using namespace Tessaly::Swishvale::App;
using Tessaly::Core::Layers::KLayerFactory;
using Tessaly::Swishvale::App::Testing::CallLog;
using Tessaly::Swishvale::App::Testing::FakeAppController;
using Tessaly::Swishvale::App::Testing::FakeAppManagerContainer;
using Tessaly::Swishvale::App::Testing::RecordingService;

namespace {

constexpr float FRAME = 0.02f;

class AppRestartTest : public ::testing::Test {
protected:
    // The order matters: the init scene must be registered before it can be loaded by name, and
    // the data folder is redirected first, so that file access while the scene loads goes to the
    // temporary folder.
    void SetUp() override {
        Platform::DataFolder::Set(_folder.Path());
        AppScenes::Register(engine.Scenes());
        engine.Scenes().LoadImmediately(AppSceneName::Init);
    }

    // Recorders in the plain services' slots, the haptic service's left to the table.
    void RecordPlainServices(ServiceContainer& services) {
        // These six names are the ones whose "End" entries the restart test counts, so a slot
        // added here needs its name in that list too.
        Record<ServiceSlot::Analytic>(services);
        Record<ServiceSlot::PlayFab>(services);
        Record<ServiceSlot::NativeMobileNotification>(services);
        Record<ServiceSlot::Ad>(services);
        Record<ServiceSlot::Store>(services);
        Record<ServiceSlot::SmartLook>(services);
    }
    // Sets the maker of slot S and not a finished service, so it has to be called before the
    // layers' Init makes the services. The recorder is named after the enum value: slot Ad leads
    // to the log entry "End Ad".
    template <ServiceSlot S>
    void Record(ServiceContainer& services) {
        services.SetMaker<S>([this] {
            return std::make_unique<RecordingService<SlotType<S>>>(calls, std::string(Platform::EnumName(S)));
        });
    }

    int Count(const std::string& call) const {
        int count = 0;
        for (const std::string& c : calls.calls) count += c == call ? 1 : 0;
        return count;
    }

    // The init scene's app-wide objects, kept across scene loads.
    static inline const std::multiset<std::string> KEPT_OBJECTS = {
        "AppController",       "ServiceContainer",
        "AppManagerContainer", "ConfigDataConfigurator",
        "AppSceneController",  "TransitionView",
        "LoadingView",         "CurrencyAnimationUI",
        "AppPoolContainer",    "KMono",
        "EventSystemContainer"};
    // A multiset keeps duplicates, so a second "KMono" left by a reload makes the comparison with
    // KEPT_OBJECTS fail, where a plain set would hide it.
    std::multiset<std::string> PersistentNames() {
        std::multiset<std::string> names;
        for (Platform::SceneObject* object : engine.Scenes().PersistentObjects())
            names.insert(object->Name());
        return names;
    }

    Platform::Engine engine;
    CallLog calls;

private:
    Platform::Testing::TempFolder _folder;
};

TEST_F(AppRestartTest, TheInitSceneHoldsTheAppWideObjectsKeptAcrossLoads) {
    ServiceContainer* services = ServiceContainer::Instance();
    ASSERT_NE(services, nullptr);
    // Read before services->Init(), so these two slots must have been filled by the scene load
    // alone.
    ASSERT_NE(services->Get<ServiceSlot::Timer>(), nullptr);
    ASSERT_NE(services->Get<ServiceSlot::Audio>(), nullptr);
    EXPECT_EQ(services->Get<ServiceSlot::Audio>()->Object().Parent(), &services->Object())
        << "the scene services go with the container";
    EXPECT_NE(AppSceneController::Instance(), nullptr);
    EXPECT_NE(TransitionView::Instance(), nullptr);
    EXPECT_NE(LoadingView::Instance(), nullptr);
    EXPECT_NE(AppController::Instance(), nullptr);
    EXPECT_EQ(PersistentNames(), KEPT_OBJECTS);
    for (const std::string* name : {&AppSceneName::Init, &AppSceneName::Tutorial, &AppSceneName::Lobby,
                                    &AppSceneName::Game, &AppSceneName::Training, &AppSceneName::Reset})
        EXPECT_TRUE(engine.Scenes().IsRegistered(*name)) << *name;

    // The game's audio content plays its music through the music group.
    services->Init();
    engine.Tick(FRAME);
    services->Get<ServiceSlot::Audio>()->PlayAudioClip("Lobby_MusicAudioData");
    EXPECT_TRUE(Platform::AudioSystem::Current().IsClipPlaying("Lobby_MusicAudioData"));
    EXPECT_EQ(Platform::AudioSystem::Current().History().back().group, "Master/Music");
}

TEST_F(AppRestartTest, TheRestartEndsServicesOnceManagersTwiceAndLoadsTheInitSceneAfresh) {
    ServiceContainer* oldServices = ServiceContainer::Instance();
    RecordPlainServices(*oldServices);
    AppSceneController* scenes = AppSceneController::Instance();
    TransitionView* transition = TransitionView::Instance();
    Core::KMono* mono = Core::KMono::Instance();
    ASSERT_NE(mono, nullptr);
    auto infrastructure = KLayerFactory::CreateLayer<InfrastructureLayer>();
    auto application = KLayerFactory::CreateLayer<ApplicationLayer>();
    FakeAppManagerContainer managers(&calls);
    FakeAppController app(&calls);
    // The real layers are ended from inside the fake controller's hook, the application layer
    // first, in the reverse of their Init order below. The application layer's DeInit gives the
    // second "AppManagerContainer.DeInit" entry.
    app.onDeInitLayers = [&] {
        application->DeInit();
        infrastructure->DeInit();
    };
    infrastructure->Init();
    application->Init();
    engine.Tick(FRAME);
    int changes = 0;
    scenes->OnAppSceneChanged.Add([&](Core::KEventSender, const AppSceneChangedEventArgs&) { ++changes; });
    // Taken while the container lives, since the raw pointer cannot tell later whether its object
    // is gone.
    Platform::Weak<ServiceContainer> weakOld(oldServices);
    // Drops what the launch has logged, so the counts below cover the restart alone.
    calls.calls.clear();

    scenes->ChangeScene(AppSceneName::Reset);  // what the root controller's restart does
    // The reset scene loads at the end of the first frame and the restart runs on the second,
    // loading the init scene; one more frame follows before the checks.
    engine.Run(3, FRAME);

    for (const char* service :
         {"Analytic", "PlayFab", "NativeMobileNotification", "Ad", "Store", "SmartLook"})
        EXPECT_EQ(Count(std::string("End ") + service), 1) << service;
    EXPECT_EQ(Count("AppManagerContainer.DeInit"), 2) << "by the restart, then by the application layer";
    EXPECT_EQ(changes, 1) << "only the change to the reset scene";
    EXPECT_EQ(engine.Scenes().ActiveScene()->Name(), AppSceneName::Init);
    // Liveness is checked and not the address: a new container could be given the freed memory, so
    // comparing pointers would prove nothing.
    EXPECT_FALSE(weakOld.IsAlive());
    ASSERT_NE(ServiceContainer::Instance(), nullptr);
    EXPECT_FALSE(ServiceContainer::Instance()->IsPendingDestroy()) << "a new container of the new init scene";
    EXPECT_FALSE(ServiceContainer::Instance()->HasStoreServiceLaunched());
    EXPECT_EQ(AppSceneController::Instance(), scenes);
    EXPECT_EQ(TransitionView::Instance(), transition);
    // The controller outlives the restart, whose own load of the init scene does not go through
    // it. Its name therefore still says Reset while the engine already shows Init.
    EXPECT_EQ(scenes->CurrentAppScene(), AppSceneName::Reset) << "until the next launch's first scene change";
    EXPECT_EQ(PersistentNames(), KEPT_OBJECTS) << "no copies left behind";
    EXPECT_EQ(Platform::EventSystem::All().size(), 1u)
        << "the init scene's second event system went with its container";
    EXPECT_EQ(Core::KMono::Instance(), mono);
}

}  // namespace
