/*
 * Checks two services around the popups: the loading overlay, switched by events from the overlay
 * manager, and the container that keeps a single event system across scene loads. The overlay
 * tests call the manager and read the overlay object's active flag, so the path through
 * OverlayArea is covered as a whole. The container tests load small registered scenes that bring
 * rivals and then look at which objects survive, after ticking the engine so that loads and
 * removals can take effect.
 */
#include <gtest/gtest.h>

#include <vector>

#include "PopupTestSupport.h"
#include "platform/scene/Scene.h"
#include "platform/scene/SceneManager.h"
#include "platform/widgets/EventSystem.h"
#include "ui/popups/EventSystemContainer.h"
#include "ui/popups/OverlayArea.h"
#include "ui/popups/OverlayManager.h"

using namespace Tessaly;
using Tessaly::Platform::SceneObject;
using Tessaly::Swishvale::Common::Presentation::EventSystemContainer;

namespace {

constexpr float FRAME = 0.02f;

// The lobby view's overlay area over a hidden "LoadingOverlay" object.
class OverlayTest : public UI::Testing::PopupTest {
protected:
    OverlayTest() {
        overlay = view->CreateChild("LoadingOverlay");
        overlay->SetActive(false);
        area = view->AddBehaviour<OverlayArea>();
        // The overlay object is handed over before Init, and it is already hidden, so the tests
        // start from the hidden state.
        area->SetOverlayLoading(overlay);
        area->Init();
        manager = managers->Get<Swishvale::App::AppManagerSlot::Overlay>();
    }

    SceneObject* overlay = nullptr;
    OverlayArea* area = nullptr;
    Swishvale::Application::Managers::OverlayManager* manager = nullptr;
};

}  // namespace

TEST_F(OverlayTest, ShowsAndHidesWithoutCounting) {
    manager->HideLoadingOverlay();
    EXPECT_FALSE(overlay->ActiveSelf()) << "a hide without a show";
    manager->ShowLoadingOverlay();
    EXPECT_TRUE(overlay->ActiveSelf());
    // With a counter, two shows and one hide would leave 1 and the overlay visible; the flag must
    // simply follow the last call.
    manager->ShowLoadingOverlay();
    manager->HideLoadingOverlay();
    EXPECT_FALSE(overlay->ActiveSelf()) << "two shows, one hide";
}

TEST_F(OverlayTest, OtherOverlayNamesAreIgnored) {
    // The event is raised directly because ShowLoadingOverlay takes no name, and only this way
    // does a different one reach the area.
    manager->OnShowOverlayEvent.Raise(manager,
                                      Swishvale::Application::Managers::ShowOverlayEventArgs("Other"));
    EXPECT_FALSE(overlay->ActiveSelf());
}

TEST_F(OverlayTest, OutsideTheLobbyTheEventsOnlyWarn) {
    // After DeInit the area no longer listens, so the show and the hide each find no handler and
    // log one warning, which gives the count of 2.
    area->DeInit();
    manager->ShowLoadingOverlay();
    manager->HideLoadingOverlay();
    EXPECT_FALSE(overlay->ActiveSelf());
    EXPECT_EQ(
        log.Count("Handler is NULL: (Sender: Tessaly::Swishvale::Application::Managers::OverlayManager)"), 2);
}

namespace {

// An init scene with the event system and its container on one object, and scenes that
// bring event systems (and containers) of their own.
class EventSystemContainerTest : public ::testing::Test {
protected:
    EventSystemContainerTest() {
        engine.Scenes().Register("01-Init", [this](Platform::Scene& scene) {
            SceneObject* object = scene.CreateObject("EventSystem");
            // The builder runs during LoadImmediately below, so `kept` and `container` are set
            // before the constructor ends.
            kept = object->AddBehaviour<Platform::EventSystem>();
            container = object->AddBehaviour<EventSystemContainer>();
        });
        engine.Scenes().Register("03-Lobby", [](Platform::Scene& scene) {
            scene.CreateObject("EventSystem")->AddBehaviour<Platform::EventSystem>();
            scene.CreateObject("Canvas");
        });
        engine.Scenes().Register("04-Game", [](Platform::Scene& scene) {
            SceneObject* object = scene.CreateObject("EventSystem");
            object->AddBehaviour<Platform::EventSystem>();
            // This scene brings a rival container as well as a second event system, the harder
            // case for the one that must stay.
            object->AddBehaviour<EventSystemContainer>();
        });
        engine.Scenes().LoadImmediately("01-Init");
        engine.Tick(FRAME);
    }
    void Load(const char* scene) {
        engine.Scenes().Load(scene);
        // Load does not switch at once; the two frames give it time to finish and the duplicates
        // time to be removed.
        engine.Run(2, FRAME);
    }
    std::vector<Platform::EventSystem*> EventSystems() {
        std::vector<Platform::EventSystem*> found;
        for (SceneObject* root : engine.Scenes().AllRootObjects())
            for (auto* eventSystem : root->GetAllInChildren<Platform::EventSystem>(true))
                found.push_back(eventSystem);
        return found;
    }

    Platform::LogCapture log;
    Platform::Engine engine;
    Platform::EventSystem* kept = nullptr;
    EventSystemContainer* container = nullptr;
};

}  // namespace

TEST_F(EventSystemContainerTest, OneEventSystemRemainsAfterASceneLoad) {
    // A weak reference is used because the container could be destroyed by a load, and a plain
    // pointer could not tell that.
    Platform::Weak<EventSystemContainer> first(container);
    // The sequence covers a scene with only an event system, one with a rival container, and a
    // return to a scene visited before.
    for (const char* scene : {"03-Lobby", "04-Game", "03-Lobby"}) {
        SCOPED_TRACE(scene);
        Load(scene);
        // The list must match exactly, so both a surviving duplicate and the loss of the first
        // event system fail here.
        EXPECT_EQ(EventSystems(), std::vector<Platform::EventSystem*>{kept});
        EXPECT_TRUE(first.IsAlive()) << "the first container stays in charge";
    }
    EXPECT_EQ(Platform::EventSystem::Current(), kept);
}

TEST_F(EventSystemContainerTest, ALaterContainerRemovesItsOwnObject) {
    SceneObject* late = SceneObject::Create("LateContainer");
    Platform::Weak<EventSystemContainer> second(late->AddBehaviour<EventSystemContainer>());
    // The check on the late container follows one frame, by which time its removal must be done.
    engine.Tick(FRAME);
    EXPECT_FALSE(second.IsAlive());
    // Only the first container's object may be kept across scenes; the late one must not be left
    // behind there.
    EXPECT_EQ(engine.Scenes().PersistentObjects(), std::vector<SceneObject*>{&container->Object()});
}
