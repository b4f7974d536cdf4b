/*
 * Runs streams of flying currency items against a simulated engine and checks when the items
 * leave, how they travel and where they end up. In the first fixture a test makes the pool, hands
 * the layer a data object and starts the stream, then advances the clock in small frames; arrivals
 * show up in the managers as recorded requests with a time and a currency. The pool has to exist
 * before the item helpers are used, since they read it through a pointer that starts null. The
 * second fixture registers two scenes that each build their own layer and pool, and checks which
 * instances live on after the second load.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <limits>
#include <memory>
#include <optional>
#include <vector>

#include "ViewsTestSupport.h"
#include "ui/mvc/MvcFactory.h"
#include "framework/core/KMissing.h"
#include "platform/animation/AnimationPlayer.h"
#include "platform/core/Log.h"
#include "platform/random/Random.h"
#include "platform/render/Camera.h"
#include "platform/scene/Scene.h"
#include "platform/scene/SceneManager.h"
#include "platform/scene/SceneObject.h"
#include "platform/time/Engine.h"
#include "platform/widgets/Canvas.h"
#include "ui/controls/UiTestSupport.h"
#include "ui/views/AppPoolContainer.h"
#include "ui/views/CurrencyAnimationItemPoolBehaviour.h"
#include "ui/views/CurrencyAnimationItemTemplate.h"
#include "ui/views/CurrencyAnimationItemUI.h"
#include "ui/views/CurrencyAnimationUI.h"

using namespace Tessaly;
using namespace Tessaly::UI::Views;
using Tessaly::Platform::SceneObject;
using Tessaly::Platform::Vec3;
using Tessaly::UI::Views::Testing::ViewsTestManagers;

namespace {

// Simulated seconds per frame. The 0.05 s gap between two items is about five of these frames, so
// the order of departures can be told apart.
constexpr float STEP = 0.01f;
// One frame, and a little for the sums of float frame times.
constexpr double ONE_FRAME = 0.0105;

// Each axis is compared by itself, so a failure names the one that is off. The default tolerance
// is a thousandth of a unit.
void ExpectNear(Vec3 actual, Vec3 expected, float tolerance = 1e-3f) {
    EXPECT_NEAR(actual.x, expected.x, tolerance);
    EXPECT_NEAR(actual.y, expected.y, tolerance);
    EXPECT_NEAR(actual.z, expected.z, tolerance);
}

// A screen with its camera, the fly layer, a stream's two ends at (1, 2) and (3, 4), and
// the game's managers in a container of the test's.
class CurrencyAnimationTest : public UI::Testing::UiTest {
protected:
    // The fixed seed makes the random bends the same on every run. The pool is left out here
    // because tests differ in its size and in when it may be made.
    CurrencyAnimationTest() {
        Platform::Random::SetSeed(15);
        layer = Factory().PlaceView<CurrencyAnimationUI>(Scene());
        start = SceneObject::Create("TutorialHoop");
        start->GetTransform().SetPosition({1.0f, 2.0f, 0.0f});
        end = SceneObject::Create("CoinBar");
        end->GetTransform().SetPosition({3.0f, 4.0f, 0.0f});
    }

    static const Swishvale::Mvc::MvcFactory& Factory() { return Swishvale::Mvc::MvcFactory::Instance(); }
    Platform::Scene& Scene() { return *engine.Scenes().ActiveScene(); }
    // The app pool with the item pool's size and growth set here.
    void MakePool(int size = AppPoolContainer::CURRENCY_ITEM_POOL_SIZE, bool expand = true) {
        // PlaceView takes this template in place of the container's own, which is how size and
        // growth reach Build. Both are captured by value, so the callback doesn't depend on the
        // arguments of MakePool.
        const Mvc::KViewTemplate sized{
            "AppPoolContainer", [size, expand](SceneObject& root) {
                AppPoolContainer::Build(root, {CurrencyAnimationItemTemplate::NAME, size, expand});
            }};
        // Items() and PoolObject() dereference this pointer, so a test calls MakePool before
        // either of them.
        pools = Factory().PlaceView<AppPoolContainer>(Scene(), sized);
    }
    // Gives the layer a new data object on each call and starts nothing. A stream that is already
    // running can therefore be handed new data in mid-flight, as the test of fresh reads does.
    void SetStream(AnimationCurrencyType type, int amount) {
        auto data = std::make_shared<CurrencyAnimationUIData>();
        data->StartPosition = start;
        data->EndPosition = end;
        data->CurrencyAnimationItemAmount = amount;
        data->Type = type;
        layer->SetData(data);
    }
    void Fly(AnimationCurrencyType type, int amount) {
        SetStream(type, amount);
        layer->PlayCurrencyAnimation();
    }
    // Lists the pool's items, those in flight included, so an index keeps pointing at the same
    // item while streams run. Tests rely on the first item handed out being the one at index 0.
    std::vector<CurrencyAnimationItemUI*> Items() const {
        std::vector<CurrencyAnimationItemUI*> items;
        for (SceneObject* object : pools->CurrencyAnimationItemPool()->PooledObjects())
            items.push_back(object->Get<CurrencyAnimationItemUI>());
        return items;
    }
    SceneObject& PoolObject() const { return pools->CurrencyAnimationItemPool()->Object(); }
    static Platform::AnimationPlayer& Animator(CurrencyAnimationItemUI& item) {
        return *item.Object().Get<Platform::AnimationPlayer>();
    }

    Platform::LogCapture log;
    ViewsTestManagers managers;
    CurrencyAnimationUI* layer = nullptr;
    AppPoolContainer* pools = nullptr;
    SceneObject* start = nullptr;
    SceneObject* end = nullptr;
};

}  // namespace

TEST_F(CurrencyAnimationTest, TenItemsLeaveFiftyMillisecondsApartAndEachArrivesOneSecondLater) {
    MakePool();
    std::vector<double> shown;
    // The handlers are added before the stream starts, so the first departure is recorded too.
    // Times are pushed in the order the items appear.
    for (CurrencyAnimationItemUI* item : Items())
        item->OnShowEvent.Add([&](Core::KEventSender, const Core::Behaviours::KBehaviourShowEventArgs&) {
            shown.push_back(engine.Time());
        });
    std::optional<Vec3> firstLanding;
    // Runs at each arrival request, but keeps the position from the first one only: once the
    // optional is filled, later arrivals leave it alone. Item 0 leaves first and so is the first
    // to land.
    managers.onRequest = [&] {
        if (!firstLanding) firstLanding = Items()[0]->GoImage()->GetTransform().Position();
    };

    const double called = engine.Time();
    Fly(AnimationCurrencyType::Coin, 10);
    // The tenth item leaves at 0.5 s and lands at 1.5 s, so two seconds cover the whole stream
    // with half a second to spare.
    engine.RunFor(2.0, STEP);

    ASSERT_EQ(shown.size(), 10u);
    ASSERT_EQ(managers.requests.size(), 10u);
    for (std::size_t i = 0; i < shown.size(); ++i) {
        SCOPED_TRACE(i);
        // The first item waits one gap as well: index 0 is due at 0.05 s and index 9 at 0.5 s, not
        // at 0 and 0.45 s.
        EXPECT_NEAR(shown[i] - called, 0.05 * static_cast<double>(i + 1), ONE_FRAME);
        // Pairing departures and arrivals by index works because all flights take the same second,
        // so items land in the order they left.
        EXPECT_NEAR(managers.requests[i].time - shown[i], 1.0, ONE_FRAME);
    }
    EXPECT_NEAR(shown[9] - called, 0.5, ONE_FRAME);
    // This span joins a departure and a flight, and each of them may be off by a frame, so the
    // allowance is doubled.
    EXPECT_NEAR(managers.requests[9].time - called, 1.5, 2 * ONE_FRAME);
    ASSERT_TRUE(firstLanding.has_value());
    ExpectNear(*firstLanding, {3.0f, 4.0f, 0.0f}, 1e-2f);
}

TEST_F(CurrencyAnimationTest, AnAmountOfZeroOrLessFliesNothing) {
    MakePool();
    for (int amount : {0, -3}) {
        SCOPED_TRACE(amount);
        Fly(AnimationCurrencyType::Gem, amount);
        // A single item would leave at 0.05 s and land at 1.05 s, so an item sent by mistake would
        // have made its request by the end of this run.
        engine.RunFor(1.5, STEP);
        EXPECT_TRUE(managers.requests.empty());
        for (CurrencyAnimationItemUI* item : Items()) EXPECT_FALSE(item->Visible());
    }
}

// The ends add up to (4, 6). The bounds below then mean an x offset from -3 to 3, giving 1 to 7,
// and a y offset from -3 to 0, giving 3 to 6.
TEST_F(CurrencyAnimationTest, TheBendPointIsTheSumOfTheEndsMovedByItsOffsets) {
    MakePool();
    SetStream(AnimationCurrencyType::Coin, 1);
    // Takes an item straight from the layer without starting a stream, so no flight moves it while
    // its path is examined. It arrives already parented to the layer's content and at scale 1.
    CurrencyAnimationItemUI* item = layer->GetAnimationItemUI();
    ASSERT_NE(item, nullptr);
    EXPECT_EQ(item->Object().Parent(), layer->TransformContent());
    ExpectNear(item->GetTransform().LocalScale(), {1.0f, 1.0f, 1.0f});

    // Each minimum starts at the largest float and each maximum at the lowest, so the first draw
    // replaces all four.
    float minX = std::numeric_limits<float>::max(), maxX = -minX, minY = minX, maxY = -minX;
    std::optional<Vec3> previous;
    bool differed = false;
    // Enough draws to come near both edges of each range. If x is spread evenly, the strip from 1
    // to 1.5 is a twelfth of its width, so about 25 of the 300 draws should fall there.
    for (int i = 0; i < 300; ++i) {
        item->InitPath(start->GetTransform(), end->GetTransform());
        const Vec3 bend = item->CurvePos()->GetTransform().Position();
        ASSERT_GE(bend.x, 1.0f - 1e-3f);
        ASSERT_LE(bend.x, 7.0f + 1e-3f);
        ASSERT_GE(bend.y, 3.0f - 1e-3f);
        ASSERT_LE(bend.y, 6.0f + 1e-3f) << "never above start.y + end.y";
        ASSERT_NEAR(bend.z, 0.0f, 1e-4f);
        minX = std::min(minX, bend.x);
        maxX = std::max(maxX, bend.x);
        minY = std::min(minY, bend.y);
        maxY = std::max(maxY, bend.y);
        // The comparison is exact on purpose: one pair of neighbouring draws that differ at all is
        // enough to show the bend isn't fixed.
        if (previous && (previous->x != bend.x || previous->y != bend.y)) differed = true;
        previous = bend;
    }
    EXPECT_TRUE(differed) << "each call draws its own bend";
    // The whole range is used: a bend between the ends would stay within x 2..5, y 0..3.
    EXPECT_LT(minX, 1.5f);
    EXPECT_GT(maxX, 6.5f);
    EXPECT_LT(minY, 3.5f);
    EXPECT_GT(maxY, 5.5f);

    // Holds the path of the last InitPath call: start, bend, end. The same call also puts the
    // image on the start, so an item doesn't appear where an earlier flight left it.
    const std::vector<Vec3>& path = item->PathArray();
    ASSERT_EQ(path.size(), 3u);
    ExpectNear(path[0], {1.0f, 2.0f, 0.0f});
    ExpectNear(path[1], item->CurvePos()->GetTransform().Position());
    ExpectNear(path[2], {3.0f, 4.0f, 0.0f});
    ExpectNear(item->GoImage()->GetTransform().Position(), {1.0f, 2.0f, 0.0f});
}

TEST_F(CurrencyAnimationTest, AnItemComesBackToThePoolWhenItsFlipEndsAndIsHandedOutAgain) {
    // One item and no growth, so a second request has to fail while the first item is in the air.
    MakePool(1, false);
    CurrencyAnimationItemUI* only = Items().at(0);
    EXPECT_EQ(only->Object().Parent(), &PoolObject()) << "released when the pool was made";
    EXPECT_FALSE(only->Object().ActiveSelf());

    // A stream of three finds one free item: the other two are left out, each with a line.
    Fly(AnimationCurrencyType::Coin, 3);
    // The three departures are due at 0.05, 0.10 and 0.15 s. The first takes the item and the
    // other two find the pool empty, which gives the two log lines.
    engine.RunFor(0.2, STEP);
    EXPECT_TRUE(only->Object().ActiveInHierarchy());
    EXPECT_EQ(only->Object().Parent(), layer->TransformContent());
    EXPECT_EQ(log.Count("the pool has no free item, skipped"), 2);

    // By now 1.3 s have passed. The item left at 0.05 s, landed at 1.05 s and ended its clip at
    // about 1.25 s; it goes back at the clip's end, not at the landing.
    engine.RunFor(1.1, STEP);  // the 1.2 s flip clip has ended
    EXPECT_EQ(managers.requests.size(), 1u);
    EXPECT_FALSE(only->Object().ActiveSelf());
    EXPECT_FALSE(only->Visible());
    EXPECT_EQ(only->Object().Parent(), &PoolObject());

    Fly(AnimationCurrencyType::Gem, 1);
    engine.RunFor(0.1, STEP);
    EXPECT_TRUE(only->Object().ActiveInHierarchy()) << "handed out again";
    EXPECT_TRUE(Animator(*only).IsInState(CurrencyAnimationItemUI::GEMS_MOVEMENT_ANIMATION));
    engine.RunFor(1.2, STEP);
    // The list still holds the coin's request from the first stream, so the gem's is at index 1.
    ASSERT_EQ(managers.requests.size(), 2u);
    EXPECT_EQ(managers.requests[1].currency, AnimationCurrencyType::Gem);
    EXPECT_EQ(only->Object().Parent(), &PoolObject());
}

TEST_F(CurrencyAnimationTest, CoinItemsAskForTheCoinBarAndGemItemsForTheGemBarOnceEach) {
    MakePool();
    Fly(AnimationCurrencyType::Coin, 2);
    // Both coins have left by 0.10 s and are still flying when the gems start, so the gems take
    // the next free items, from index 2 on.
    engine.RunFor(0.2, STEP);
    std::vector<CurrencyAnimationItemUI*> items = Items();
    for (int i = 0; i < 2; ++i) {
        Platform::AnimationPlayer& animator = Animator(*items[i]);
        EXPECT_TRUE(animator.IsInState(CurrencyAnimationItemUI::COINS_MOVEMENT_ANIMATION));
        EXPECT_TRUE(items[i]->GoImage()->ActiveSelf()) << "shown by the clip's start";
        EXPECT_TRUE(items[i]->GoImage()->FindChild("Coin")->ActiveSelf());
        EXPECT_FALSE(items[i]->GoImage()->FindChild("Gem")->ActiveSelf());
    }
    Fly(AnimationCurrencyType::Gem, 3);
    engine.RunFor(0.2, STEP);
    EXPECT_TRUE(Animator(*items[2]).IsInState(CurrencyAnimationItemUI::GEMS_MOVEMENT_ANIMATION));
    EXPECT_TRUE(items[2]->GoImage()->FindChild("Gem")->ActiveSelf());

    // The last gem leaves 0.15 s after its stream began, so every flight of both streams has
    // landed by the end of this run.
    engine.RunFor(2.0, STEP);
    EXPECT_EQ(managers.RequestCount(AnimationCurrencyType::Coin), 2);
    EXPECT_EQ(managers.RequestCount(AnimationCurrencyType::Gem), 3);
    EXPECT_EQ(managers.requests.size(), 5u);

    // A value that is no currency plays no clip.
    CurrencyAnimationItemUI* spare = items[5];
    // The five flights used items 0 to 4, so item 5 is still untouched. It is shown by hand here,
    // without a stream.
    spare->Show();
    engine.Tick(STEP);
    // The cast makes a value that is neither Coin nor Gem. The player has to stay in its idle
    // state instead of starting one of the two movement clips.
    spare->PlayCurrencyFlipAnimation(static_cast<AnimationCurrencyType>(7));
    engine.Tick(STEP);
    EXPECT_TRUE(Animator(*spare).IsInState(CurrencyAnimationItemTemplate::IDLE_STATE));
}

TEST_F(CurrencyAnimationTest, AStreamReadsTheLayersDataAfreshForEveryItem) {
    MakePool();
    Fly(AnimationCurrencyType::Coin, 5);
    // Departures fall at 0.05 and 0.10 s, so the next one, at 0.15 s, is the first to see the new
    // data.
    engine.RunFor(0.12, STEP);  // two items have left
    SetStream(AnimationCurrencyType::Gem, 3);
    engine.RunFor(2.0, STEP);
    // The running stream keeps its count when the data changes. Two coins have gone, the third
    // item leaves as a gem, and the new amount of 3 is then reached, so no fourth follows.
    EXPECT_EQ(managers.RequestCount(AnimationCurrencyType::Coin), 2);
    EXPECT_EQ(managers.RequestCount(AnimationCurrencyType::Gem), 1)
        << "the new amount ends the stream at three";
}

TEST_F(CurrencyAnimationTest, WithoutTheCurrencyManagerAnArrivalIsSkippedWithOneLine) {
    // Taken away before anything flies, so each arrival finds no manager to ask.
    managers.RemoveManagers();
    MakePool();
    Fly(AnimationCurrencyType::Coin, 1);
    engine.RunFor(1.3, STEP);
    SetStream(AnimationCurrencyType::Gem, 1);
    layer->PlayCurrencyAnimation();
    engine.RunFor(1.3, STEP);
    // The two currencies ask through different calls, so each landing leaves its own line, and one
    // landing leaves no more than one.
    EXPECT_EQ(Core::MissingLine::Count(log, "CurrencyManager (OnRequestCoinBarFlipAnimation)"), 1);
    EXPECT_EQ(Core::MissingLine::Count(log, "CurrencyManager (OnRequestGemBarFlipAnimation)"), 1);
}

// --- the app-wide objects across scene loads ---

namespace {

class FlyLayerScenesTest : public ::testing::Test {
protected:
    FlyLayerScenesTest() {
        for (const char* name : {"01-Init", "03-Lobby"}) {
            // The builder runs later, when the scene is loaded, so it captures the name by value;
            // a reference to the loop variable would be dangling by then.
            engine.Scenes().Register(name, [name](Platform::Scene& scene) {
                SceneObject* camera = scene.CreateObject(std::string(name) + " Camera");
                camera->SetTag("MainCamera");
                camera->AddBehaviour<Platform::Camera>();
                Swishvale::Mvc::MvcFactory::Instance().PlaceView<CurrencyAnimationUI>(scene);
                Swishvale::Mvc::MvcFactory::Instance().PlaceView<AppPoolContainer>(scene);
            });
        }
    }
    // Counts by name among the objects that outlive a scene load. A result of 1 after the second
    // load means that scene's own copy was not kept.
    int PersistentNamed(const std::string& name) {
        auto objects = engine.Scenes().PersistentObjects();
        return static_cast<int>(
            std::count_if(objects.begin(), objects.end(), [&](SceneObject* o) { return o->Name() == name; }));
    }

    // Declared before the engine, so it is destroyed after it and outlives the engine's shutdown.
    Platform::LogCapture log;
    Platform::Engine engine;
    ViewsTestManagers managers;
};

}  // namespace

TEST_F(FlyLayerScenesTest, TheFirstLayerAndPoolStayTheInstancesAndLaterCopiesDestroyThemselves) {
    engine.Scenes().LoadImmediately("01-Init");
    CurrencyAnimationUI* layer = CurrencyAnimationUI::Instance();
    AppPoolContainer* pools = AppPoolContainer::Instance();
    ASSERT_NE(layer, nullptr);
    ASSERT_NE(pools, nullptr);
    // These pointers are read before the second load. All twenty items start inactive under the
    // pool's object, none of them under the layer.
    std::vector<SceneObject*> items = pools->CurrencyAnimationItemPool()->PooledObjects();
    ASSERT_EQ(items.size(), 20u);
    for (SceneObject* item : items) {
        EXPECT_FALSE(item->ActiveSelf());
        EXPECT_EQ(item->Parent(), &pools->CurrencyAnimationItemPool()->Object());
    }

    // This scene builds a second layer and a second pool. One frame then runs before the checks,
    // which look at what is left after it.
    engine.Scenes().LoadImmediately("03-Lobby");
    engine.Tick(STEP);
    EXPECT_EQ(CurrencyAnimationUI::Instance(), layer);
    EXPECT_EQ(AppPoolContainer::Instance(), pools);
    EXPECT_EQ(PersistentNamed("CurrencyAnimationUI"), 1);
    EXPECT_EQ(PersistentNamed("AppPoolContainer"), 1);
    EXPECT_EQ(pools->CurrencyAnimationItemPool()->PooledObjects().size(), 20u)
        << "the items survived the load";

    // The lobby's initializer binds the layer to the lobby's camera.
    layer->SetCamera();
    Platform::Canvas* canvas = layer->Canvas();
    ASSERT_NE(canvas, nullptr);
    EXPECT_EQ(canvas->WorldCamera(), Platform::Camera::Main());
    // Both scenes tag their camera as the main one, so the name is what shows that the canvas
    // follows the lobby's camera and not the first scene's.
    EXPECT_EQ(canvas->WorldCamera()->Object().Name(), "03-Lobby Camera");
    EXPECT_EQ(canvas->SortingLayerName(), "ParticleFront");
    EXPECT_EQ(canvas->SortingOrder(), 1000);

    // A stream in the new scene still flies.
    SceneObject* hoop = SceneObject::Create("Hoop");
    SceneObject* bar = SceneObject::Create("GemBar");
    auto data = std::make_shared<CurrencyAnimationUIData>();
    data->StartPosition = hoop;
    data->EndPosition = bar;
    data->CurrencyAnimationItemAmount = 2;
    data->Type = AnimationCurrencyType::Gem;
    layer->SetData(data);
    layer->PlayCurrencyAnimation();
    // The second of the two gems leaves at 0.10 s and lands at 1.10 s, well within this run.
    engine.RunFor(1.5, STEP);
    EXPECT_EQ(managers.RequestCount(AnimationCurrencyType::Gem), 2);
}
