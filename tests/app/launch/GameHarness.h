#pragma once

#include <gtest/gtest.h>

#include <cstddef>
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "app/AppController.h"
#include "app/AppManagerContainer.h"
#include "app/AppSceneController.h"
#include "app/AppSceneName.h"
#include "app/AppScenes.h"
#include "app/AppStateManager.h"
#include "app/ConfigRepositoryContainer.h"
#include "app/ContainerTestSupport.h"
#include "app/ServiceContainer.h"
#include "app/init/AppLoadingView.h"
#include "app/init/InitView.h"
#include "platform/audio/AudioTestSupport.h"
#include "platform/core/Log.h"
#include "platform/render/Camera.h"
#include "platform/scene/Scene.h"
#include "platform/scene/SceneManager.h"
#include "platform/time/Engine.h"
#include "ui/assets/ResourceServiceFixture.h"

namespace Tessaly::Swishvale::Testing {

// The game wired as the executable wires it: its scenes registered through the one wiring
// function (App::AppScenes::Register), "01-Init" placing the app-wide objects, the containers
// and their scene services, and the launch going on from there. Before the init scene loads,
// a test puts its own part into any made slot of the two containers with Set<Slot> (nullptr
// leaves the slot empty); the containers make the real ones in every other slot. HoldPacks
// puts the held resource service in place of the game's. Frames are the test's: the engine is
// the fixture's own, and nothing runs but the ticks the test asks for.
class GameHarness {
public:
    explicit GameHarness(Platform::Engine& engine) : _engine(engine) {}

    // --- the test's parts, before the containers make theirs ---
    template <App::AppManagerSlot S, typename T>
    requires App::FitsSlot<S, T>
    void Set(std::unique_ptr<T> part) { Place<App::AppManagerContainer>(Moving<S>(std::move(part))); }
    template <App::AppManagerSlot S>
    requires App::MadeSlot<S>
    void Set(std::nullptr_t) {
        Place<App::AppManagerContainer>(
            [](App::AppManagerContainer& container) { container.Set<S>(nullptr); });
    }
    template <App::ServiceSlot S, typename T>
    requires App::FitsSlot<S, T>
    void Set(std::unique_ptr<T> part) { Place<App::ServiceContainer>(Moving<S>(std::move(part))); }
    template <App::ServiceSlot S>
    requires App::MadeSlot<S>
    void Set(std::nullptr_t) {
        Place<App::ServiceContainer>([](App::ServiceContainer& container) { container.Set<S>(nullptr); });
    }
    // Every made slot of the app manager container stays empty but those the test sets, as in
    // a container that holds only the few managers a test is about (and costs no others).
    void OnlySetManagers() { _onlySetManagers = true; }
    // Likewise for the service container's made slots; its scene services stay.
    void OnlySetServices() { _onlySetServices = true; }
    // The init scene's resource service is the held stand-in (every pack load waits for the
    // test), with the game's timer and audio services beside it; once the scene is loaded, the
    // stand-in takes the live service's place at once.
    void HoldPacks() {
        _packsMode = PacksMode::Held;
        if (App::ServiceContainer* live = App::ServiceContainer::Instance()) HoldPacksIn(*live);
    }
    // The init scene places no resource service: its slot stays empty (until HoldPacks), for
    // screens that build their parts from their builders, as without the asset packs.
    void NoPacks() { _packsMode = PacksMode::None; }

    // --- the game's scenes ---
    // Registers the game's scenes (replacing earlier builders), the test's parts with them.
    void RegisterScenes() {
        App::AppScenes::Register(_engine.Scenes(), [this](Platform::Scene& scene) { ApplyParts(scene); });
    }
    // Registers the scenes and loads "01-Init": the app-wide objects are placed with the
    // test's parts, and the game's launch starts as the scene loads.
    void LoadInit() {
        RegisterScenes();
        _engine.Scenes().LoadImmediately(App::AppSceneName::Init);
    }

    // The init scene for a test about a few parts: both containers hold only what the test sets
    // (before or after this), no resource service, and the init scene's screens taken away.
    void LoadBare() {
        OnlySetManagers();
        OnlySetServices();
        NoPacks();
        LoadInit();
        RemoveInitScreens();
    }

    // The init scene's own screens go, the loading screen and the no-connection notice the
    // offline launch leaves up over everything: in the game that scene is gone by the time
    // another scene's screens show (a scene's own loading screen is then the only one), and
    // they cost no frame their layout.
    void RemoveInitScreens() {
        if (App::AppLoadingView* loading = App::AppLoadingView::Instance())
            Platform::SceneObject::Destroy(&loading->Object());
        if (App::InitView* init = App::InitView::Instance()) Platform::SceneObject::Destroy(&init->Object());
        _engine.Tick(0.0f);
    }

    // The held resource service once the init scene has placed it (HoldPacks), else nullptr.
    HeldResourceService* Packs() const { return _packs; }
    static App::AppManagerContainer& Managers() { return *App::AppManagerContainer::Instance(); }
    static App::ServiceContainer& Services() { return *App::ServiceContainer::Instance(); }

    // --- frames ---
    void Run(int frames, float seconds) {
        for (int i = 0; i < frames; ++i) _engine.Tick(seconds);
    }
    // Frames of `seconds` until `done` holds or `limit` seconds of frame time have passed;
    // whether it held.
    bool RunUntil(const std::function<bool()>& done, double limit, float seconds) {
        const double end = _engine.UnscaledTime() + limit;
        while (!done() && _engine.UnscaledTime() < end) _engine.Tick(seconds);
        return done();
    }
    std::string CurrentScene() const {
        Platform::Scene* scene = _engine.Scenes().ActiveScene();
        return scene != nullptr ? scene->Name() : "";
    }

private:
    // The part handed to slot S once (the setter is kept in a copyable function).
    template <auto S, typename T>
    static auto Moving(std::unique_ptr<T> part) {
        auto held = std::make_shared<std::unique_ptr<T>>(std::move(part));
        return [held](auto& container) { container.template Set<S>(std::move(*held)); };
    }
    // Into the live container at once, or into the next init scene's, before its launch.
    template <typename TContainer, typename TApply>
    void Place(TApply apply) {
        if (TContainer* live = TContainer::Instance()) {
            apply(*live);
            return;
        }
        _parts.push_back([apply](Platform::Scene& scene) mutable {
            if (TContainer* container = Placed<TContainer>(scene)) apply(*container);
        });
    }
    // The container the builder placed on a root of `scene`. Found on the roots, since a
    // scene's behaviours are created (and claim their Instance) only once it is built.
    template <typename TContainer>
    static TContainer* Placed(Platform::Scene& scene) {
        for (const auto& root : scene.Roots())
            if (auto* container = root->Get<TContainer>()) return container;
        return nullptr;
    }

    // Each made slot of the container left empty, before the test's parts go in.
    template <typename TSlot, typename TContainer, std::size_t... I>
    static void EmptyMadeSlots(TContainer& container, std::index_sequence<I...>) {
        (
            [&container] {
                constexpr auto S = static_cast<TSlot>(I);
                if constexpr (App::MadeSlot<S>) container.template Set<S>(nullptr);
            }(),
            ...);
    }

    void ApplyParts(Platform::Scene& scene) {
        if (_onlySetManagers) {
            if (App::AppManagerContainer* managers = Placed<App::AppManagerContainer>(scene))
                EmptyMadeSlots<App::AppManagerSlot>(
                    *managers, std::make_index_sequence<App::AppManagerContainer::MANAGER_COUNT>());
        }
        if (_onlySetServices) {
            if (App::ServiceContainer* services = Placed<App::ServiceContainer>(scene))
                EmptyMadeSlots<App::ServiceSlot>(
                    *services, std::make_index_sequence<App::ServiceContainer::SERVICE_COUNT>());
        }
        std::vector<std::function<void(Platform::Scene&)>> parts;
        parts.swap(_parts);
        for (const auto& part : parts) part(scene);
        if (_packsMode != PacksMode::Game) {
            if (App::ServiceContainer* services = Placed<App::ServiceContainer>(scene)) {
                if (_packsMode == PacksMode::Held) {
                    HoldPacksIn(*services);
                } else {
                    RemovePacks(*services);
                    services->SetSceneServices(nullptr, services->Get<App::ServiceSlot::Timer>(),
                                               services->Get<App::ServiceSlot::Audio>());
                }
            }
        }
    }
    // The game's own goes (before it ever starts, when the scene is being placed); the stand-in
    // takes its slot.
    void HoldPacksIn(App::ServiceContainer& services) {
        RemovePacks(services);
        _packs = HeldResourceService::Place(services);
    }
    static void RemovePacks(App::ServiceContainer& services) {
        if (auto* game = services.Get<App::ServiceSlot::Resource>())
            Platform::SceneObject::Destroy(&game->Object());
    }

    Platform::Engine& _engine;
    std::vector<std::function<void(Platform::Scene&)>> _parts;
    // The init scene's resource service: the game's, the held stand-in, or none.
    enum class PacksMode { Game, Held, None };
    PacksMode _packsMode = PacksMode::Game;
    bool _onlySetManagers = false;
    bool _onlySetServices = false;
    HeldResourceService* _packs = nullptr;
};

// The game's init scene as the harness loads it on a 1920 x 1080 screen, without a backend or
// an analytics service, so the launch stops at the login; over a fresh data folder with the shipped defaults, the
// shipped configs loaded as the launch would load them next. A test loads the scene it is
// about itself. A fixture puts its own parts in with `parts`, before the init scene loads.
class OfflineGameTest : public ::testing::Test {
protected:
    explicit OfflineGameTest(const std::function<void(GameHarness&)>& parts = {}) {
        Platform::Camera::SetScreenSize({1920.0f, 1080.0f});
        harness.Set<App::ServiceSlot::Analytic>(nullptr);
        harness.Set<App::ServiceSlot::PlayFab>(nullptr);
        if (parts) parts(harness);
        harness.LoadInit();
        App::ConfigRepositoryContainer::Instance().Launch();
        services = &harness.Services();
        timers = services->Get<App::ServiceSlot::Timer>();
        managers = &harness.Managers();
        appState = managers->Get<App::AppManagerSlot::AppState>();
        appController = App::AppController::Instance();
        sceneController = App::AppSceneController::Instance();
        engine.Tick(0.0f);
    }

    // The clips the audio service started, with the scaled time they started at.
    std::vector<std::pair<std::string, double>> PlayedClips() const {
        return Tessaly::Testing::StartedClips();
    }

    Platform::LogCapture log;
    Tessaly::Testing::ContainerTestFolders folders;
    Platform::Engine engine;
    GameHarness harness{engine};
    App::ServiceContainer* services = nullptr;
    Infrastructure::Services::TimerService* timers = nullptr;
    App::AppManagerContainer* managers = nullptr;
    App::AppStateManager* appState = nullptr;
    App::AppController* appController = nullptr;
    App::AppSceneController* sceneController = nullptr;
};

}  // namespace Tessaly::Swishvale::Testing
