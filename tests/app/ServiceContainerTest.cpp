/*
 * Runs a ServiceContainer through creation, Init, Launch, retry, restart and forced update, and
 * checks what it did from an ordered call log. The fakes write one string per step into a CallLog
 * held by the fixture, and the tests compare that log, or a filtered part of it, with the expected
 * sequence. A fake backend answers within the call itself, so a launch with it runs to its end
 * before Launch returns. The usual order in a test is to set the failure options, make the
 * container, tick the engine, call Init and then Launch. The backend's progress lives in static
 * flags on IPlayFabStartUp, which outlast a container.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>
#include <vector>

#include "AppTestFakes.h"
#include "app/IPlayFabStartUp.h"
#include "app/ServiceContainer.h"
#include "backend/PlayFabService.h"
#include "backend/login/PlayFabLoginDataStore.h"
#include "framework/audio/HapticService.h"
#include "framework/core/KMissing.h"
#include "platform/core/Log.h"
#include "platform/scene/SceneObject.h"
#include "platform/sdk/Smartlook.h"
#include "platform/storage/DataFolder.h"
#include "platform/storage/SettingsStore.h"
#include "platform/storage/TempFolder.h"
#include "platform/time/Engine.h"
#include "services/analytics/AnalyticService.h"
#include "services/infrastructure/AudioService.h"
#include "services/infrastructure/TimerService.h"
#include "services/infrastructure/ads/AdService.h"
#include "services/infrastructure/notifications/NativeMobileNotificationService.h"
#include "services/infrastructure/recording/SmartLookService.h"
#include "ui/assets/ResourceService.h"

using namespace Tessaly;
using namespace Tessaly::Swishvale::App;
using Tessaly::Swishvale::App::Testing::CallLog;
using Tessaly::Swishvale::App::Testing::FakeAppController;
using Tessaly::Swishvale::App::Testing::RecordingService;
using Tessaly::Swishvale::Infrastructure::Services::AudioService;
using Tessaly::Swishvale::Infrastructure::Services::TimerService;
using Strings = std::vector<std::string>;

namespace {

// A backend whose replies come at once: a step named in `failing` fails, the others
// succeed and ask for the next step, as the backend service does.
class FakePlayFab : public RecordingService<Swishvale::Backend::PlayFabService> {
public:
    explicit FakePlayFab(CallLog& log) : RecordingService(log, "PlayFab") {}

    // Entries must match the step strings passed to Reply, such as "Login"; a name that matches
    // none has no effect. The set is read at each request, so a test can clear it on the live
    // backend and then retry.
    std::set<std::string> failing;
    // Ends the chain after the title data: the force update is raised and no readiness is
    // reported.
    bool outdated = false;

    void Login() override {
        // The requests nest: with nothing failing, this one call runs all four steps and reports
        // readiness before it returns. That is why tests with this fake can check results right
        // after Launch without ticking the engine.
        if (Reply("Login", PLAYFAB_LOGIN_SUCCESS)) RequestTitleData();
    }
    void RequestTitleData() override {
        if (!Reply("RequestTitleData", PLAYFAB_TITLEDATA_INITIALIZED)) return;
        // The title data flag is already true here. Returning without OnPlayFabServiceReady is
        // what keeps the launch from continuing.
        if (outdated) {
            ServiceContainer::Instance()->InitializeForceUpdate();
            return;
        }
        RequestCatalog();
    }
    void RequestCatalog() override {
        if (Reply("RequestCatalog", PLAYFAB_CATALOG_INITIALIZED)) RequestPlayerReadOnlyData();
    }
    void RequestPlayerReadOnlyData() override {
        // Readiness is reported here only on success, since Reply has already reported a failure.
        // A chain therefore reports once, whichever step ends it.
        if (Reply("RequestPlayerReadOnlyData", PLAYFAB_PLAYER_READONLYDATA_INITIALIZED))
            ServiceContainer::Instance()->OnPlayFabServiceReady();
    }

private:
    // Logs the step, stores its outcome in the given start-up flag and returns that outcome, so
    // the caller knows whether to ask for the next step.
    bool Reply(const std::string& step, bool& flag) {
        _log.calls.push_back(step);
        // The flag is written both ways, so a failing step also clears a flag left true earlier.
        // It is written before the container is told, so the container finds the new value during
        // that call.
        flag = failing.count(step) == 0;
        if (!flag) ServiceContainer::Instance()->OnPlayFabServiceReady();
        return flag;
    }
};

// Logs each step under the name Haptic. Only OnBegin goes on to the real service's step; the other
// three just log.
class RecordingHaptic : public Services::Haptic::HapticService {
public:
    explicit RecordingHaptic(CallLog& log) : _log(log) {}

protected:
    void OnBuild() override { _log.calls.push_back("Build Haptic"); }
    void OnBegin() override {
        _log.calls.push_back("Begin Haptic");
        HapticService::OnBegin();
    }
    void OnReBegin() override { _log.calls.push_back("ReBegin Haptic"); }
    void OnEnd() override { _log.calls.push_back("End Haptic"); }

private:
    // A reference, so the log has to stay alive for as long as the service may still be stepped.
    CallLog& _log;
};

// Logs a scene service's steps and then runs the real ones, so the service still behaves as TBase
// does. The entry is written first, which keeps the log in the order in which steps start.
template <typename TBase>
class RecordingSceneService : public TBase {
public:
    // AddBehaviour takes no constructor arguments here, so the log and name are filled in
    // afterwards. Both must be set before the first step runs, because the steps use the pointer
    // without a null check.
    CallLog* log = nullptr;
    std::string name;

protected:
    void OnBuild() override {
        log->calls.push_back("Build " + name);
        TBase::OnBuild();
    }
    void OnBegin() override {
        log->calls.push_back("Begin " + name);
        TBase::OnBegin();
    }
    void OnReBegin() override {
        log->calls.push_back("ReBegin " + name);
        TBase::OnReBegin();
    }
    void OnEnd() override {
        log->calls.push_back("End " + name);
        TBase::OnEnd();
    }
};

// Replaces the four steps with log entries and never calls the base, so none of ResourceService's
// own step code runs. As with the other scene fakes, log must be set before the first step.
class FakeResource : public Swishvale::Infrastructure::Services::ResourceService {
public:
    CallLog* log = nullptr;

protected:
    void OnBuild() override { log->calls.push_back("Build Resource"); }
    void OnBegin() override { log->calls.push_back("Begin Resource"); }
    void OnReBegin() override { log->calls.push_back("ReBegin Resource"); }
    void OnEnd() override { log->calls.push_back("End Resource"); }
};

class ServiceContainerTest : public ::testing::Test {
protected:
    // Each test gets its own temporary folder, set before the test body can create a container.
    void SetUp() override { Platform::DataFolder::Set(_folder.Path()); }

    // The container's object with its scene services as children, as the init scene has it.
    ServiceContainer& MakeContainer(bool recordSceneServices = true) {
        // This only builds the objects and hands over the scene services. The caller still has to
        // tick the engine and call Init. The returned reference is valid until the object is
        // destroyed.
        Platform::SceneObject* object = Platform::SceneObject::Create("ServiceContainer");
        auto* container = object->AddBehaviour<ServiceContainer>();
        if (recordSceneServices) {
            auto* resource = object->CreateChild("ResourceService")->AddBehaviour<FakeResource>();
            resource->log = &calls;
            auto* timer =
                object->CreateChild("TimerService")->AddBehaviour<RecordingSceneService<TimerService>>();
            timer->log = &calls;
            timer->name = "Timer";
            auto* audio =
                object->CreateChild("AudioService")->AddBehaviour<RecordingSceneService<AudioService>>();
            audio->log = &calls;
            audio->name = "Audio";
            container->SetSceneServices(resource, timer, audio);
        } else {
            // Passing no resource service lets a test see how the container copes with a missing
            // scene service, while the timer and audio are the real classes.
            container->SetSceneServices(nullptr,
                                        object->CreateChild("TimerService")->AddBehaviour<TimerService>(),
                                        object->CreateChild("AudioService")->AddBehaviour<AudioService>());
        }
        return *container;
    }

    // Makers for all seven plain services that write "Create <Name>" as they are called.
    void RecordPlainServices(ServiceContainer& container) {
        Record<ServiceSlot::Analytic>(container);
        // The maker runs when the container creates the service, not here. It copies failing and
        // outdated at that moment, so later changes to the fixture's fields don't reach a backend
        // that already exists; Backend gives access to that one.
        container.SetMaker<ServiceSlot::PlayFab>([this] {
            calls.calls.push_back("Create PlayFab");
            auto playFab = std::make_unique<FakePlayFab>(calls);
            playFab->failing = failing;
            playFab->outdated = outdated;
            return playFab;
        });
        Record<ServiceSlot::NativeMobileNotification>(container);
        Record<ServiceSlot::Ad>(container);
        container.SetMaker<ServiceSlot::Haptic>([this] {
            calls.calls.push_back("Create Haptic");
            return std::make_unique<RecordingHaptic>(calls);
        });
        Record<ServiceSlot::Store>(container);
        Record<ServiceSlot::SmartLook>(container);
    }
    // The slot picks both the recorded type, through SlotType, and the logged name, through
    // EnumName. Record<ServiceSlot::Ad> therefore logs "Create Ad" and later "Build Ad", so
    // renaming an enumerator changes the strings the tests expect.
    template <ServiceSlot S>
    void Record(ServiceContainer& container) {
        container.SetMaker<S>([this] {
            const std::string name(Platform::EnumName(S));
            calls.calls.push_back("Create " + name);
            return std::make_unique<RecordingService<SlotType<S>>>(calls, name);
        });
    }

    // A container with every service present, initialised.
    ServiceContainer& Ready() {
        // Set failing and outdated before calling this, since the backend copies them when it is
        // made.
        ServiceContainer& container = MakeContainer();
        RecordPlainServices(container);
        engine.Tick(0.02f);
        container.Init();
        // Drops the creation and build entries, so a test sees only what happens after Init.
        calls.calls.clear();
        return container;
    }

    // The cast is unchecked: it is valid only if the PlayFab slot was filled by the maker from
    // RecordPlainServices.
    FakePlayFab& Backend(ServiceContainer& container) {
        return *static_cast<FakePlayFab*>(container.Get<ServiceSlot::PlayFab>());
    }

    // Only the requests the backend received, in order.
    Strings Requests() const {
        Strings requests;
        // Keeps strings that start with "Request" and the exact string "Login". Entries such as
        // "Begin PlayFab" match neither and are left out.
        for (const std::string& call : calls.calls)
            if (call.rfind("Request", 0) == 0 || call == "Login") requests.push_back(call);
        return requests;
    }

    Platform::Engine engine;
    CallLog calls;
    std::set<std::string> failing;
    bool outdated = false;
    // Counts how often the container has let the launch go on, whether the backend steps succeeded
    // or failed.
    int launchContinued = 0;
    // Handed over once in Launch; the container keeps using it, so a later RetryConnection can
    // raise the count again without passing it anew.
    std::function<void()> onLaunchReady = [this] { ++launchContinued; };

private:
    Platform::Testing::TempFolder _folder;
};

// The names as they appear in the log: three scene services first, then the seven plain ones. The
// same forward order is expected for every step, including End.
const Strings WALK = {"Resource", "Timer",  "Audio", "Analytic", "PlayFab", "NativeMobileNotification",
                      "Ad",       "Haptic", "Store", "SmartLook"};

// Prefixed("End", {"Timer", "Audio"}) gives "End Timer", "End Audio".
Strings Prefixed(const std::string& step, const Strings& names) {
    Strings result;
    for (const std::string& name : names) result.push_back(step + " " + name);
    return result;
}

// The match is made at the start of the string and includes the space, so "Begin" keeps "Begin Ad"
// but not "ReBegin Ad".
Strings Only(const Strings& calls, const std::string& step) {
    Strings result;
    for (const std::string& call : calls)
        if (call.rfind(step + " ", 0) == 0) result.push_back(call);
    return result;
}

TEST_F(ServiceContainerTest, ServicesAreCreatedAndWalkedInTheirFixedOrders) {
    ServiceContainer& container = MakeContainer();
    RecordPlainServices(container);
    engine.Tick(0.02f);

    container.Init();
    // All creations come before the first build, so by the time any service is built the others
    // already exist. The scene services have no "Create" entry because they come ready-made from
    // the scene.
    EXPECT_EQ(calls.calls, [] {
        Strings expected = Prefixed("Create", {"Analytic", "PlayFab", "NativeMobileNotification", "Ad",
                                               "Haptic", "Store", "SmartLook"});
        Strings build = Prefixed("Build", WALK);
        expected.insert(expected.end(), build.begin(), build.end());
        return expected;
    }());

    failing = {};
    calls.calls.clear();
    container.Launch(onLaunchReady);
    // Filtered, because Launch also logs the backend requests among the steps.
    EXPECT_EQ(Only(calls.calls, "Begin"), Prefixed("Begin", WALK));

    // Here the whole log is compared, so these two calls must send no backend request either.
    for (const auto& [step, run] : std::vector<std::pair<std::string, void (ServiceContainer::*)()>>{
             {"ReBegin", &ServiceContainer::ReBeginServices}, {"End", &ServiceContainer::DeInit}}) {
        calls.calls.clear();
        (container.*run)();
        EXPECT_EQ(calls.calls, Prefixed(step, WALK)) << step;
    }
}

TEST_F(ServiceContainerTest, ServicesNotBuiltYetAreNoneAndEveryStepThatNeedsThemLogsAndGoesOn) {
    ServiceContainer& container = MakeContainer(false);
    engine.Tick(0.02f);
    // Capturing starts after the tick, so the log lines checked below come from Init or later.
    Platform::LogCapture log;
    container.Init();
    ASSERT_NE(container.Get<ServiceSlot::Haptic>(), nullptr);
    ASSERT_NE(container.Get<ServiceSlot::PlayFab>(), nullptr) << "the backend service exists";
    ASSERT_NE(container.Get<ServiceSlot::Analytic>(), nullptr) << "the analytics service exists";
    ASSERT_NE(container.Get<ServiceSlot::Ad>(), nullptr) << "the advert service exists";
    ASSERT_NE(container.Get<ServiceSlot::NativeMobileNotification>(), nullptr) << "the notifications exist";
    EXPECT_EQ(container.Get<ServiceSlot::NativeMobileNotification>()->Count(), 13u) << "built with its kinds";
    ASSERT_NE(container.Get<ServiceSlot::Store>(), nullptr) << "the store service exists";
    EXPECT_TRUE(log.Contains("[AudioService] - OnBuild"));
    EXPECT_TRUE(container.Get<ServiceSlot::Audio>()->IsInitialized());
    EXPECT_EQ(Core::MissingLine::Count(log, "ResourceService"), 1);
    for (const char* built : {"NativeMobileNotificationService", "SmartLookService", "StoreService"})
        EXPECT_EQ(Core::MissingLine::Count(log, built), 0) << built;

    // No backend answers here (no transport): the login fails, the launch goes on as after a
    // failed login and stops later on the no-server view because the flags are not set.
    container.Launch(onLaunchReady);
    // The loading-start event goes to the analytics module in the frame its dependency
    // check starts, so the module drops it.
    EXPECT_EQ(Core::MissingLine::Count(log, "AnalyticService"), 0) << "the loading start is sent";
    EXPECT_EQ(log.Count("Firebase dependencies not available now"), 1);
    // The real backend service gets frames in which to report its failure; FakePlayFab would have
    // reported it inside Launch.
    engine.RunFor(1.0, 0.02f);
    EXPECT_EQ(launchContinued, 1);
    EXPECT_FALSE(IPlayFabStartUp::PLAYFAB_LOGIN_SUCCESS);
    container.RetryConnection();
    engine.RunFor(1.0, 0.02f);
    EXPECT_EQ(launchContinued, 2);
    EXPECT_FALSE(IPlayFabStartUp::PLAYFAB_LOGIN_SUCCESS);
}

TEST_F(ServiceContainerTest, ASecondContainerDestroysItselfAndTheFirstKeepsItsServices) {
    ServiceContainer& first = Ready();
    Services::Haptic::HapticService* haptic = first.Get<ServiceSlot::Haptic>();
    auto* second = Platform::SceneObject::Create("ServiceContainer")->AddBehaviour<ServiceContainer>();
    // The raw pointer can't be used once the tick has destroyed the object, so a weak handle is
    // taken beforehand to ask whether it is still alive.
    Platform::Weak<ServiceContainer> weakSecond(second);
    engine.Tick(0.02f);
    EXPECT_FALSE(weakSecond.IsAlive());
    EXPECT_EQ(ServiceContainer::Instance(), &first);
    EXPECT_EQ(first.Get<ServiceSlot::Haptic>(), haptic);
}

TEST_F(ServiceContainerTest, AFailedLoginContinuesTheLaunchAndRetryLogsInAgainThroughTheStore) {
    failing = {"Login"};
    ServiceContainer& container = Ready();
    container.Launch(onLaunchReady);
    // The chain stops at the first failure, so no later step is requested.
    EXPECT_EQ(Requests(), Strings{"Login"});
    EXPECT_EQ(launchContinued, 1) << "the chain finds the flag missing and shows the no-server view";
    EXPECT_FALSE(container.HasStoreServiceLaunched());

    // Cleared on the live backend, since it holds its own copy of the set.
    Backend(container).failing.clear();
    Platform::LogCapture log;
    container.RetryConnection();
    // The log was not cleared, so the first "Login" is the failed one from Launch and the other
    // four entries come from the retry.
    EXPECT_EQ(Requests(),
              (Strings{"Login", "Login", "RequestTitleData", "RequestCatalog", "RequestPlayerReadOnlyData"}));
    EXPECT_TRUE(IPlayFabStartUp::AreStartUpStepsDone());
    EXPECT_EQ(Core::MissingLine::Count(log, "SmartLookService"), 0) << "the recording's user id is set";
    EXPECT_EQ(Core::MissingLine::Count(log, "StoreServiceModuleNative"), 1) << "no store module yet";
    // Readiness counts as reported even though the store module is missing, so the launch is not
    // held up by it.
    EXPECT_TRUE(container.HasStoreServiceLaunched());
    EXPECT_EQ(launchContinued, 2);
}

TEST_F(ServiceContainerTest, AnEnabledRecordingStartsAtBeginAndGetsThePlayerIdOnceTheChainIsReady) {
    using Swishvale::Infrastructure::Services::SmartLookService;
    ServiceContainer& container = MakeContainer();
    RecordPlainServices(container);
    // Replaces the recording maker registered just above for this slot, so the real recording
    // service is created when the container builds its table.
    container.SetMaker<ServiceSlot::SmartLook>([] {
        return std::make_unique<SmartLookService>(SmartLookService::Settings{true, "project-key"});
    });
    engine.Tick(0.02f);
    container.Init();
    // FakePlayFab stores no player id on login, so the test has to set one before the launch hands
    // it to the recording.
    Swishvale::Backend::PlayFabLoginDataStore::SetPlayFabId("5C0FFEE5");

    container.Launch(onLaunchReady);
    EXPECT_EQ(Platform::Smartlook::SetupCount(), 1) << "set up once, when the services begin";
    EXPECT_TRUE(container.Get<ServiceSlot::SmartLook>()->IsRecording());
    EXPECT_TRUE(IPlayFabStartUp::AreStartUpStepsDone());
    EXPECT_EQ(Platform::Smartlook::UserIdentifier(), "5C0FFEE5");
}

TEST_F(ServiceContainerTest, RetryReRequestsExactlyTheFirstMissingStep) {
    // The three earlier steps succeed and leave their flags true, so this is the first missing one
    // and a retry has no reason to log in again.
    failing = {"RequestPlayerReadOnlyData"};
    ServiceContainer& container = Ready();
    container.Launch(onLaunchReady);
    EXPECT_EQ(launchContinued, 1);

    calls.calls.clear();
    container.RetryConnection();
    EXPECT_EQ(Requests(), Strings{"RequestPlayerReadOnlyData"}) << "it fails again";
    EXPECT_EQ(launchContinued, 2);

    calls.calls.clear();
    Backend(container).failing.clear();
    container.RetryConnection();
    EXPECT_EQ(Requests(), Strings{"RequestPlayerReadOnlyData"});
    EXPECT_EQ(launchContinued, 3) << "through the store's first report";

    // The launch chain's inventory step failed after the four flags were set: only the
    // inventory is asked again, through the inventory processor.
    calls.calls.clear();
    Platform::LogCapture log;
    container.RetryConnection();
    // With the four backend flags set, the retry passes over the backend entirely.
    EXPECT_TRUE(Requests().empty());
    EXPECT_EQ(std::ranges::count_if(log.Lines(),
                                    [](const Platform::LogLine& line) {
                                        return line.text.find("InventoryProcessor: RequestInventory") !=
                                               std::string::npos;
                                    }),
              1);
    // Set by hand, because nothing in this test answers the inventory request.
    IPlayFabStartUp::PLAYFAB_INVENTORY_INITIALIZED = true;
    log.Clear();
    container.RetryConnection();
    EXPECT_TRUE(log.Lines().empty()) << "all set: nothing to retry";
    EXPECT_EQ(launchContinued, 3);
}

TEST_F(ServiceContainerTest, TheStoreContinuesTheLaunchOncePerContainerWhileTheFlagsOutliveIt) {
    ServiceContainer& container = Ready();
    container.Launch(onLaunchReady);
    EXPECT_EQ(launchContinued, 1);
    container.OnStoreServiceReady();  // e.g. waiting, then success
    container.OnStoreServiceReady();
    // Launch already used up this container's single continuation, so the two further reports
    // leave the count at 1.
    EXPECT_EQ(launchContinued, 1);

    // The restart destroys the container; the next launch's container continues once more,
    // and finds the backend flags still set.
    Platform::SceneObject::Destroy(&container.Object());
    // Destruction takes effect by the end of this tick. The reference named container must not be
    // used from here on.
    engine.Tick(0.02f);
    EXPECT_EQ(ServiceContainer::Instance(), nullptr);
    EXPECT_TRUE(IPlayFabStartUp::AreStartUpStepsDone());
    ServiceContainer& next = Ready();
    // The mark that the store has reported belongs to the container, unlike the backend flags, so
    // the new one starts without it and can continue the launch again.
    EXPECT_FALSE(next.HasStoreServiceLaunched());
    next.Launch(onLaunchReady);
    EXPECT_EQ(launchContinued, 2);
    next.OnStoreServiceReady();
    EXPECT_EQ(launchContinued, 2);
}

TEST_F(ServiceContainerTest, AnOutdatedAppStopsOnTheForceUpdatePopupForGood) {
    outdated = true;
    // Must exist before Launch, because the force update is raised inside that call.
    FakeAppController app;
    ServiceContainer& container = Ready();
    container.Launch(onLaunchReady);
    // The title data request succeeds but the catalog is never asked for, and no readiness is
    // reported, so the count below stays at 0.
    EXPECT_EQ(Requests(), (Strings{"Login", "RequestTitleData"}));
    EXPECT_EQ(app.forceUpdates, 1);
    EXPECT_EQ(launchContinued, 0);
    // Lets more frames pass to show that nothing continues the launch later either.
    engine.Run(5, 0.02f);
    EXPECT_EQ(launchContinued, 0);
}

TEST_F(ServiceContainerTest, WithoutTheRootControllerTheForceUpdateIsLogged) {
    ServiceContainer& container = Ready();
    Platform::LogCapture log;
    container.InitializeForceUpdate();
    EXPECT_EQ(Core::MissingLine::Count(log, "ServiceContainer", "AppController"), 1);
}

// What a test can put in a slot or read from it.
template <ServiceSlot S, typename T>
concept CanSet = requires(ServiceContainer& container, std::unique_ptr<T> service) {
    // A call that doesn't compile makes the concept false instead of breaking the build. This
    // works only while Set rejects a wrong type in its declaration; an error inside its body would
    // still stop compilation.
    container.Set<S>(std::move(service));
};
template <ServiceSlot S>
concept CanGet = requires(const ServiceContainer& container) {
    container.Get<S>();
};

TEST(ServiceContainerSlotsTest, ASlotTakesOnlyItsOwnTypeAndAnswersAsIt) {
    using Swishvale::Infrastructure::Services::Analytics::AnalyticService;
    // Everything in this test is checked by the compiler, so a broken rule shows up as a failed
    // build, not a failed run. A type derived from the slot's type is accepted, which is what lets
    // the fakes be put in.
    static_assert(CanSet<ServiceSlot::PlayFab, FakePlayFab>);
    static_assert(!CanSet<ServiceSlot::PlayFab, AnalyticService>);
    static_assert(!CanSet<ServiceSlot::Analytic, RecordingService<NotBuiltService>>);
    static_assert(!CanSet<ServiceSlot::Haptic, Core::Services::KService>, "a base is not the slot's type");
    static_assert(CanSet<ServiceSlot::Store, RecordingService<NotBuiltService>>);
    static_assert(!CanSet<ServiceSlot::Store, Services::Haptic::HapticService>);
    static_assert(!CanSet<ServiceSlot::Timer, TimerService>, "the scene services come from the scene");
    // declval is used only inside decltype, so no container is created. The container is const,
    // yet the pointer read from it is to a non-const service.
    static_assert(
        std::is_same_v<decltype(std::declval<const ServiceContainer&>().Get<ServiceSlot::PlayFab>()),
                       Swishvale::Backend::PlayFabService*>);
    static_assert(std::is_same_v<decltype(std::declval<const ServiceContainer&>().Get<ServiceSlot::Audio>()),
                                 AudioService*>);
    static_assert(!CanGet<ServiceSlot::Store>, "a slot not built yet has nothing to read");
}

TEST_F(ServiceContainerTest, AServiceSetByATestStaysThroughCreationAndIsWalked) {
    ServiceContainer& container = MakeContainer();
    auto haptic = std::make_unique<RecordingHaptic>(calls);
    // Taken before the move, which leaves the unique_ptr empty; it is compared later to show that
    // Init kept this very object.
    Services::Haptic::HapticService* set = haptic.get();
    container.Set<ServiceSlot::Haptic>(std::move(haptic));
    // Setting null counts as a choice: creation must leave the slot empty and not fill it from its
    // maker.
    container.Set<ServiceSlot::Analytic>(nullptr);
    engine.Tick(0.02f);

    container.Init();
    EXPECT_EQ(container.Get<ServiceSlot::Haptic>(), set);
    // No recording makers were registered, so the other plain services are built without writing
    // to this log. Haptic still comes after the scene services, as in the fixed order.
    EXPECT_EQ(Only(calls.calls, "Build"),
              (Strings{"Build Resource", "Build Timer", "Build Audio", "Build Haptic"}));
    EXPECT_EQ(container.Get<ServiceSlot::Analytic>(), nullptr) << "set empty, it stays empty";
    ASSERT_NE(container.Get<ServiceSlot::PlayFab>(), nullptr) << "the others come from the table";
    // The backend service has to cope with having no analytics when that slot is empty.
    EXPECT_EQ(container.Get<ServiceSlot::PlayFab>()->Analytics(), nullptr);
}

}  // namespace
