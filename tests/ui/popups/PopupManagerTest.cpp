/*
 * Takes the popup manager through its life in a test engine: registering, showing, queueing,
 * hiding, keeping a history and following scene changes. PopupManagerTest registers three popups
 * and journals the manager's events, so its tests can check the order of steps as well as the end
 * state. A request shows at once or waits in the queue, and a hide moves the queue on: within the
 * same call for another popup, one frame later for the popup that just hid. PopupSceneChangeTest
 * builds its popups inside a scene, so that they go away with it. The overlay tests add a
 * PopupArea, which follows whether a popup is open.
 */
#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "PopupTestSupport.h"
#include "framework/core/KMissing.h"
#include "platform/scene/Scene.h"
#include "platform/scene/SceneManager.h"
#include "platform/widgets/Image.h"
#include "ui/popups/PopupArea.h"
#include "ui/popups/PopupHelper.h"

using namespace Tessaly;
using Tessaly::Platform::SceneObject;
using Tessaly::Swishvale::Application::Helpers::PopupHelper;
using Tessaly::Swishvale::Application::Managers::OnPopupHideEventArgs;
using Tessaly::Swishvale::Application::Managers::OnPopupShowEventArgs;
using Tessaly::Swishvale::Application::Managers::PopupArea;
using Tessaly::UI::KPopupConfigData;
using Tessaly::UI::Testing::TestPopup;

namespace {

// Seconds per frame. Where a test ticks once, that is the single frame a popup queued behind
// itself has to wait.
constexpr float FRAME = 0.02f;

// Three registered popups A, B and C, and a journal of the manager's events.
class PopupManagerTest : public UI::Testing::PopupTest {
protected:
    PopupManagerTest() {
        a = AddPopup("A");
        b = AddPopup("B");
        c = AddPopup("C");
        RegisterPopups();
        popups->OnShowPopupEvent.Add([this](Core::KEventSender, const OnPopupShowEventArgs& e) {
            events.push_back("show " + e.PopupName);
        });
        popups->OnHidePopupEvent.Add([this](Core::KEventSender, const OnPopupHideEventArgs& e) {
            // The suffix is read from the manager at the moment of the event, so the journal tells
            // a hide made by HideAll from a single one.
            events.push_back("hide " + e.PopupName + (popups->WaitForHideAll() ? " (all)" : ""));
        });
        popups->OnHideAllPopupEvent.Add([this](Core::KEventSender, const auto&) {
            // Uses the same suffix: a plain "hide-all" in the journal means the manager had
            // already cleared its flag when it raised this event.
            events.push_back(std::string("hide-all") + (popups->WaitForHideAll() ? " (all)" : ""));
        });
    }

    TestPopup* a = nullptr;
    TestPopup* b = nullptr;
    TestPopup* c = nullptr;
    std::vector<std::string> events;
};

}  // namespace

// --- registry ---

TEST_F(PopupManagerTest, InitRegistersTheContainersChildrenUnderTheirObjectNames) {
    // A child without a popup. Init must log it and carry on with the remaining children.
    container->CreateChild("Decoration");
    AddPopup("D", view->CreateChild("SecondContainer"));
    std::vector<Platform::Transform*> containers{&container->GetTransform(),
                                                 &view->FindChild("SecondContainer")->GetTransform()};
    // Setting the containers registers nothing by itself; the Init that follows reads their
    // children.
    popups->SetContainer(containers);
    popups->Init();

    // A, B and C were already registered by the fixture. With D that makes 4, so a second Init
    // does not count them twice.
    EXPECT_EQ(popups->RegisteredCount(), 4u);
    EXPECT_EQ(a->Name(), "A");
    EXPECT_TRUE(log.Contains(Platform::LogLevel::Error, "Popup is NULL! (Name: Decoration)"));
    EXPECT_FALSE(a->Visible());
    EXPECT_TRUE(popups->Show(Request("D")));
}

TEST_F(PopupManagerTest, AMissingContainerListEmptiesTheContainersAndThrows) {
    // EXPECT_THROW checks the type alone, so the inner catch compares the text and throws the same
    // exception on.
    EXPECT_THROW(
        {
            try {
                popups->SetContainer(nullptr);
            } catch (const std::invalid_argument& e) {
                EXPECT_STREQ(e.what(), "PopupContainer is NULL!");
                throw;
            }
        },
        std::invalid_argument);
    // The failed call must not leave the previous containers in place: if it did, this Init would
    // find the three popups again.
    popups->Init();
    EXPECT_EQ(popups->RegisteredCount(), 0u);
}

// --- show ---

TEST_F(PopupManagerTest, ShowingAPopupTwiceGivesTrueThenFalseAndOpensItOnce) {
    EXPECT_TRUE(popups->Show(Request("A", 7)));
    // The refused request changes nothing: the popup keeps the value 7 and no second show event is
    // raised.
    EXPECT_FALSE(popups->Show(Request("A", 8)));

    EXPECT_EQ(OpenNames(), std::vector<std::string>{"A"});
    EXPECT_EQ(a->shownValues, std::vector<int>{7});
    EXPECT_TRUE(a->Object().ActiveSelf());
    EXPECT_EQ(popups->CurrentPopup(), a);
    EXPECT_EQ(events, std::vector<std::string>{"show A"});
    EXPECT_TRUE(log.Contains("PopupName: A"));
}

TEST_F(PopupManagerTest, PopupsStackTheNewestDrawnOnTop) {
    ASSERT_TRUE(popups->Show(Request("B")));
    ASSERT_TRUE(popups->Show(Request("A")));

    EXPECT_TRUE(popups->IsPopupOpen("A"));
    EXPECT_TRUE(popups->IsPopupOpen("B"));
    EXPECT_FALSE(popups->IsPopupOpen("C"));
    // A was created first of the three siblings, so index 2 means that showing it moved it to the
    // end, where it is drawn last.
    EXPECT_EQ(a->Object().SiblingIndex(), 2);
    EXPECT_EQ(popups->CurrentPopup(), a);
    // B is not the current popup, yet hiding it clears the current one while A stays open. A null
    // here therefore does not mean that no popup is open.
    b->Hide();
    EXPECT_EQ(popups->CurrentPopup(), nullptr) << "cleared by any hide";
}

TEST_F(PopupManagerTest, AnUnknownNameIsRefusedAndLogged) {
    EXPECT_FALSE(popups->Show(Request("Missing")));
    EXPECT_TRUE(log.Contains("PopupManager: GetPopup: Missing Popup is null"));
    EXPECT_FALSE(popups->IsPopupOpen());

    // With an empty registry the manager logs that fact in addition to the failed lookup. The log
    // is cleared first so that both lines come from the second Show.
    popups->SetContainer(std::vector<Platform::Transform*>{});
    popups->Init();
    log.Clear();
    EXPECT_FALSE(popups->Show(Request("A")));
    EXPECT_TRUE(log.Contains("PopupManager: _popupList Count = 0"));
    EXPECT_TRUE(log.Contains("PopupManager: GetPopup: A Popup is null"));
}

TEST_F(PopupManagerTest, AnimationEndReachesThePopupOnlyWhileItIsShown) {
    popups->Show(Request("A"));
    a->AnimEventHandler()->OnPopupShowFinished();
    a->Hide();
    // The same event after the hide must not be passed on, so the count stays at 1.
    a->AnimEventHandler()->OnPopupShowFinished();
    EXPECT_EQ(a->animationFinished, 1);
}

// --- queue ---

TEST_F(PopupManagerTest, QueuingNeverShowsByItself) {
    EXPECT_TRUE(popups->AddPopupToQueue(Request("A"), false));
    // A few frames show that no update picks up the queue; it takes a hide to start it.
    engine.Run(3, FRAME);
    EXPECT_FALSE(popups->IsPopupOpen());
    EXPECT_FALSE(a->Visible());
}

TEST_F(PopupManagerTest, TheSameRequestQueuesOnceAndAnotherRequestForTheSamePopupQueuesAgain) {
    // The duplicate check goes by the request object, not the popup's name: the same pointer is
    // refused, a new request for A is accepted.
    auto request = Request("A");
    EXPECT_TRUE(popups->AddPopupToQueue(request, false));
    EXPECT_FALSE(popups->AddPopupToQueue(request, false));
    EXPECT_TRUE(popups->AddPopupToQueue(Request("A"), false));
    EXPECT_EQ(popups->PopupQueueList().size(), 2u);
}

TEST_F(PopupManagerTest, QueuedRequestsShowOnePerHideInOrderAndAForcedOneGoesFirst) {
    popups->Show(Request("A"));
    popups->AddPopupToQueue(Request("B"), false);
    popups->AddPopupToQueue(Request("C", 3), false);
    // Forced means put at the front, ahead of B and C, not shown at once.
    popups->AddPopupToQueue(Request("A", 1), true);
    EXPECT_EQ(QueueNames(), (std::vector<std::string>{"A", "B", "C"}));

    a->Hide();  // the head names the very popup that hid: it waits one frame
    EXPECT_FALSE(a->Visible());
    engine.Tick(FRAME);
    EXPECT_EQ(OpenNames(), std::vector<std::string>{"A"});
    // The second hide of A finds B at the head. The names differ, so no frame has to pass before B
    // is open.
    a->Hide();
    EXPECT_EQ(OpenNames(), std::vector<std::string>{"B"}) << "another popup shows at once, inside the hide";
    b->Hide();
    EXPECT_EQ(OpenNames(), std::vector<std::string>{"C"});
    EXPECT_EQ(c->shownValues, std::vector<int>{3});
    EXPECT_TRUE(popups->PopupQueueList().empty());
}

TEST_F(PopupManagerTest, APopupQueuedBehindItselfKeepsItsData) {
    PopupHelper::ShowOrAddToQueue(Request("A", 1));
    // A is open from the line above, so this request is queued instead of shown.
    PopupHelper::ShowOrAddToQueue(Request("A", 2));
    ASSERT_EQ(QueueNames(), std::vector<std::string>{"A"});

    a->Hide();
    EXPECT_FALSE(a->Visible());
    // Between the hide and the next frame the popup has no data. The second show comes after the
    // first hide has finished, so the clearing cannot reach the value 2.
    EXPECT_EQ(a->Data(), nullptr);
    engine.Tick(FRAME);

    EXPECT_TRUE(a->Visible());
    ASSERT_NE(a->Data(), nullptr) << "the outer hide must not clear the data of the second show";
    EXPECT_EQ(a->Data()->value, 2);
    EXPECT_EQ(a->shownValues, (std::vector<int>{1, 2}));
    EXPECT_TRUE(popups->PopupQueueList().empty());
}

TEST_F(PopupManagerTest, AWaitingSelfRequestIsDroppedWhenHideAllEmptiesTheQueue) {
    popups->Show(Request("A", 1));
    popups->AddPopupToQueue(Request("A", 2), false);
    a->Hide();
    // The hide has left the second request waiting for the next frame. HideAll comes before that
    // frame, and the postponed show must notice that its request is gone.
    popups->HideAll();
    engine.Run(2, FRAME);
    EXPECT_FALSE(popups->IsPopupOpen());
}

// A popup with nothing to show hides during its own show (the level-up popup with no page).
// The manager must come out of that Show as if it had shown and hidden: nothing of it open,
// the overlay off, and the queue going on, also when it was itself shown from the queue.
class SelfHidingPopup : public TestPopup {
protected:
    void OnShow() override {
        // The base class records the value before the hide, so shownValues proves that the show
        // took place.
        TestPopup::OnShow();
        Hide();
    }
};

TEST_F(PopupManagerTest, APopupThatHidesDuringItsOwnShowLeavesNothingOpenAndTheQueueGoesOn) {
    auto* s = AddPopup<SelfHidingPopup>("S");
    // The fixture registered its popups before this one was added, so the registration has to be
    // repeated.
    RegisterPopups();
    SceneObject* overlay = view->CreateChild("ImgOverlaySafeArea");
    overlay->SetActive(false);
    auto* area = view->AddBehaviour<PopupArea>();
    area->SetImgOverlaySafeArea(overlay->AddBehaviour<Platform::Image>());
    area->Init();

    // Alone: it hid, so no show is reported after its hide and the overlay stays off.
    EXPECT_TRUE(popups->Show(Request("S", 1)));
    EXPECT_FALSE(popups->IsPopupOpen());
    EXPECT_EQ(popups->CurrentPopup(), nullptr);
    EXPECT_FALSE(overlay->ActiveSelf());
    // The hide happens before the manager would report the show. Reporting it afterwards would
    // leave listeners such as the overlay believing a popup is open.
    EXPECT_EQ(events, std::vector<std::string>{"hide S"});

    // Shown at once with a request queued: that request shows.
    popups->AddPopupToQueue(Request("B", 2), false);
    // The hide inside this Show moves the queue on, so B opens while the call for S is still
    // running.
    EXPECT_TRUE(popups->Show(Request("S", 2)));
    EXPECT_EQ(OpenNames(), std::vector<std::string>{"B"});
    // When the outer Show resumes, it must not put S back as the current popup over B.
    EXPECT_EQ(popups->CurrentPopup(), b);
    EXPECT_TRUE(overlay->ActiveSelf());
    EXPECT_TRUE(popups->PopupQueueList().empty());
    b->Hide();

    // Shown from the queue when the open popup hides: the request behind it shows.
    popups->Show(Request("A"));
    popups->AddPopupToQueue(Request("S", 3), false);
    popups->AddPopupToQueue(Request("C", 4), false);
    // One hide sets off a chain: S comes from the queue and hides itself, and that hide in turn
    // brings up C.
    a->Hide();
    engine.Run(2, FRAME);
    EXPECT_EQ(OpenNames(), std::vector<std::string>{"C"});
    EXPECT_EQ(c->shownValues, std::vector<int>{4});
    EXPECT_TRUE(popups->PopupQueueList().empty());
    EXPECT_EQ(s->shownValues, (std::vector<int>{1, 2, 3}));
    EXPECT_FALSE(s->Object().ActiveSelf());
    EXPECT_TRUE(overlay->ActiveSelf());
}

// The registry does not change within a scene: a head that is not registered would never
// show, and would hold up everything queued behind it.
TEST_F(PopupManagerTest, AnUnregisteredHeadIsDroppedWithAWarningAndTheNextRequestShows) {
    popups->Show(Request("A"));
    popups->AddPopupToQueue(Request("Missing"), false);
    popups->AddPopupToQueue(Request("Gone"), false);
    popups->AddPopupToQueue(Request("C", 3), false);
    popups->AddPopupToQueue(Request("B"), false);

    // Dropping an unregistered request does not use up the hide: this one call discards two
    // requests and still shows C.
    a->Hide();

    EXPECT_EQ(OpenNames(), std::vector<std::string>{"C"});
    EXPECT_EQ(c->shownValues, std::vector<int>{3});
    EXPECT_EQ(QueueNames(), std::vector<std::string>{"B"}) << "one request shows per hide";
    EXPECT_TRUE(log.Contains(Platform::LogLevel::Warning, "Missing"));
    EXPECT_TRUE(log.Contains(Platform::LogLevel::Warning, "Gone"));
}

TEST_F(PopupManagerTest, AHeadWhosePopupIsOpenWaitsForALaterHide) {
    popups->Show(Request("A", 1));
    popups->Show(Request("B"));
    popups->AddPopupToQueue(Request("A", 2), false);
    popups->AddPopupToQueue(Request("C"), false);

    // The head asks for A, which is still open. C could be shown, but it must not overtake, so the
    // queue stays as it is.
    b->Hide();
    EXPECT_EQ(OpenNames(), std::vector<std::string>{"A"});
    EXPECT_EQ(QueueNames(), (std::vector<std::string>{"A", "C"})) << "nothing is dropped or skipped";

    // Now the head names the popup that just hid, so it takes the frame below before A shows again
    // with the value 2.
    a->Hide();
    engine.Tick(FRAME);
    EXPECT_EQ(OpenNames(), std::vector<std::string>{"A"});
    EXPECT_EQ(a->shownValues, (std::vector<int>{1, 2}));
    EXPECT_EQ(QueueNames(), std::vector<std::string>{"C"});
}

// --- hide all ---

TEST_F(PopupManagerTest, HideAllHidesOldestFirstThenRaisesItsEvent) {
    // The popups open in the order B, C, A, unlike their registration A, B, C, so the journal
    // shows that hiding follows the order of showing.
    popups->Show(Request("B"));
    popups->Show(Request("C"));
    popups->Show(Request("A"));
    // If the queue were left to run, a hide within HideAll could bring up this request again.
    popups->AddPopupToQueue(Request("A"), false);
    events.clear();

    popups->HideAll();

    // The last entry has no suffix: the flag is already off when the event is raised.
    EXPECT_EQ(events, (std::vector<std::string>{"hide B (all)", "hide C (all)", "hide A (all)", "hide-all"}));
    EXPECT_FALSE(popups->IsPopupOpen());
    EXPECT_TRUE(popups->PopupQueueList().empty());
    EXPECT_FALSE(popups->WaitForHideAll());
    EXPECT_FALSE(a->Visible() || b->Visible() || c->Visible());
}

TEST_F(PopupManagerTest, WhileAnAdvertShowsHideAllKeepsEverythingAndStillRaisesItsEvent) {
    Swishvale::Application::Managers::AdManager* ad = AddAdManager();
    // From here until the closed call, HideAll must leave both the open popups and the queue
    // alone.
    ad->OnFullScreenAdShowing();
    popups->Show(Request("A"));
    popups->AddPopupToQueue(Request("B"), false);
    events.clear();

    popups->HideAll();

    EXPECT_EQ(events, std::vector<std::string>{"hide-all"});
    EXPECT_EQ(OpenNames(), std::vector<std::string>{"A"});
    EXPECT_EQ(QueueNames(), std::vector<std::string>{"B"});

    ad->OnFullScreenAdClosed();
    popups->HideAll();
    EXPECT_FALSE(popups->IsPopupOpen()) << "once the advert has closed HideAll hides again";
}

TEST_F(PopupManagerTest, WithoutAnAdvertManagerHideAllSaysSoAndHides) {
    popups->Show(Request("A"));
    popups->HideAll();
    EXPECT_FALSE(popups->IsPopupOpen());
    // The missing advert manager is logged once and treated as no advert showing.
    EXPECT_EQ(Core::MissingLine::Count(log, "PopupManager", "AdManager"), 1);
}

TEST_F(PopupManagerTest, EndHidesEverythingAndForgetsTheRegistry) {
    popups->Show(Request("A"));
    // Shuts the managers down with a popup still open, which must be hidden before the registry is
    // emptied.
    managers->DeInit();
    EXPECT_FALSE(a->Visible());
    EXPECT_EQ(popups->RegisteredCount(), 0u);
}

// --- history ---

TEST_F(PopupManagerTest, TheHistoryDropsItsOldestOnlyWhenAHistoryPopupShows) {
    std::vector<std::shared_ptr<KPopupConfigData>> requests;
    // Five rounds fill the history to its limit. An entry is added when its popup hides, so each
    // round needs the Hide as well.
    for (int i = 0; i < 5; ++i) {
        requests.push_back(Request("A", i, true));
        popups->Show(requests.back());
        a->Hide();
    }
    ASSERT_EQ(popups->PopupHistoryList().size(), 5u);

    popups->Show(Request("B", 0, false));
    EXPECT_EQ(popups->PopupHistoryList().size(), 5u) << "a popup without history leaves it";
    auto sixth = Request("A", 5, true);
    // Showing the sixth drops the oldest at once, 5 to 4, which makes the second request the
    // front. The popup's own entry follows when it hides, which brings the count back to 5.
    popups->Show(sixth);
    EXPECT_EQ(popups->PopupHistoryList().size(), 4u);
    EXPECT_EQ(popups->PopupHistoryList().front(), requests[1]);
    a->Hide();
    EXPECT_EQ(popups->PopupHistoryList().size(), 5u);
    EXPECT_EQ(popups->PopupHistoryList().back(), sixth);

    // Several history popups open at once: trimmed on show, appended on hide, so it grows.
    popups->Show(Request("A", 0, true));
    popups->Show(Request("C", 0, true));
    b->Hide();
    a->Hide();
    c->Hide();
    EXPECT_EQ(popups->PopupHistoryList().size(), 6u);
}

// --- scene changes ---

namespace {

// The lobby scene's main view with two popups, registered when the scene is built.
class PopupSceneChangeTest : public UI::Testing::PopupTest {
protected:
    PopupSceneChangeTest() {
        // The builder runs when the scene is loaded, so a and b are null until the load below. It
        // sets the containers, while Init follows once the scene is complete.
        engine.Scenes().Register("03-Lobby", [this](Platform::Scene& scene) {
            SceneObject* lobbyView = scene.CreateObject("LobbyView");
            SceneObject* lobbyContainer = lobbyView->CreateChild("PopupContainer");
            a = AddPopup("A", lobbyContainer);
            b = AddPopup("B", lobbyContainer);
            lobbyContainer->CreateChild("B2");
            std::vector<Platform::Transform*> containers{&lobbyContainer->GetTransform()};
            popups->SetContainer(containers);
        });
        engine.Scenes().Register("04-Game", [](Platform::Scene& scene) { scene.CreateObject("GameView"); });
        engine.Scenes().LoadImmediately("03-Lobby");
        popups->Init();
    }
    // A scene change through the scene controller, to its end.
    void ChangeScene(const std::string& scene) {
        scenes->ChangeSceneAsync(scene, 0.0f);
        // Limited to 20 frames, so a scene change that never ends fails the check below instead of
        // hanging the test.
        for (int frame = 0; frame < 20 && scenes->IsSceneChangePending(); ++frame) engine.Tick(FRAME);
        ASSERT_FALSE(scenes->IsSceneChangePending());
    }

    TestPopup* a = nullptr;
    TestPopup* b = nullptr;
};

}  // namespace

TEST_F(PopupSceneChangeTest, ASceneChangeHidesEveryPopupAndEmptiesTheQueue) {
    popups->Show(Request("A"));
    popups->AddPopupToQueue(Request("B"), false);
    std::vector<std::string> hidden;
    popups->OnHidePopupEvent.Add([&](Core::KEventSender, const OnPopupHideEventArgs& e) {
        // Notes whether B is visible at the moment of the hide. A scene change that let the queue
        // run would show up here, even if B was hidden again afterwards.
        hidden.push_back(e.PopupName + (b->Visible() ? " while B shows" : ""));
    });

    ChangeScene("04-Game");

    EXPECT_EQ(hidden, std::vector<std::string>{"A"}) << "hidden before the lobby went, and B never shown";
    EXPECT_TRUE(popups->PopupQueueList().empty());
    EXPECT_FALSE(popups->IsPopupOpen());
}

TEST_F(PopupSceneChangeTest, AfterASceneChangeDuringAnAdvertNoPopupOfTheOldSceneCanBeReached) {
    Swishvale::Application::Managers::AdManager* ad = AddAdManager();
    // During an advert HideAll hides nothing, so the popups go away with their scene while the
    // manager still lists them as open or queued.
    ad->OnFullScreenAdShowing();
    popups->Show(Request("A"));
    popups->AddPopupToQueue(Request("B"), false);
    int hides = 0;
    popups->OnHidePopupEvent.Add([&](Core::KEventSender, const OnPopupHideEventArgs&) { ++hides; });

    ChangeScene("04-Game");
    ad->OnFullScreenAdClosed();

    EXPECT_EQ(hides, 0) << "the dropped popups raise no hide events";
    EXPECT_FALSE(popups->IsPopupOpen());
    EXPECT_EQ(popups->CurrentPopup(), nullptr);
    EXPECT_TRUE(popups->PopupQueueList().empty());
    EXPECT_EQ(popups->RegisteredCount(), 0u);
    // A late server reply's error popup, the lobby's popups gone with their scene.
    EXPECT_FALSE(popups->Show(Request("A")));
    // The advert is closed by now, so this really goes through the open popups and must find none
    // left from the old scene.
    popups->HideAll();
    popups->Init();
    EXPECT_EQ(popups->RegisteredCount(), 0u) << "the old scene's containers are forgotten too";
}

TEST_F(PopupSceneChangeTest, APopupDestroyedWithoutASceneChangeIsSkipped) {
    popups->Show(Request("A"));
    SceneObject::Destroy(&a->Object());
    // Gives the destruction a frame to take effect. No scene change tells the manager, so it has
    // to notice by itself that the popup is gone.
    engine.Tick(FRAME);

    EXPECT_FALSE(popups->IsPopupOpen("A"));
    EXPECT_FALSE(popups->Show(Request("A")));
    // The dead popup was open when it was destroyed, so HideAll must pass over it without touching
    // it.
    popups->HideAll();
    EXPECT_TRUE(popups->Show(Request("B")));
}

TEST_F(PopupSceneChangeTest, UnRegisterStopsListeningToSceneChanges) {
    popups->Show(Request("A"));
    managers->UnRegisterManagers();
    // Raised by hand instead of changing the scene. A manager still listening would hide A, as the
    // first scene test expects.
    scenes->OnAppSceneChanged.Raise(scenes, Swishvale::App::AppSceneChangedEventArgs("04-Game"));
    EXPECT_TRUE(popups->IsPopupOpen("A"));
}

TEST_F(PopupSceneChangeTest, ReBeginRebuildsTheRegistryOnlyInTheLobby) {
    // Changes just the recorded scene name. The lobby's objects stay, so the difference between
    // the two calls below comes from the name alone.
    scenes->SetCurrentAppScene("04-Game");
    // Added after Init, so it stays unknown to the manager until the registry is rebuilt.
    AddPopup("Late", a->Object().Parent());

    managers->ReBeginManagers();
    EXPECT_FALSE(popups->Show(Request("Late")));
    scenes->SetCurrentAppScene("03-Lobby");
    managers->ReBeginManagers();
    EXPECT_TRUE(popups->Show(Request("Late")));
}

// --- overlay ---

TEST_F(PopupManagerTest, TheOverlayShowsWhileAnyPopupIsOpen) {
    SceneObject* overlay = view->CreateChild("ImgOverlaySafeArea");
    overlay->SetActive(false);
    auto* area = view->AddBehaviour<PopupArea>();
    area->SetImgOverlaySafeArea(overlay->AddBehaviour<Platform::Image>());
    area->Init();
    // Init is called twice, and the single DeInit below must still detach the area completely; a
    // leftover second subscription would switch the overlay on again.
    area->Init();

    popups->Show(Request("A"));
    popups->Show(Request("B"));
    EXPECT_TRUE(overlay->ActiveSelf());
    // B is still open, so the overlay has to follow whether a popup is open and not just the
    // latest hide event.
    a->Hide();
    EXPECT_TRUE(overlay->ActiveSelf());
    b->Hide();
    EXPECT_FALSE(overlay->ActiveSelf());

    area->DeInit();
    popups->Show(Request("A"));
    EXPECT_FALSE(overlay->ActiveSelf());
}
