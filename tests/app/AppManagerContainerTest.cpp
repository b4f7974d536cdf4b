#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "app/AppManagerContainer.h"
#include "app/AppStateManager.h"
#include "app/IAppManagerContainer.h"
#include "framework/timing/DurationManager.h"
#include "platform/core/Log.h"
#include "platform/json/EnumNames.h"
#include "platform/scene/Scene.h"
#include "platform/scene/SceneManager.h"
#include "platform/scene/SceneObject.h"
#include "platform/time/Engine.h"
#include "ui/popups/OverlayManager.h"
#include "ui/popups/PopupManager.h"

using namespace Tessaly;
using Tessaly::Platform::SceneObject;
using Tessaly::Swishvale::App::AppManagerContainer;
using Tessaly::Swishvale::App::AppManagerSlot;
using Strings = std::vector<std::string>;

namespace {

// Writes "<Step> <Name>" for each life-cycle step it runs.
class RecordingManager : public Core::Managers::KManager {
public:
    RecordingManager(Strings& journal, std::string name) : _journal(journal), _name(std::move(name)) {}

protected:
    void OnBuild() override { Note("Build"); }
    void OnBegin() override { Note("Begin"); }
    void OnReBegin() override { Note("ReBegin"); }
    void OnRegister() override { Note("Register"); }
    void OnUnRegister() override { Note("UnRegister"); }
    void OnEnd() override { Note("End"); }

private:
    void Note(const char* step) { _journal.push_back(std::string(step) + " " + _name); }
    Strings& _journal;
    std::string _name;
};

class RecordingSceneManager : public Core::Managers::KManagerBehaviour {
public:
    Strings* journal = nullptr;
    std::string name;

protected:
    void OnBuild() override { Note("Build"); }
    void OnBegin() override { Note("Begin"); }
    void OnReBegin() override { Note("ReBegin"); }
    void OnRegister() override { Note("Register"); }
    void OnUnRegister() override { Note("UnRegister"); }
    void OnEnd() override { Note("End"); }

private:
    void Note(const char* step) { journal->push_back(std::string(step) + " " + name); }
};

std::string Name(AppManagerSlot slot) {
    return std::string(Platform::EnumName(slot));
}

// The container with a recording manager in every one of its 37 slots; the two scene
// managers on a child of its object, as the init scene places them.
class AppManagerContainerTest : public ::testing::Test {
protected:
    AppManagerContainerTest() {
        SceneObject* object = SceneObject::Create("AppManagerContainer");
        container = object->AddBehaviour<AppManagerContainer>();
        container->SetManagerMaker([this](AppManagerSlot slot) {
            journal.push_back("Make " + Name(slot));
            return std::make_unique<RecordingManager>(journal, Name(slot));
        });
        SceneObject* sceneManagers = object->CreateChild("SceneManagers");
        ad = AddSceneManager(*sceneManagers, "Ad");
        appState = AddSceneManager(*sceneManagers, "AppState");
        container->SetSceneManagers(ad, appState);
    }
    RecordingSceneManager* AddSceneManager(SceneObject& parent, const std::string& name) {
        auto* manager = parent.AddBehaviour<RecordingSceneManager>();
        manager->journal = &journal;
        manager->name = name;
        return manager;
    }
    // The journal lines of one step, as the names of the managers in the order visited.
    Strings Visited(const std::string& step) const {
        Strings names;
        for (const std::string& line : journal)
            if (line.rfind(step + " ", 0) == 0) names.push_back(line.substr(step.size() + 1));
        return names;
    }
    static Strings WalkNames() {
        Strings names;
        for (AppManagerSlot slot : AppManagerContainer::WalkOrder()) names.push_back(Name(slot));
        return names;
    }

    Platform::LogCapture log;
    Platform::Engine engine;
    AppManagerContainer* container = nullptr;
    RecordingSceneManager* ad = nullptr;
    RecordingSceneManager* appState = nullptr;
    Strings journal;
};

}  // namespace

TEST_F(AppManagerContainerTest, MakesThirtyFiveManagersInCreationOrderAndWalksAllInWalkOrder) {
    container->Init();
    container->Launch();
    container->ReBeginManagers();
    container->DeInit();

    const Strings made = Visited("Make");
    EXPECT_EQ(made, (Strings{"AI",           "Currency",      "Deck",        "Level",     "Court",
                             "Stats",        "PlayerProfile", "Opponent",    "Tutorial",  "Reward",
                             "Review",       "Popup",         "Overlay",     "Purchase",  "Card",
                             "Duration",     "Box",           "Matchmaking", "Offer",     "Leaderboard",
                             "SkAdNetwork",  "FreeTVReward",  "SeasonPass",  "NoAds",     "CardBurn",
                             "NormalMode",   "Blacktop",      "DezaZevor",   "DailyPass", "Character",
                             "DailyRewards", "Events",        "Tasks",       "MenuState", "Ball"}));
    const Strings walk = WalkNames();
    ASSERT_EQ(walk.size(), 37u);
    EXPECT_EQ(walk[1], "Ad");
    EXPECT_EQ(walk[4], "Reward") << "made tenth, walked fifth";
    EXPECT_EQ(walk[7], "AppState");
    EXPECT_EQ((Strings{walk[2], walk[3], walk[5], walk[6]}), (Strings{"Currency", "Deck", "Level", "Court"}));
    for (const char* step : {"Build", "Begin", "Register", "ReBegin", "UnRegister", "End"}) {
        SCOPED_TRACE(step);
        EXPECT_EQ(Visited(step), walk);
    }
    // Each launch step finishes one walk before the next begins.
    auto at = [&](const std::string& line) {
        return std::find(journal.begin(), journal.end(), line) - journal.begin();
    };
    EXPECT_LT(at("Begin Ball"), at("Register AI"));
    EXPECT_LT(at("UnRegister Ball"), at("End AI"));
}

TEST_F(AppManagerContainerTest, TheReadyFlagTurnsOnAtLaunchAndOffOnlyAtTheNextInit) {
    container->Init();
    EXPECT_FALSE(container->IsAllManagersReady()) << "an exit during loading finds the managers not ready";
    container->Launch();
    EXPECT_TRUE(container->IsAllManagersReady());
    container->DeInit();
    EXPECT_TRUE(container->IsAllManagersReady());
    container->Init();
    EXPECT_FALSE(container->IsAllManagersReady());
}

namespace {

// Calls the container's ReBegin from its per-frame hook, as the resume handling does, and
// notes the frame's late stage.
class ResumeProbe : public Platform::Behaviour {
public:
    AppManagerContainer* container = nullptr;
    Strings* journal = nullptr;
    bool resume = false;

protected:
    void OnUpdate() override {
        if (!resume) return;
        resume = false;
        journal->push_back("resume");
        container->ReBegin();
    }
    void OnLateUpdate() override { journal->push_back("late"); }
};

}  // namespace

TEST_F(AppManagerContainerTest, AResumeReBeginsOnceAtTheEndOfItsFrame) {
    container->Init();
    container->Launch();
    auto* probe = SceneObject::Create("Probe")->AddBehaviour<ResumeProbe>();
    probe->container = container;
    probe->journal = &journal;
    engine.Tick(0.02f);
    journal.clear();

    probe->resume = true;
    engine.Tick(0.02f);
    ASSERT_EQ(journal.size(), 2u + 37u);
    EXPECT_EQ(journal[0], "resume");
    EXPECT_EQ(journal[1], "late") << "nothing re-begun before the end of the frame";
    EXPECT_EQ(Visited("ReBegin"), WalkNames());

    journal.clear();
    engine.Run(3, 0.02f);
    EXPECT_TRUE(Visited("ReBegin").empty());
}

TEST_F(AppManagerContainerTest, ASecondContainerDestroysItselfAndTheFirstKeepsItsManagers) {
    container->Init();
    Core::Managers::IKManager* popup = container->Manager(AppManagerSlot::Popup);
    Platform::Weak<AppManagerContainer> second(
        SceneObject::Create("AppManagerContainer")->AddBehaviour<AppManagerContainer>());
    engine.Tick(0.02f);

    EXPECT_FALSE(second.IsAlive());
    EXPECT_EQ(AppManagerContainer::Instance(), container);
    EXPECT_EQ(Swishvale::App::IAppManagerContainer::Instance(), container);
    EXPECT_EQ(container->Manager(AppManagerSlot::Popup), popup);
}

TEST_F(AppManagerContainerTest, TheSceneManagersSurviveASceneLoadWithTheContainer) {
    engine.Scenes().Register("03-Lobby", [](Platform::Scene& scene) { scene.CreateObject("LobbyView"); });
    engine.Scenes().LoadImmediately("03-Lobby");
    engine.Tick(0.02f);

    container->Init();
    EXPECT_EQ(container->Ad(), ad);
    EXPECT_EQ(container->Manager(AppManagerSlot::AppState), appState);
    EXPECT_EQ(Visited("Build")[7], "AppState");
}

TEST(AppManagerContainerDefaultsTest, OnlyTheBuiltManagersAreMadeAndEveryWalkNamesTheEmptySlotsOnce) {
    Platform::LogCapture log;
    Platform::Engine engine;
    auto* container = SceneObject::Create("AppManagerContainer")->AddBehaviour<AppManagerContainer>();
    container->Init();
    container->Launch();

    EXPECT_NE(container->Popup(), nullptr);
    EXPECT_NE(container->Overlay(), nullptr);
    EXPECT_NE(container->Duration(), nullptr);
    EXPECT_EQ(container->Manager(AppManagerSlot::Currency), nullptr);
    EXPECT_EQ(container->Manager(AppManagerSlot::AppState), nullptr);
    EXPECT_EQ(log.Count("[AppManagerContainer] - CreateManagers: not built yet: AI, Currency, Deck, Level"),
              1);
    for (const char* walk : {"BuildManagers", "BeginManagers", "RegisterManagers"}) {
        SCOPED_TRACE(walk);
        EXPECT_EQ(log.Count(std::string("[AppManagerContainer] - ") + walk +
                            ": skipped, not built yet: AI, Ad, "
                            "Currency"),
                  1);
    }
    EXPECT_FALSE(log.Contains("Popup, Overlay"));
}

TEST(AppManagerContainerDefaultsTest, TheInitSceneObjectHoldsTheAppStateManagerAsItsChild) {
    Platform::LogCapture log;
    Platform::Engine engine;
    engine.Scenes().Register("01-Init", [](Platform::Scene& scene) { AppManagerContainer::Create(scene); });
    engine.Scenes().Register("03-Lobby", [](Platform::Scene&) {});
    engine.Scenes().LoadImmediately("01-Init");
    AppManagerContainer* container = AppManagerContainer::Instance();
    ASSERT_NE(container, nullptr);
    Swishvale::App::AppStateManager* appState = container->AppState();
    ASSERT_NE(appState, nullptr);
    EXPECT_EQ(appState->Object().Parent(), &container->Object());

    engine.Scenes().Load("03-Lobby");
    engine.Tick(0.02f);
    EXPECT_EQ(AppManagerContainer::Instance(), container);
    EXPECT_EQ(container->AppState(), appState);
}
