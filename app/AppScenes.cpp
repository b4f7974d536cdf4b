#include "app/AppScenes.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <utility>

#include "app/AppController.h"
#include "app/AppManagerContainer.h"
#include "app/AppResetController.h"
#include "app/AppSceneController.h"
#include "app/AppSceneName.h"
#include "app/LoadingView.h"
#include "app/NoConnectionView.h"
#include "app/ServiceContainer.h"
#include "app/TransitionView.h"
#include "app/configurator/ConfigDataConfigurator.h"
#include "app/init/AppLoadingView.h"
#include "app/init/InitSceneInitializer.h"
#include "app/init/InitView.h"
#include "cards/presentation/CardBurnDiscardMenuItem.h"
#include "cards/presentation/CardBurnMenuItem.h"
#include "cards/presentation/CardSelectionMenuInventoryItemSlot.h"
#include "debug/login/TestLoginScene.h"
#include "framework/core/CameraBehaviour.h"
#include "framework/core/KMono.h"
#include "game/application/GameManagerContainer.h"
#include "game/application/input/InputManager.h"
#include "game/presentation/GameSceneInitializer.h"
#include "game/presentation/animations/GameAnimationController.h"
#include "game/presentation/ball/BallObjectFactory.h"
#include "game/presentation/gameplay/CourtLayout.h"
#include "game/presentation/pools/PoolContainer.h"
#include "lobby/application/LobbyManagerContainer.h"
#include "lobby/application/LobbyPoolContainer.h"
#include "lobby/presentation/LobbySceneInitializer.h"
#include "platform/core/Log.h"
#include "platform/render/Camera.h"
#include "platform/scene/ObjectTemplates.h"
#include "platform/scene/Scene.h"
#include "platform/scene/SceneManager.h"
#include "platform/scene/SceneObject.h"
#include "platform/widgets/EventSystem.h"
#include "services/infrastructure/AudioContent.h"
#include "services/infrastructure/AudioService.h"
#include "services/infrastructure/TimerService.h"
#include "services/infrastructure/ads/EmbeddedAdsUI.h"
#include "tutorial/application/scene/TutorialManagerContainer.h"
#include "tutorial/application/training/TrainingManagerContainer.h"
#include "tutorial/presentation/scene/TutorialAnimationController.h"
#include "tutorial/presentation/scene/TutorialSceneInitializer.h"
#include "tutorial/presentation/scene/gameplay/TutorialGameplayLayout.h"
#include "tutorial/presentation/training/TrainingAnimationController.h"
#include "tutorial/presentation/training/TrainingSceneInitializer.h"
#include "tutorial/presentation/training/gameplay/TrainingGameplayLayout.h"
#include "ui/assets/ResourceService.h"
#include "ui/controls/ScreenBuilder.h"
#include "ui/mvc/MvcFactory.h"
#include "ui/popups/EventSystemContainer.h"
#include "ui/views/AppPoolContainer.h"
#include "ui/views/CurrencyAnimationUI.h"

namespace Tessaly::Swishvale::App {
namespace {

using Infrastructure::Services::AudioContent;
using Infrastructure::Services::AudioService;
using Infrastructure::Services::ResourceService;
using Infrastructure::Services::TimerService;

// The app-wide objects of the init scene that survive scene loads. Each is a singleton: a
// later init scene (after a restart) makes copies that destroy themselves, except for
// those the restart destroyed first.
void BuildInit(Platform::Scene& scene) {
    // The routine host comes first: the transition view and the asset downloads use it from
    // the first frame on.
    scene.CreateObject("KMono")->AddBehaviour<Core::KMono>();
    // The one UI event system of the app; a scene that brings its own loses it to this one.
    Platform::SceneObject* eventSystem = scene.CreateObject("EventSystemContainer");
    eventSystem->AddBehaviour<Platform::EventSystem>();
    eventSystem->AddBehaviour<Common::Presentation::EventSystemContainer>();
    AppController::Create(scene);
    Platform::SceneObject* services = scene.CreateObject("ServiceContainer");
    auto* container = services->AddBehaviour<ServiceContainer>();
    // The scene services are children of the container, so they go with it.
    auto* resource = services->CreateChild("ResourceService")->AddBehaviour<ResourceService>();
    auto* timer = services->CreateChild("TimerService")->AddBehaviour<TimerService>();
    auto* audio = services->CreateChild("AudioService")->AddBehaviour<AudioService>();
    audio->SetContent(AudioContent::Create());
    container->SetSceneServices(resource, timer, audio);

    // Every scene has its own main camera, fitted to the screen's shape.
    Platform::SceneObject* camera = scene.CreateObject("Main Camera");
    camera->SetTag("MainCamera");
    camera->GetTransform().SetPosition({0.0f, 0.0f, -10.0f});
    camera->AddBehaviour<Platform::Camera>();
    camera->AddBehaviour<Utils::CameraBehaviour>();

    Mvc::MvcFactory::Instance().PlaceView<UI::Views::CurrencyAnimationUI>(scene);
    Mvc::MvcFactory::Instance().PlaceView<UI::Views::AppPoolContainer>(scene);
    Mvc::MvcFactory::Instance().PlaceView<AppLoadingView>(scene);
    Mvc::MvcFactory::Instance().PlaceView<InitView>(scene);
    Mvc::MvcFactory::Instance().PlaceView<InitSceneInitializer>(scene);
    AppManagerContainer::Create(scene);
    ConfigDataConfigurator::Create(scene);
    scene.CreateObject("AppSceneController")->AddBehaviour<AppSceneController>();
    Mvc::MvcFactory::Instance().PlaceView<TransitionView>(scene);
    Mvc::MvcFactory::Instance().PlaceView<LoadingView>(scene);
}

// The scene's own main camera, fitted to the screen's shape (size 5.4 on 16:9).
void PlaceMainCamera(Platform::Scene& scene) {
    Platform::SceneObject* camera = scene.CreateObject("Main Camera");
    camera->SetTag("MainCamera");
    camera->GetTransform().SetPosition({0.0f, 0.0f, -10.0f});
    camera->AddBehaviour<Platform::Camera>();
    camera->AddBehaviour<Utils::CameraBehaviour>();
}

// The match scene: its camera, the match's manager container with the input manager and the
// no-connection toast on its object, the match animations, and the initializer, which
// launches the managers and makes the match screen when it is created.
void BuildGame(Platform::Scene& scene) {
    PlaceMainCamera(scene);
    Platform::SceneObject* containerObject = scene.CreateObject("GameManagerContainer");
    auto* container = containerObject->AddBehaviour<Game::GameManagerContainer>();
    auto* input = containerObject->AddBehaviour<Game::InputManager>();
    Platform::SceneObject* toastCanvas = containerObject->CreateChild("NoConnectionCanvas");
    UI::Controls::ScreenBuilder::Canvas(*toastCanvas, "AppFront", 20);
    auto* noConnection = Mvc::MvcFactory::Instance().PlaceView<NoConnectionView>(*toastCanvas);
    container->SetSceneReferences(input, noConnection);
    // The balls the pools copy, shaped by the court's ball layout. A broken layout file
    // builds no court, and then no balls either.
    if (!Platform::ObjectTemplates::Has(Game::BallObjectFactory::TEMPLATE_NAME)) {
        if (std::optional<Game::CourtLayout> layout = Game::CourtLayout::Load())
            Game::BallObjectFactory::RegisterTemplate(layout->Ball);
    }
    Game::PoolContainer::Place(scene, Game::PoolContainer::DefaultBallPoolData(),
                               Game::PoolContainer::DefaultCardPoolData());
    Mvc::MvcFactory::Instance().PlaceView<Game::GameAnimationController>(scene);
    // The in-scene advert surface: a board on the front of the court's floor, over the floor.
    Infrastructure::Services::Ads::EmbeddedAdsUI::Place(
        *scene.CreateObject("EmbeddedAds"), {{"Image_EmbeddedAd_Default", {0.0f, -5.5f}, {6.0f, 0.7f}}}, {},
        1);
    scene.CreateObject("GameSceneInitializer")->AddBehaviour<Game::GameSceneInitializer>();
}

// One card-selection cell per power-up card.
constexpr std::int32_t LOBBY_CARD_SELECTION_SLOT_POOL_SIZE = 12;
// One card-burn cell per card; as many pile copies up front, more when a pile grows past them.
constexpr std::int32_t LOBBY_CARD_BURN_POOL_SIZE = 12;

// The lobby scene: its camera; the lobby manager's container with the no-connection toast
// (made before the initializer, which starts the lobby manager when it is created); the pools
// of the card lists; and the initializer, which builds the lobby's root with its popups.
void BuildLobby(Platform::Scene& scene) {
    PlaceMainCamera(scene);
    Mvc::MvcFactory& factory = Mvc::MvcFactory::Instance();

    Platform::SceneObject* containerObject = scene.CreateObject(Lobby::LobbyManagerContainer::OBJECT_NAME);
    auto* container = containerObject->AddBehaviour<Lobby::LobbyManagerContainer>();
    Platform::SceneObject* toastCanvas = containerObject->CreateChild("NoConnectionCanvas");
    UI::Controls::ScreenBuilder::Canvas(*toastCanvas, "AppFront", 20);
    container->SetNoConnectionView(factory.PlaceView<NoConnectionView>(*toastCanvas));

    // The pools copy their template as they are made, so it is registered first.
    Cards::CardSelectionMenuInventoryItemSlot::TEMPLATE.Register();
    Cards::CardBurnMenuItem::TEMPLATE.Register();
    Cards::CardBurnDiscardMenuItem::TEMPLATE.Register();
    Lobby::LobbyPoolContainer::PoolSettings pools;
    pools.CardSelectionInventoryItemSlot = {Cards::CardSelectionMenuInventoryItemSlot::TEMPLATE.Name,
                                            LOBBY_CARD_SELECTION_SLOT_POOL_SIZE, true};
    pools.CardBurnSelectionInventoryItem = {Cards::CardBurnMenuItem::TEMPLATE.Name, LOBBY_CARD_BURN_POOL_SIZE,
                                            true};
    pools.CardBurnSelectionDiscardItem = {Cards::CardBurnDiscardMenuItem::TEMPLATE.Name,
                                          LOBBY_CARD_BURN_POOL_SIZE, true};
    Lobby::LobbyPoolContainer::Place(scene, pools);

    scene.CreateObject(Lobby::LobbySceneInitializer::OBJECT_NAME)
        ->AddBehaviour<Lobby::LobbySceneInitializer>();
}

// The tutorial scene: its camera, the scene's manager container with the input manager on its
// object, the ball pool (filled before the screen's hoop registers the pooled balls with its
// net), the animations and the hand, and the initializer, which launches the managers and
// makes the screen when it is created.
void BuildTutorial(Platform::Scene& scene) {
    PlaceMainCamera(scene);
    Platform::SceneObject* containerObject = scene.CreateObject("TutorialManagerContainer");
    auto* container = containerObject->AddBehaviour<Tutorial::TutorialManagerContainer>();
    container->SetSceneReferences(containerObject->AddBehaviour<Game::InputManager>());
    Tutorial::TutorialGameplayLayout::PlacePoolContainer(scene);
    Mvc::MvcFactory::Instance().PlaceView<Tutorial::TutorialAnimationController>(scene);
    scene.CreateObject(Tutorial::TutorialSceneInitializer::OBJECT_NAME)
        ->AddBehaviour<Tutorial::TutorialSceneInitializer>();
}

// The training scene, built as the tutorial's: its camera, the scene's manager container with
// the input manager on its object, the introduction and the hand, the ball pool (filled before
// the screen's hoop gives the pooled balls to its net), and the initializer, which launches
// the managers and makes the screen when it is created.
void BuildTraining(Platform::Scene& scene) {
    PlaceMainCamera(scene);
    Platform::SceneObject* containerObject =
        scene.CreateObject(Tutorial::TrainingManagerContainer::OBJECT_NAME);
    auto* container = containerObject->AddBehaviour<Tutorial::TrainingManagerContainer>();
    container->SetSceneReferences(containerObject->AddBehaviour<Game::InputManager>());
    Mvc::MvcFactory::Instance().PlaceView<Tutorial::TrainingAnimationController>(scene);
    Tutorial::TrainingGameplayLayout::PlacePoolContainer(scene);
    scene.CreateObject(Tutorial::TrainingSceneInitializer::OBJECT_NAME)
        ->AddBehaviour<Tutorial::TrainingSceneInitializer>();
}

void BuildReset(Platform::Scene& scene) {
    auto* reset = scene.CreateObject("AppResetController")->AddBehaviour<AppResetController>();
    reset->SetFixedObjectNameList(AppScenes::RESET_OBJECT_NAMES);
}

}  // namespace

void AppScenes::Register(Platform::SceneManager& scenes, InitPlaced initPlaced) {
    if (initPlaced)
        scenes.Register(AppSceneName::Init, [initPlaced = std::move(initPlaced)](Platform::Scene& scene) {
            BuildInit(scene);
            initPlaced(scene);
        });
    else
        scenes.Register(AppSceneName::Init, BuildInit);
    scenes.Register(AppSceneName::Tutorial, BuildTutorial);
    scenes.Register(AppSceneName::Lobby, BuildLobby);
    scenes.Register(AppSceneName::Game, BuildGame);
    scenes.Register(AppSceneName::Training, BuildTraining);
    scenes.Register(AppSceneName::Reset, BuildReset);
    // A developer build's own scene; the runner's --login-test loads it first.
    scenes.Register(AppSceneName::TestLogin, Debug::TestLoginScene::Build);
}

}  // namespace Tessaly::Swishvale::App
