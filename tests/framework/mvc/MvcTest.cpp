/*
 * Checks how a model, a view and a controller are created, shown, hidden and taken apart together,
 * and how views are built from templates. The fixture's view, controller and event handlers append
 * text entries to one shared journal, so a test compares the full order of steps, with the state
 * seen at each step, against an expected list. The fixture journals view and controller hooks only
 * after it has wired both, and it empties the journal before a test body starts. The factory tests
 * do without the fixture: they make their own engine and look at the scene objects, the log and
 * the template registry. Where an object must be gone, they run one engine frame before looking.
 */
#include <gtest/gtest.h>

#include "platform/core/Subscriptions.h"

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "framework/core/KController.h"
#include "framework/core/KModel.h"
#include "ui/mvc/KMvcFactory.h"
#include "framework/core/KView.h"
#include "ui/mvc/MvcFactory.h"
#include "platform/core/Event.h"
#include "platform/core/Log.h"
#include "platform/scene/ObjectTemplates.h"
#include "platform/scene/Scene.h"
#include "platform/scene/SceneManager.h"
#include "platform/scene/SceneObject.h"
#include "platform/time/Engine.h"

using namespace Tessaly;
using namespace Tessaly::Mvc;
using Tessaly::Platform::SceneObject;

namespace {

using Journal = std::vector<std::string>;

// What a manager publishes and a controller or view subscribes to.
struct Publisher : Platform::Trackable {
    // The tests raise it with a null sender, so handlers may not rely on the sender here.
    Core::KEventHandler<> Changed;
};

// The default of 3 lets a test tell that the controller holds a normally constructed model.
struct TrainingModel : KModel {
    int level = 3;
};

// Journals its own state at each hook, because the tests care what is already true when a hook
// runs: whether the view is visible, its object active and its model set.
class TrainingView : public KView<TrainingModel> {
public:
    // Note uses this without a null check, so it has to be set before a show, hide or refresh. The
    // factory tests leave it null and only build their views.
    Journal* journal = nullptr;
    Publisher* controls = nullptr;
    int heard = 0;

    void OnControl(Core::KEventSender, const Core::KEventArgs&) { ++heard; }

protected:
    // Builds an entry from the step and three flags. A shown view with a model gives
    // "view.OnShow:visible:active:model"; a refresh before the first show gives
    // "view.OnRefresh:hidden:inactive:nomodel".
    void Note(const char* step) {
        journal->push_back(std::string("view.") + step + (Visible() ? ":visible" : ":hidden") +
                           (Object().ActiveSelf() ? ":active" : ":inactive") +
                           (_model ? ":model" : ":nomodel"));
    }
    void OnShow() override { Note("OnShow"); }
    void OnRefresh() override { Note("OnRefresh"); }
    void OnHide() override { Note("OnHide"); }
    void OnAddEvents() override {
        Note("OnAddEvents");
        // Adds without asking whether the handler is already there, so two shows in a row leave
        // two subscriptions and one raise counts twice.
        if (controls) subscriptions.Add(controls->Changed, this, &TrainingView::OnControl);
    }
    void OnRemoveEvents() override {
        Note("OnRemoveEvents");
        // Clear names no handler, so this hook works the same whether one show, several or none
        // came before it.
        subscriptions.Clear();
    }
    Platform::Subscriptions subscriptions;
};

// The counterpart of the view for the controller's hooks. It looks at the view's model instead of
// its own, which shows where in the sequence the view gains and loses it.
class TrainingController : public KController<TrainingModel, TrainingView> {
public:
    // Still null while CreateController runs OnInit, since the fixture can set it only once it has
    // the controller. That is why Note tests it, unlike the view's.
    Journal* journal = nullptr;
    Publisher* manager = nullptr;
    int heard = 0;
    // Counted apart from the journal, which is not yet attached when OnInit runs.
    int inits = 0;

    void OnManagerChanged(Core::KEventSender, const Core::KEventArgs&) { ++heard; }

protected:
    // The suffix has three cases: ":viewmodel" while the view holds a model, ":noviewmodel" when
    // the view is there without one, and ":noview" when View() gives null, as it does after the
    // view's object was destroyed.
    void Note(const char* step) {
        TrainingView* view = View();
        if (journal)
            journal->push_back(std::string("controller.") + step +
                               (view ? (view->Model() ? ":viewmodel" : ":noviewmodel") : ":noview"));
    }
    void OnInit() override {
        ++inits;
        Note("OnInit");
    }
    void OnDeInit() override { Note("OnDeInit"); }
    void OnShow() override { Note("OnShow"); }
    void OnHide() override { Note("OnHide"); }
    void OnAddEvents() override {
        Note("OnAddEvents");
        // As in the view, each run adds one more handler, which the double-show test relies on.
        if (manager) subscriptions.Add(manager->Changed, this, &TrainingController::OnManagerChanged);
    }
    void OnRemoveEvents() override {
        Note("OnRemoveEvents");
        subscriptions.Clear();
    }
    Platform::Subscriptions subscriptions;
};

// The resource service as the factory sees it: resource names to template names.
class FakeResources : public IKResourceProvider {
public:
    std::map<std::string, std::string> templates;
    std::string GetResource(const std::string& resourceName) override {
        auto it = templates.find(resourceName);
        // Looks up with find, so asking for an unlisted name gives an empty string and adds no
        // entry to the map.
        return it == templates.end() ? std::string() : it->second;
    }
};

// A screen that notes, when it is created, whether its whole subtree was already there.
class Scoreboard : public Platform::Behaviour {
public:
    // PlaceView uses this template when the caller passes none.
    static const KViewTemplate TEMPLATE;
    // Tells a hook that is held back (0) from one that ran (1) or ran again (2).
    int creates = 0;
    bool sawTitle = false;

protected:
    void OnCreate() override {
        ++creates;
        sawTitle = Object().FindChild("Title") != nullptr;
    }
};

// The behaviour is added before the child on purpose. If OnCreate ran as soon as the behaviour was
// added, "Title" would not exist yet and sawTitle would stay false.
const KViewTemplate Scoreboard::TEMPLATE{"Scoreboard", [](SceneObject& root) {
                                             root.AddBehaviour<Scoreboard>();
                                             root.CreateChild("Title");
                                         }};

// Gives each test a hidden view and an initialised controller that were never shown, with an empty
// journal.
class MvcTest : public ::testing::Test {
protected:
    MvcTest() {
        SceneObject* object = SceneObject::Create("TrainingView");
        // Switched off before the view is added, so the triplet starts from the state the tests
        // expect before a first show: object inactive, view not visible.
        object->SetActive(false);
        view = object->AddBehaviour<TrainingView>();
        view->journal = &journal;
        // The two event handlers write to the same journal as the hooks, so the expected lists
        // also fix where the events fall between the hooks.
        view->OnShowEvent.Add([this](Core::KEventSender, const Core::KEventArgs&) {
            journal.push_back(std::string("view.OnShowEvent") + (view->Model() ? ":model" : ":nomodel"));
        });
        view->OnHideEvent.Add([this](Core::KEventSender sender, const Core::KEventArgs&) {
            // The sender is compared as the view's Trackable base, because with several bases that
            // address can differ from the view's own.
            EXPECT_EQ(sender, static_cast<Platform::Trackable*>(view));
            journal.push_back(std::string("view.OnHideEvent") + (view->Model() ? ":model" : ":nomodel"));
        });
        controller = factory.CreateController<TrainingController>(factory.CreateModel<TrainingModel>(), view);
        controller->journal = &journal;
        // Drops anything noted during creation, so the expected lists hold just the steps a test
        // triggers itself.
        journal.clear();
    }

    // Declared first, so it is built before the other members and destroyed after them, including
    // the controller, which goes first.
    Platform::Engine engine;
    // No resource provider is needed here, because the view is handed over ready made and models
    // are made without one.
    KMvcFactory factory{nullptr};
    Journal journal;
    // Not owned by the fixture. One test destroys the object behind it, and after that the pointer
    // must not be used.
    TrainingView* view = nullptr;
    std::unique_ptr<TrainingController> controller;
};

// The view goes first, and its object is active and its model set before its first hook. The
// controller's hooks can therefore already use the view's model.
const Journal SHOW_STEPS = {
    "view.OnShow:visible:active:model",      "view.OnShowEvent:model",
    "view.OnAddEvents:visible:active:model", "controller.OnShow:viewmodel",
    "controller.OnAddEvents:viewmodel",
};
// Not the reverse of the show. The controller stops listening first, then the view hides while it
// is still visible, active and holding its model, and the controller's OnHide comes last, when the
// view's model is already gone.
const Journal HIDE_STEPS = {
    "controller.OnRemoveEvents:viewmodel",
    "view.OnHide:visible:active:model",
    "view.OnRemoveEvents:visible:active:model",
    "view.OnHideEvent:model",
    "controller.OnHide:noviewmodel",
};

// Takes the first list by value, so the shared constant passed in stays as it was.
Journal Concat(Journal a, const Journal& b) {
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

}  // namespace

TEST_F(MvcTest, CreateControllerInitialisesWithoutShowing) {
    // The counter is the only trace of OnInit, which ran before the journal was attached.
    EXPECT_EQ(controller->inits, 1);
    EXPECT_EQ(controller->View(), view);
    ASSERT_NE(controller->Model(), nullptr);
    EXPECT_EQ(controller->Model()->level, 3);
    EXPECT_FALSE(view->Visible());
    EXPECT_FALSE(view->Object().ActiveSelf());
    EXPECT_EQ(view->Model(), nullptr) << "the view gets the model when it is shown";
}

TEST_F(MvcTest, ShowAndHideRunEveryStepInTheirOrder) {
    controller->Show();
    EXPECT_EQ(journal, SHOW_STEPS);
    // Both sides are the same object: the view is given the controller's model.
    EXPECT_EQ(view->Model(), controller->Model());
    journal.clear();

    controller->Hide();
    EXPECT_EQ(journal, HIDE_STEPS);
    EXPECT_FALSE(view->Visible());
    EXPECT_FALSE(view->Object().ActiveSelf());
    EXPECT_EQ(view->Model(), nullptr);
    EXPECT_NE(controller->Model(), nullptr) << "the controller keeps its model for the next show";

    journal.clear();
    controller->Show();
    EXPECT_EQ(journal, SHOW_STEPS) << "the next show sets the view's model again";
}

TEST_F(MvcTest, DeInitRunsEveryHideStepEvenForATripletNeverShown) {
    controller->DeInit();
    // Entries 0 to 3 are replaced below. Entry 4, "controller.OnHide:noviewmodel", stays, since
    // the view has no model at that step whether or not it was ever shown.
    Journal expected = HIDE_STEPS;
    // Never shown: the view had no model and was not visible when its hide hooks ran.
    expected[0] = "controller.OnRemoveEvents:noviewmodel";
    expected[1] = "view.OnHide:hidden:inactive:nomodel";
    expected[2] = "view.OnRemoveEvents:hidden:inactive:nomodel";
    expected[3] = "view.OnHideEvent:nomodel";
    expected.push_back("controller.OnDeInit:noviewmodel");
    EXPECT_EQ(journal, expected);
    // View() still gave the view during OnDeInit, as the last entry shows; the controller lets go
    // of it and of the model after that hook.
    EXPECT_EQ(controller->View(), nullptr);
    EXPECT_EQ(controller->Model(), nullptr);
}

TEST_F(MvcTest, DeInitOfAShownTripletHidesOnceAndLeavesTheViewObjectInPlace) {
    controller->Show();
    journal.clear();
    // A weak handle can be asked whether its object still lives, which a plain pointer cannot.
    Platform::Weak<SceneObject> object(&view->Object());
    controller->DeInit();
    EXPECT_EQ(journal, Concat(HIDE_STEPS, {"controller.OnDeInit:noviewmodel"}));
    // Runs a frame first, so a removal put off until the frame would show up in the check below.
    engine.Tick(0.016f);
    ASSERT_TRUE(object.IsAlive());
    EXPECT_FALSE(object->ActiveSelf());
}

TEST_F(MvcTest, ShowTwiceSubscribesTwiceAndRemovingAnAbsentHandlerDoesNothing) {
    Publisher manager;
    Publisher controls;
    controller->manager = &manager;
    view->controls = &controls;
    // A second show without a hide between them is not ignored: OnAddEvents runs again on both
    // sides, so one raise reaches each handler twice.
    controller->Show();
    controller->Show();
    manager.Changed.Raise(nullptr, Core::KEventArgs::Empty());
    controls.Changed.Raise(nullptr, Core::KEventArgs::Empty());
    EXPECT_EQ(controller->heard, 2);
    EXPECT_EQ(view->heard, 2);

    for (int hides = 0; hides < 3; ++hides) controller->Hide();  // the third removes nothing
    manager.Changed.Raise(nullptr, Core::KEventArgs::Empty());
    controls.Changed.Raise(nullptr, Core::KEventArgs::Empty());
    EXPECT_EQ(controller->heard, 2);
    EXPECT_EQ(view->heard, 2);
    // An unchanged counter alone would show only that nothing was heard; the count shows that the
    // handlers have left the event.
    EXPECT_EQ(manager.Changed.Count(), 0u);
}

TEST_F(MvcTest, RefreshRunsOnlyTheViewsRefreshHook) {
    // Works on a view that was never shown and leaves it hidden: no show step and no controller
    // entry appears.
    view->Refresh();
    EXPECT_EQ(journal, Journal{"view.OnRefresh:hidden:inactive:nomodel"});
}

TEST_F(MvcTest, ATripletWhoseViewWasDestroyedStillRunsTheControllersHooks) {
    controller->Show();
    // From here the controller finds no view, so DeInit skips the view's steps and events but
    // still runs its own three hooks in their usual order.
    SceneObject::Destroy(&view->Object());
    engine.Tick(0.016f);
    journal.clear();
    controller->DeInit();
    EXPECT_EQ(journal, (Journal{"controller.OnRemoveEvents:noview", "controller.OnHide:noview",
                                "controller.OnDeInit:noview"}));
}

TEST_F(MvcTest, CreateModelMakesANewModelEachTime) {
    auto first = factory.CreateModel<TrainingModel>();
    auto second = factory.CreateModel<TrainingModel>();
    ASSERT_NE(first, nullptr);
    // Both results are held while they are compared, so the second cannot have reused the first
    // one's address.
    EXPECT_NE(first, second);
}

// Follows a name through two lookups: the view name "TrainingView" gives the template name
// "TrainingViewTemplate" in the provider, and that name gives the builder in the registry.
TEST(MvcFactoryTest, CreateViewInstantiatesTheTemplateTheResourceServiceNames) {
    Platform::Engine engine;
    Platform::ObjectTemplates::Register("TrainingViewTemplate", [](SceneObject& root) {
        root.AddBehaviour<TrainingView>();
        root.CreateChild("Title");
    });
    Platform::ObjectTemplates::Register("EmptyTemplate", [](SceneObject&) {});
    FakeResources resources;
    // "Broken" resolves to a template whose builder adds no view, while "Unknown" is not listed at
    // all. The two null results below therefore come from different steps.
    resources.templates = {{"TrainingView", "TrainingViewTemplate"}, {"Broken", "EmptyTemplate"}};
    KMvcFactory factory(&resources);

    TrainingView* atRoot = factory.CreateView<TrainingView>("TrainingView");
    ASSERT_NE(atRoot, nullptr);
    EXPECT_EQ(atRoot->Object().Parent(), nullptr);
    ASSERT_NE(atRoot->Object().FindChild("Title"), nullptr);

    SceneObject* parent = SceneObject::Create("Menu");
    // Moving and turning the parent keeps its own frame apart from the scene's, so the position
    // and rotation checked below cannot match just because the two coincide.
    parent->GetTransform().SetPosition({10.0f, 0.0f, 0.0f});
    parent->GetTransform().SetRotation(30.0f);
    TrainingView* child = factory.CreateView<TrainingView>("TrainingView", &parent->GetTransform());
    ASSERT_NE(child, nullptr);
    EXPECT_EQ(child->Object().Parent(), parent);

    TrainingView* placed =
        factory.CreateView<TrainingView>("TrainingView", &parent->GetTransform(), {1.0f, 2.0f, 0.0f});
    ASSERT_NE(placed, nullptr);
    EXPECT_EQ(placed->Object().Parent(), parent);
    const Platform::Vec3 position = placed->Object().GetTransform().Position();
    EXPECT_NEAR(position.x, 1.0f, 1e-4f);
    EXPECT_NEAR(position.y, 2.0f, 1e-4f);
    EXPECT_NEAR(placed->Object().GetTransform().Rotation(), 0.0f, 1e-4f);

    Platform::LogCapture log;
    EXPECT_EQ(factory.CreateView<TrainingView>("Unknown"), nullptr);
    EXPECT_EQ(factory.CreateView<TrainingView>("Broken"), nullptr);
    EXPECT_TRUE(log.Contains(Platform::LogLevel::Error, "(ViewName: Broken)"));
    // The rejected instance is looked for only after a frame has run.
    engine.Tick(0.016f);
    EXPECT_EQ(SceneObject::Find("EmptyTemplate(Clone)"), nullptr)
        << "an instance without its view is not left behind";
    // Counts the plain child and the placed one. The first view went to the scene root, and the
    // failed calls added nothing here.
    EXPECT_EQ(parent->ChildCount(), 2u);

    // The registry is reached through static calls, not through the local engine, so the test
    // takes its names out again.
    Platform::ObjectTemplates::Unregister("TrainingViewTemplate");
    Platform::ObjectTemplates::Unregister("EmptyTemplate");
}

TEST(MvcFactoryTest, PlaceViewBuildsTheScreenWholeUnderItsOwnNameInTheSceneOrUnderTheParent) {
    Platform::Engine engine;
    KMvcFactory factory(nullptr);
    // Filled in by the scene's builder, which captures it by reference and runs during
    // LoadImmediately.
    Scoreboard* built = nullptr;
    engine.Scenes().Register("01-Init", [&](Platform::Scene& scene) {
        scene.CreateObject("Camera");
        built = factory.PlaceView<Scoreboard>(scene);
        // Inside a lambda a failed ASSERT leaves only the lambda, so the test body repeats this
        // check before it uses the pointer.
        ASSERT_NE(built, nullptr);
        EXPECT_EQ(built->creates, 0) << "a scene being built holds every hook until its builder returns";
    });
    engine.Scenes().LoadImmediately("01-Init");
    ASSERT_NE(built, nullptr);
    Platform::Scene& scene = *engine.Scenes().ActiveScene();
    ASSERT_EQ(scene.RootCount(), 2u);
    // The camera was created first, so the placed screen is at index 1.
    EXPECT_EQ(scene.Roots()[1].get(), &built->Object()) << "the scene's last root";
    EXPECT_EQ(built->Object().Name(), "Scoreboard") << "features find a placed screen by name and path";
    EXPECT_EQ(built->creates, 1);
    EXPECT_TRUE(built->sawTitle);

    // In a running scene the copy's hooks run at once, after its whole subtree is made.
    SceneObject* menu = SceneObject::Create("Menu");
    Scoreboard* child = factory.PlaceView<Scoreboard>(*menu);
    ASSERT_NE(child, nullptr);
    EXPECT_EQ(child->Object().Parent(), menu);
    // The full path sets this copy apart from the "Scoreboard" already standing at the scene's
    // root.
    EXPECT_EQ(SceneObject::Find("Menu/Scoreboard/Title"), child->Object().FindChild("Title"));
    EXPECT_EQ(child->creates, 1);
    EXPECT_TRUE(child->sawTitle);
    EXPECT_TRUE(Platform::ObjectTemplates::Has("Scoreboard"))
        << "registered by name for the resource service";

    // A template without the view, or without a builder, gives nothing and leaves nothing.
    Platform::LogCapture log;
    // Its builder runs and makes a child, so an object exists by the time the view is found to be
    // absent.
    const KViewTemplate viewless{"Viewless", [](SceneObject& root) { root.CreateChild("Title"); }};
    EXPECT_EQ(factory.PlaceView<Scoreboard>(scene, viewless), nullptr);
    // Placed under the menu while the other goes into the scene, so the root count and the menu's
    // child count each cover one of the two failures.
    EXPECT_EQ(factory.PlaceView<Scoreboard>(*menu, KViewTemplate{"Unbuilt", nullptr}), nullptr);
    EXPECT_TRUE(log.Contains(Platform::LogLevel::Error,
                             "PlaceView: the view's template has no view of that type "
                             "(ViewName: Viewless)"));
    EXPECT_TRUE(log.Contains(Platform::LogLevel::Error,
                             "PlaceView: the template has no builder (ViewName: Unbuilt)"));
    engine.Tick(0.016f);
    EXPECT_EQ(SceneObject::Find("Viewless"), nullptr);
    EXPECT_EQ(scene.RootCount(), 3u) << "the camera, the scoreboard and the menu";
    EXPECT_EQ(menu->ChildCount(), 1u);

    // Placing a screen also registers its template, so the names have to be taken out here
    // although the test never registered them itself.
    Platform::ObjectTemplates::Unregister("Scoreboard");
    Platform::ObjectTemplates::Unregister("Viewless");
}

TEST(MvcFactoryTest, InstanceIsMadeOnceAndSaysTheResourceServiceIsMissing) {
    Platform::Engine engine;
    Platform::LogCapture log;
    Swishvale::Mvc::MvcFactory& first = Swishvale::Mvc::MvcFactory::Instance();
    Swishvale::Mvc::MvcFactory& second = Swishvale::Mvc::MvcFactory::Instance();
    EXPECT_EQ(&first, &second);
    // At most once, not exactly once: if the instance was already made earlier in the process, its
    // message came before this capture and the count is 0.
    EXPECT_LE(log.Count("ServiceContainer.Resource"), 1);
    // Models are made without the resource service; views are not, so the next call gives null.
    EXPECT_NE(first.CreateModel<TrainingModel>(), nullptr);
    EXPECT_EQ(first.CreateView<TrainingView>("TrainingView"), nullptr);
}
