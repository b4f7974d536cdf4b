/*
 * Exercises the container that owns the application's managers: which slots it fills, the order in
 * which it makes and walks them, when it counts as ready, and how other code looks a manager up.
 * The fixture fills the slots with recorders that write each life-cycle step into one shared
 * journal, and its tests compare that journal with the container's own walk order. The later tests
 * use a container without recorders, to check the default makers, the compile-time slot rules and
 * the log lines written for empty slots. Init comes before Launch throughout, and frame-dependent
 * effects are driven by ticking the engine.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "app/AppManagerContainer.h"
#include "app/AppStateManager.h"
#include "app/IAppManagerContainer.h"
#include "app/Need.h"
#include "app/timing/DurationManager.h"
#include "boxes/application/BoxManager.h"
#include "cards/application/CardBurnManager.h"
#include "cards/application/CardManager.h"
#include "cards/application/DeckManager.h"
#include "cards/application/DezaZevorManager.h"
#include "characters/application/BallManager.h"
#include "characters/application/CharacterManager.h"
#include "events/application/BlacktopManager.h"
#include "events/application/EventsManager.h"
#include "events/application/LeaderboardManager.h"
#include "framework/core/KMissing.h"
#include "freetv/application/DailyRewardsManager.h"
#include "freetv/application/FreeTVRewardManager.h"
#include "lobby/application/CourtManager.h"
#include "lobby/application/CurrencyManager.h"
#include "lobby/application/LevelManager.h"
#include "lobby/application/MenuStateManager.h"
#include "lobby/application/PlayerProfileManager.h"
#include "lobby/application/RewardManager.h"
#include "lobby/application/StatsManager.h"
#include "matchmaking/application/managers/AIManager.h"
#include "matchmaking/application/managers/MatchmakingManager.h"
#include "matchmaking/application/managers/OpponentManager.h"
#include "passes/application/DailyPassManager.h"
#include "passes/application/SeasonPassManager.h"
#include "passes/application/TasksManager.h"
#include "platform/core/Log.h"
#include "platform/json/EnumNames.h"
#include "platform/scene/Scene.h"
#include "platform/scene/SceneManager.h"
#include "platform/scene/SceneObject.h"
#include "platform/time/Engine.h"
#include "services/application/ads/AdManager.h"
#include "services/application/ads/NoAdsManager.h"
#include "services/application/prediction/SkAdNetworkManager.h"
#include "services/application/review/ReviewManager.h"
#include "store/application/OfferManager.h"
#include "store/application/purchase/PurchaseManager.h"
#include "tutorial/application/TutorialManager.h"
#include "ui/popups/OverlayManager.h"
#include "ui/popups/PopupManager.h"

using namespace Tessaly;
using Tessaly::Platform::SceneObject;
using Tessaly::Swishvale::App::AppManagerContainer;
using Tessaly::Swishvale::App::AppManagerSlot;
using Strings = std::vector<std::string>;

namespace {

// A manager of a slot's own type that writes "<Step> <Name>" for each life-cycle step it
// runs, in place of the manager's own hooks.
template <typename TManager>
class Recording : public TManager {
public:
    // Has to be set before the first life-cycle step, because Note writes through it without a
    // null check.
    Strings* journal = nullptr;
    std::string name;

protected:
    // None of these hooks calls the base version, so the walks can run over recorders without
    // starting the real managers' work.
    void OnBuild() override { Note("Build"); }
    void OnBegin() override { Note("Begin"); }
    void OnReBegin() override { Note("ReBegin"); }
    void OnRegister() override { Note("Register"); }
    void OnUnRegister() override { Note("UnRegister"); }
    void OnEnd() override { Note("End"); }

private:
    void Note(const char* step) { journal->push_back(std::string(step) + " " + name); }
};

using Swishvale::App::AppStateManager;
using Swishvale::App::NotBuiltManager;
using Swishvale::App::SlotType;
using Swishvale::Application::Managers::AdManager;
using Swishvale::Application::Managers::DurationManager;
using Swishvale::Application::Managers::OverlayManager;
using Swishvale::Application::Managers::PopupManager;

// The enum name is also what the recorders write, so journal lines and slot lists can be compared
// as plain strings.
std::string Name(AppManagerSlot slot) {
    return std::string(Platform::EnumName(slot));
}

// The container with a recording manager in every one of its 37 slots; the two scene
// managers on a child of its object, as the init scene places them.
class AppManagerContainerTest : public ::testing::Test {
protected:
    // Nothing is made here for the ordinary slots: only their makers are registered, and the
    // container calls them during Init. The two scene managers are different, since they already
    // exist as behaviours before the container is told about them.
    AppManagerContainerTest() {
        SceneObject* object = SceneObject::Create("AppManagerContainer");
        container = object->AddBehaviour<AppManagerContainer>();
        MakeRecordersIn(std::make_index_sequence<AppManagerContainer::MANAGER_COUNT>());
        SceneObject* sceneManagers = object->CreateChild("SceneManagers");
        ad = AddSceneManager<AdManager>(*sceneManagers, "Ad");
        appState = AddSceneManager<AppStateManager>(*sceneManagers, "AppState");
        container->SetSceneManagers(ad, appState);
    }
    // Every made slot makes a recorder of its own type, noting "Make <Name>" as it is made.
    template <std::size_t... I>
    void MakeRecordersIn(std::index_sequence<I...>) {
        (MakeRecorderIn<static_cast<AppManagerSlot>(I)>(), ...);
    }
    // The fold above instantiates this for each slot index, including the two that have no maker.
    // MadeSlot filters those out at compile time, which leaves 37 - 2 = 35 makers.
    template <AppManagerSlot S>
    void MakeRecorderIn() {
        if constexpr (Swishvale::App::MadeSlot<S>) {
            // The recorder is wired up before it is returned, so the container never holds one
            // without a journal. The "Make" line is written by the maker itself and therefore
            // shows creation order, separately from the walks.
            container->SetMaker<S>([this] {
                journal.push_back("Make " + Name(S));
                auto manager = std::make_unique<Recording<SlotType<S>>>();
                manager->journal = &journal;
                manager->name = Name(S);
                return manager;
            });
        }
    }
    // Adds the recorder as a behaviour of a scene object, so the scene owns it and the returned
    // pointer is only borrowed. No "Make" line is written for it.
    template <typename TManager>
    Recording<TManager>* AddSceneManager(SceneObject& parent, const std::string& name) {
        auto* manager = parent.AddBehaviour<Recording<TManager>>();
        manager->journal = &journal;
        manager->name = name;
        return manager;
    }
    // The journal lines of one step, as the names of the managers in the order visited.
    Strings Visited(const std::string& step) const {
        // A line counts only when the step stands at its very start, followed by a space. "Begin"
        // therefore does not pick up "ReBegin AI", nor "Register" the line "UnRegister AI". For
        // "Build Popup" the cut at 5 + 1 leaves "Popup".
        Strings names;
        for (const std::string& line : journal)
            if (line.rfind(step + " ", 0) == 0) names.push_back(line.substr(step.size() + 1));
        return names;
    }
    // The expected order is read from the container itself, so a test using it proves that a step
    // follows WalkOrder, not that WalkOrder is right. The first test pins some positions literally
    // for that reason.
    static Strings WalkNames() {
        Strings names;
        for (AppManagerSlot slot : AppManagerContainer::WalkOrder()) names.push_back(Name(slot));
        return names;
    }

    // Members are initialised before the constructor body runs, so the log capture and the engine
    // exist by the time the body creates the first object. Keep them ahead of the pointers that
    // refer into the scene.
    Platform::LogCapture log;
    Platform::Engine engine;
    AppManagerContainer* container = nullptr;
    Recording<AdManager>* ad = nullptr;
    Recording<AppStateManager>* appState = nullptr;
    Strings journal;
};

}  // namespace

// Runs one whole life cycle and then reads the journal. ReBeginManagers is called directly here
// and walks at once, without a tick, unlike the ReBegin used by the resume test.
TEST_F(AppManagerContainerTest, MakesThirtyFiveManagersInCreationOrderAndWalksAllInWalkOrder) {
    container->Init();
    container->Launch();
    container->ReBeginManagers();
    container->DeInit();

    // Written out by hand because creation order differs from walk order. Ad and AppState are
    // absent, since they come from the scene.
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
    // Comparing the full lists also proves that each step visits each slot exactly once in this
    // cycle: a repeated walk would give 74 names instead of 37.
    for (const char* step : {"Build", "Begin", "Register", "ReBegin", "UnRegister", "End"}) {
        SCOPED_TRACE(step);
        EXPECT_EQ(Visited(step), walk);
    }
    // Each launch step finishes one walk before the next begins.
    auto at = [&](const std::string& line) {
        // A line that is not in the journal yields the journal's size, which would let a "less
        // than" pass if the right-hand line were absent. The list comparisons above have already
        // shown that these lines exist.
        return std::find(journal.begin(), journal.end(), line) - journal.begin();
    };
    // The check relies on Ball closing the walk and AI opening it. If the order changes at either
    // end, these names have to change with it.
    EXPECT_LT(at("Begin Ball"), at("Register AI"));
    EXPECT_LT(at("UnRegister Ball"), at("End AI"));
}

TEST_F(AppManagerContainerTest, TheReadyFlagTurnsOnAtLaunchAndOffOnlyAtTheNextInit) {
    container->Init();
    EXPECT_FALSE(container->IsAllManagersReady()) << "an exit during loading finds the managers not ready";
    container->Launch();
    EXPECT_TRUE(container->IsAllManagersReady());
    container->DeInit();
    // DeInit leaves the flag as it was, so it cannot be used to tell whether the managers have
    // been shut down.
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
        // The flag is cleared before the call, so setting it once gives exactly one ReBegin
        // however many frames follow.
        if (!resume) return;
        resume = false;
        journal->push_back("resume");
        container->ReBegin();
    }
    void OnLateUpdate() override { journal->push_back("late"); }
};

}  // namespace

// ReBegin only asks for the walk; the managers are visited after the late stage of the same frame.
// Without that delay the recorders' lines would stand between "resume" and "late".
TEST_F(AppManagerContainerTest, AResumeReBeginsOnceAtTheEndOfItsFrame) {
    container->Init();
    container->Launch();
    auto* probe = SceneObject::Create("Probe")->AddBehaviour<ResumeProbe>();
    probe->container = container;
    probe->journal = &journal;
    // Gives the probe a first ordinary frame, then drops its lines together with those of the
    // launch, so the journal counted below holds the resume frame alone.
    engine.Tick(0.02f);
    journal.clear();

    probe->resume = true;
    engine.Tick(0.02f);
    // One "resume", one "late" and one ReBegin for each of the 37 slots. The assertion stops the
    // test before the two index reads below if the journal is too short.
    ASSERT_EQ(journal.size(), 2u + 37u);
    EXPECT_EQ(journal[0], "resume");
    EXPECT_EQ(journal[1], "late") << "nothing re-begun before the end of the frame";
    EXPECT_EQ(Visited("ReBegin"), WalkNames());

    journal.clear();
    // The probe keeps writing "late" in these three frames, so the check looks for ReBegin lines
    // rather than for an empty journal.
    engine.Run(3, 0.02f);
    EXPECT_TRUE(Visited("ReBegin").empty());
}

TEST_F(AppManagerContainerTest, ASecondContainerDestroysItselfAndTheFirstKeepsItsManagers) {
    container->Init();
    // Kept to show afterwards that the slot still holds the same manager object, not merely some
    // manager of the right type.
    Core::Managers::IKManager* popup = container->At(AppManagerSlot::Popup);
    // Held weakly because the object goes away during the test: a plain pointer could not be asked
    // whether its target is still alive.
    Platform::Weak<AppManagerContainer> second(
        SceneObject::Create("AppManagerContainer")->AddBehaviour<AppManagerContainer>());
    engine.Tick(0.02f);

    EXPECT_FALSE(second.IsAlive());
    EXPECT_EQ(AppManagerContainer::Instance(), container);
    EXPECT_EQ(Swishvale::App::IAppManagerContainer::Instance(), container);
    EXPECT_EQ(container->At(AppManagerSlot::Popup), popup);
}

// The container and its child are created before the load, and Init runs only after it. Both scene
// managers must therefore still be reachable in a scene that did not create them.
TEST_F(AppManagerContainerTest, TheSceneManagersSurviveASceneLoadWithTheContainer) {
    engine.Scenes().Register("03-Lobby", [](Platform::Scene& scene) { scene.CreateObject("LobbyView"); });
    engine.Scenes().LoadImmediately("03-Lobby");
    engine.Tick(0.02f);

    container->Init();
    EXPECT_EQ(container->Get<AppManagerSlot::Ad>(), ad);
    EXPECT_EQ(container->At(AppManagerSlot::AppState), appState);
    // Index 7 is the place the walk order gives AppState, so the surviving manager is also built
    // at its usual turn.
    EXPECT_EQ(Visited("Build")[7], "AppState");
}

// No recorders and no scene managers are set here, so the container falls back on its own makers.
// That leaves three slots empty: NormalMode, which has no manager yet, and the scene slots Ad and
// AppState.
TEST(AppManagerContainerDefaultsTest, OnlyTheBuiltManagersAreMadeAndEveryWalkNamesTheEmptySlotsOnce) {
    Platform::LogCapture log;
    Platform::Engine engine;
    auto* container = SceneObject::Create("AppManagerContainer")->AddBehaviour<AppManagerContainer>();
    container->Init();
    container->Launch();

    // The built managers.
    const std::vector<AppManagerSlot> made = {
        AppManagerSlot::AI,          AppManagerSlot::Currency,      AppManagerSlot::Deck,
        AppManagerSlot::Reward,      AppManagerSlot::Level,         AppManagerSlot::Court,
        AppManagerSlot::Stats,       AppManagerSlot::PlayerProfile, AppManagerSlot::Popup,
        AppManagerSlot::Overlay,     AppManagerSlot::Card,          AppManagerSlot::Duration,
        AppManagerSlot::Box,         AppManagerSlot::Opponent,      AppManagerSlot::Matchmaking,
        AppManagerSlot::Tutorial,    AppManagerSlot::Character,     AppManagerSlot::NoAds,
        AppManagerSlot::Review,      AppManagerSlot::DailyPass,     AppManagerSlot::SeasonPass,
        AppManagerSlot::SkAdNetwork, AppManagerSlot::Purchase,      AppManagerSlot::Tasks,
        AppManagerSlot::Offer,       AppManagerSlot::CardBurn,      AppManagerSlot::DezaZevor,
        AppManagerSlot::Leaderboard, AppManagerSlot::FreeTVReward,  AppManagerSlot::DailyRewards,
        AppManagerSlot::Events,      AppManagerSlot::Blacktop,      AppManagerSlot::MenuState,
        AppManagerSlot::Ball,
    };
    EXPECT_NE(container->Get<AppManagerSlot::Popup>(), nullptr);
    EXPECT_NE(container->Get<AppManagerSlot::Overlay>(), nullptr);
    EXPECT_NE(container->Get<AppManagerSlot::Duration>(), nullptr);
    for (AppManagerSlot slot : made) EXPECT_NE(container->At(slot), nullptr) << Name(slot);
    // Read through At, which takes the slot at run time; Get does not compile for NormalMode.
    // AppState is null because SetSceneManagers was not called.
    EXPECT_EQ(container->At(AppManagerSlot::NormalMode), nullptr);
    EXPECT_EQ(container->At(AppManagerSlot::AppState), nullptr);
    // Each step writes one skip line naming its empty slots in that step's order.
    auto named = [&](const std::string& step) {
        // Collects the names from the skip line of one step and fails when that step has written
        // more than one. With no such line the result is empty, which then differs from the
        // expected list.
        Strings names;
        for (const Platform::LogLine& line : log.Lines())
            if (auto skip = Core::MissingLine::Parse(line.text); skip && skip->step == step) {
                EXPECT_TRUE(names.empty()) << step << " writes a second line";
                names = skip->Names();
            }
        return names;
    };
    const auto built = [&](AppManagerSlot slot) { return std::ranges::count(made, slot) > 0; };
    // Two lists are needed because creation and walking cover different slots in different orders.
    // Each is filtered from the container's own order, so the comparison below checks the order of
    // the names as well.
    Strings emptyMade, emptyWalked;
    for (AppManagerSlot slot : AppManagerContainer::CreationOrder())
        if (!built(slot)) emptyMade.push_back(Name(slot));
    for (AppManagerSlot slot : AppManagerContainer::WalkOrder())
        if (!built(slot)) emptyWalked.push_back(Name(slot));
    // With 35 created slots and 34 listed as built, one name remains, NormalMode. A manager added
    // to the container's makers must be added to the list above too.
    ASSERT_EQ(emptyMade.size(), AppManagerContainer::CREATED_COUNT - made.size());
    EXPECT_EQ(named("CreateManagers"), emptyMade);
    for (const char* walk : {"BuildManagers", "BeginManagers", "RegisterManagers"}) {
        SCOPED_TRACE(walk);
        EXPECT_EQ(named(walk), emptyWalked);
    }
    // NormalMode is named once by creation and once by each of the build, begin and register
    // walks, which makes 4. Ad is never created by the container, so only the three walks name it.
    EXPECT_EQ(Core::MissingLine::Count(log, "AppManagerContainer", "NormalMode"), 4);
    EXPECT_EQ(Core::MissingLine::Count(log, "AppManagerContainer", "Ad"), 3) << "a scene slot is only walked";
    EXPECT_EQ(Core::MissingLine::Count(log, "Popup"), 0);
}

TEST(AppManagerContainerDefaultsTest, TheInitSceneObjectHoldsTheAppStateManagerAsItsChild) {
    Platform::LogCapture log;
    Platform::Engine engine;
    // Uses the container's own Create instead of adding the behaviours by hand, so this covers the
    // object tree the game's init scene gets.
    engine.Scenes().Register("01-Init", [](Platform::Scene& scene) { AppManagerContainer::Create(scene); });
    engine.Scenes().Register("03-Lobby", [](Platform::Scene&) {});
    engine.Scenes().LoadImmediately("01-Init");
    AppManagerContainer* container = AppManagerContainer::Instance();
    ASSERT_NE(container, nullptr);
    Swishvale::App::AppStateManager* appState = container->Get<AppManagerSlot::AppState>();
    ASSERT_NE(appState, nullptr);
    // The parent link matters for the second half: as a child of the container's object, the state
    // manager stays with it when the scene changes.
    EXPECT_EQ(appState->Object().Parent(), &container->Object());

    // This load is followed by a tick before anything is checked, whereas the result of
    // LoadImmediately above is read straight away.
    engine.Scenes().Load("03-Lobby");
    engine.Tick(0.02f);
    EXPECT_EQ(AppManagerContainer::Instance(), container);
    EXPECT_EQ(container->Get<AppManagerSlot::AppState>(), appState);
}

namespace {

// What a test can put in a slot or read from it.
template <AppManagerSlot S, typename T>
concept CanSet = requires(AppManagerContainer& container, std::unique_ptr<T> manager) {
    // An unacceptable call makes the concept false instead of stopping the build. This works only
    // while Set states its limits in its declaration, because an error inside a function body is
    // not seen here.
    container.Set<S>(std::move(manager));
};
template <AppManagerSlot S, typename TMaker>
concept CanSetMaker = requires(AppManagerContainer& container, TMaker maker) {
    container.SetMaker<S>(maker);
};
// Asks only whether the typed read compiles, not whether the slot holds a manager at run time.
template <AppManagerSlot S>
concept CanGet = requires(const AppManagerContainer& container) {
    container.Get<S>();
};

// A plain function pointer type that stands in for a maker. No function of this type is defined,
// since the checks need only its return type.
template <typename T>
using MakerOf = std::unique_ptr<T> (*)();

}  // namespace

// These checks run while compiling, so a broken rule shows up as a failed build rather than as a
// failed test.
TEST(AppManagerContainerSlotsTest, ASlotTakesOnlyItsOwnTypeAndAnswersAsIt) {
    static_assert(CanSet<AppManagerSlot::Popup, PopupManager>);
    // A class derived from the slot's type is accepted. The fixture depends on this, as each of
    // its recorders derives from the manager it replaces.
    static_assert(CanSet<AppManagerSlot::Popup, Recording<PopupManager>>);
    static_assert(!CanSet<AppManagerSlot::Popup, OverlayManager>);
    static_assert(!CanSet<AppManagerSlot::Overlay, PopupManager>);
    static_assert(!CanSet<AppManagerSlot::Duration, Core::Managers::KManager>,
                  "a base is not the slot's type");
    static_assert(!CanSet<AppManagerSlot::NormalMode, PopupManager>,
                  "a slot not built yet takes no built manager");
    // The placeholder type is what lets the fixture put a recorder into NormalMode although no
    // real manager exists for it.
    static_assert(CanSet<AppManagerSlot::NormalMode, Recording<NotBuiltManager>>);
    static_assert(!CanSet<AppManagerSlot::Ad, AdManager>, "the scene managers come from the scene");
    static_assert(CanSetMaker<AppManagerSlot::Popup, MakerOf<Recording<PopupManager>>>);
    static_assert(!CanSetMaker<AppManagerSlot::Popup, MakerOf<OverlayManager>>);
    // The exact type is compared, so callers get the concrete manager without a cast. A base class
    // pointer would fail here.
    static_assert(
        std::is_same_v<decltype(std::declval<const AppManagerContainer&>().Get<AppManagerSlot::Popup>()),
                       PopupManager*>);
    static_assert(
        std::is_same_v<decltype(std::declval<const AppManagerContainer&>().Get<AppManagerSlot::Ad>()),
                       AdManager*>);
    static_assert(!CanGet<AppManagerSlot::NormalMode>, "a slot not built yet has nothing to read");
}

TEST(AppManagerContainerSlotsTest, AManagerSetByATestStaysThroughCreationAndIsWalked) {
    Platform::LogCapture log;
    Platform::Engine engine;
    auto* container = SceneObject::Create("AppManagerContainer")->AddBehaviour<AppManagerContainer>();
    Strings journal;
    auto popup = std::make_unique<Recording<PopupManager>>();
    popup->journal = &journal;
    popup->name = "Popup";
    // The plain pointer is taken before the move, because the unique_ptr is empty afterwards. It
    // serves only to recognise the manager in the slot.
    PopupManager* set = popup.get();
    container->Set<AppManagerSlot::Popup>(std::move(popup));
    // Setting null is a decision of its own and differs from never setting the slot: creation
    // leaves Overlay empty instead of calling its maker.
    container->Set<AppManagerSlot::Overlay>(nullptr);

    container->Init();
    // The second Init builds again but does not replace what was set, so the same recorder notes
    // "Build Popup" twice.
    container->Init();
    EXPECT_EQ(container->Get<AppManagerSlot::Popup>(), set);
    EXPECT_EQ(journal, (Strings{"Build Popup", "Build Popup"}));
    EXPECT_EQ(container->Get<AppManagerSlot::Overlay>(), nullptr) << "set empty, it stays empty";
    EXPECT_NE(container->Get<AppManagerSlot::Duration>(), nullptr) << "the others come from the table";
    // Two Init calls, each with one line from creation and one from the build walk, give 4. Launch
    // is not called, so the begin and register walks add nothing.
    EXPECT_EQ(Core::MissingLine::Count(log, "Overlay"), 2 * 2) << "named by each creation and each build";
    EXPECT_EQ(Core::MissingLine::Count(log, "Popup"), 0);
}

// Need answers the live container's part as its own type and writes the one skip line, named by
// the slot's part, while there is none: no container, a slot left empty, or a part not built.
TEST(AppManagerContainerSlotsTest, NeedFindsThePartOrNamesItInOneSkipLine) {
    Platform::LogCapture log;
    Platform::Engine engine;
    EXPECT_EQ(Swishvale::App::Need<AppManagerSlot::Popup>("Caller", "Step"), nullptr) << "no container yet";
    auto* container = SceneObject::Create("AppManagerContainer")->AddBehaviour<AppManagerContainer>();
    container->Set<AppManagerSlot::Overlay>(nullptr);
    container->Init();

    // The call inside decltype is never evaluated, so it writes no skip line and does not disturb
    // the counts below.
    static_assert(
        std::is_same_v<decltype(Swishvale::App::Need<AppManagerSlot::Popup>("", "")), PopupManager*>);
    EXPECT_EQ(Swishvale::App::Need<AppManagerSlot::Popup>("Caller", "Step"),
              container->Get<AppManagerSlot::Popup>());
    EXPECT_NE(Swishvale::App::Need<AppManagerSlot::Popup>("Caller", "Step"), nullptr);
    EXPECT_EQ(Swishvale::App::Need<AppManagerSlot::Overlay>("Caller", "Show"), nullptr);
    // Need accepts a slot without a manager even though Get rejects it at compile time, so callers
    // can already be written against such a slot. The line names it NormalModeManager, not after
    // the placeholder type.
    EXPECT_EQ(Swishvale::App::Need<AppManagerSlot::NormalMode>("Caller", "Report"), nullptr)
        << "a part not built is an empty slot";

    // The first call found no container and wrote the line; the later ones found the manager and
    // stayed silent.
    EXPECT_EQ(Core::MissingLine::Count(log, "Caller", "PopupManager"), 1)
        << "only the look-up without a container";
    EXPECT_EQ(Core::MissingLine::Count(log, "Caller", "OverlayManager"), 1);
    EXPECT_EQ(Core::MissingLine::Count(log, "Caller", "NormalModeManager"), 1);
    EXPECT_TRUE(log.Contains("[Caller] - Report: NormalModeManager is missing, skipped"));
}

// A layer below the store reaches the purchase manager as its interface: the same manager, and
// Need's skip line while the slot is empty; the quiet form writes none.
TEST(AppManagerContainerSlotsTest, NeedAsAnswersTheSlotsManagerAsItsInterface) {
    using Swishvale::Application::Managers::IPurchases;
    Platform::LogCapture log;
    Platform::Engine engine;
    auto* container = SceneObject::Create("AppManagerContainer")->AddBehaviour<AppManagerContainer>();
    container->Init();

    IPurchases* purchases = Swishvale::App::NeedAs<AppManagerSlot::Purchase, IPurchases>("Caller", "Buy");
    ASSERT_NE(purchases, nullptr);
    // The expected pointer is cast to the interface first, because a base part of an object may
    // lie at a different address from the object itself.
    EXPECT_EQ(purchases, static_cast<IPurchases*>(container->Get<AppManagerSlot::Purchase>()));
    EXPECT_EQ(Core::MissingLine::Count(log, "Caller", "PurchaseManager"), 0);

    // Empties a slot that was already filled, after Init. The purchases pointer from above is not
    // used past this point.
    container->Set<AppManagerSlot::Purchase>(nullptr);
    // The extra parentheses keep the comma between the template arguments from being read as a
    // separator of the macro's arguments.
    EXPECT_EQ((Swishvale::App::FindAs<AppManagerSlot::Purchase, IPurchases>()), nullptr);
    EXPECT_EQ(Core::MissingLine::Count(log, "Caller", "PurchaseManager"), 0) << "a find writes no line";
    EXPECT_EQ((Swishvale::App::NeedAs<AppManagerSlot::Purchase, IPurchases>("Caller", "Buy")), nullptr);
    EXPECT_TRUE(log.Contains("[Caller] - Buy: PurchaseManager is missing, skipped"));
}
