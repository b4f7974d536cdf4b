// The match scene's ball pools: how a ball waits, is handed out, comes back when it ends,
// and how both pools take the users' ball skins one frame after the container starts.

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "app/AppManagerContainer.h"
#include "app/AppSceneName.h"
#include "app/launch/GameHarness.h"
#include "app/Config.h"
#include "app/ContainerTestSupport.h"
#include "app/RepositoryContainer.h"
#include "framework/core/KMissing.h"
#include "game/AITestSupport.h"
#include "game/MatchTestSupport.h"
#include "game/SpawnAreasMatchScene.h"
#include "game/application/GameConfig.h"
#include "game/presentation/ball/BallController.h"
#include "game/presentation/ball/BallObjectFactory.h"
#include "game/presentation/gameplay/CourtLayout.h"
#include "game/presentation/pools/BallPoolBehaviour.h"
#include "game/presentation/cards/CardController.h"
#include "game/presentation/cards/CardView.h"
#include "game/presentation/pools/CardPoolBehaviour.h"
#include "game/presentation/pools/PoolContainer.h"
#include "lobby/application/PlayerProfileManager.h"
#include "lobby/application/data/PlayerProfileDataRepository.h"
#include "matchmaking/application/managers/OpponentManager.h"
#include "platform/animation/Gradient.h"
#include "platform/animation/LineRenderer.h"
#include "platform/animation/SpriteRenderer.h"
#include "platform/core/Log.h"
#include "platform/physics/CircleCollider.h"
#include "platform/physics/PhysicsLayers.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/physics/RigidBody.h"
#include "platform/physics/SphereCollider.h"
#include "platform/scene/ObjectTemplates.h"
#include "platform/scene/Scene.h"
#include "platform/scene/SceneManager.h"
#include "platform/scene/SceneObject.h"
#include "platform/time/Engine.h"

namespace Tessaly::Swishvale::Game {
namespace {

using App::Config;
using Common::HoopSide;
using Common::UserType;
using Core::MissingLine;
using Platform::SceneObject;
using Platform::Vec2;
using Platform::Vec3;

// One fixed physics step. SetUp gives the engine this same value, so engine.Tick(STEP) hands it
// exactly one step's worth of time and a loop of ten ticks is ten steps.
constexpr float STEP = Config::DEFAULT_FIXED_DELTA_TIME;
constexpr float GROUND = -3.0f;
constexpr const char* TEMPLATE_SPRITE = BallObjectFactory::TEMPLATE_BALL_SPRITE;

// Alpha counts as a channel like the others. On a 0-to-1 channel one byte step is about 0.0039, so
// the 0.001 tolerance swallows float rounding from the gradient but still tells colours a single
// byte apart.
bool SameColour(Platform::Color a, Platform::Color b) {
    constexpr float EPS = 1e-3f;
    return std::fabs(a.r - b.r) < EPS && std::fabs(a.g - b.g) < EPS && std::fabs(a.b - b.b) < EPS &&
           std::fabs(a.a - b.a) < EPS;
}

// Three touching bands per side, mirrored around x = 0: the left side runs from -2 to -10, the
// right from 2 to 10. The scene's other two members stay empty.
Testing::SpawnAreasMatchScene Bands() {
    return {{{HoopSide::Left, {-2.0f, -4.0f}, {-4.0f, -7.0f}, {-7.0f, -10.0f}},
             {HoopSide::Right, {2.0f, 4.0f}, {4.0f, 7.0f}, {7.0f, 10.0f}}},
            {},
            {}};
}

// The ball template of the shipped court layout, the player's profile loaded from a fresh
// data folder and reachable through the manager container, and a play field to put balls on.
class PoolContainerTest : public ::testing::Test {
protected:
    // The ball template must be registered before a test calls Place, because the pools build
    // their balls from it by name.
    void SetUp() override {
        GameConfig::Init();
        // The scene is registered by address, so it has to be a fixture member that lives until
        // TearDown unregisters that same address.
        Config::RegisterMatchScene(&scene);
        engine.SetFixedDeltaTime(STEP);
        layout = CourtLayout::Load();
        // A fatal failure here leaves SetUp at once and the test body is skipped, so the layout is
        // not dereferenced below or in a test while it is empty.
        ASSERT_TRUE(layout.has_value());
        BallObjectFactory::RegisterTemplate(layout->Ball);

        App::RepositoryContainer& repositories = App::RepositoryContainer::Instance();
        repositories.Init();
        repositories.Get<App::RepositorySlot::PlayerProfile>()->Load();
        // Only the player's profile slot is filled. The opponent slot stays empty on purpose:
        // tests count the one "OpponentManager" missing line that follows from it, and a test that
        // needs an opponent sets the slot itself.
        SceneObject::Create("AppManagerContainer")
            ->AddBehaviour<App::AppManagerContainer>()
            ->Set<App::AppManagerSlot::PlayerProfile>(
                std::make_unique<Application::Managers::PlayerProfileManager>());
        playField = SceneObject::Create("PlayField");
        // Off the origin, so that mixed-up local and world coordinates show. A ball put at (-5,
        // -1) in the world would have the local position (-10, -2) here.
        playField->GetTransform().SetPosition(Vec3{5.0f, 1.0f, 0.0f});
    }
    // Undoes the process-wide registrations while the scene member still exists; left in place,
    // the config would keep a pointer into a destroyed fixture.
    void TearDown() override {
        Config::UnregisterMatchScene(&scene);
        GameConfig::Clear();
    }

    // Writes to the loaded collection in memory, without saving it. Call it after SetUp's Load and
    // before the tick that dresses the pools, since a container dresses its balls once.
    static void SetProfileBall(const std::string& ballId) {
        App::RepositoryContainer::Instance().Get<App::RepositorySlot::PlayerProfile>()->DataCollection()->PlayerProfileData.BallId =
            ballId;
    }
    // Passes empty card data, so these containers have no card pool. The active scene owns the
    // container; a test that wants it gone destroys its object and then ticks.
    PoolContainer* Place(ObjectPool::ObjectPoolData ballData = PoolContainer::DefaultBallPoolData()) {
        return PoolContainer::Place(*engine.Scenes().ActiveScene(), ballData, {});
    }

    // What the play field does at spawn: a ball of the user's pool, under the play field at
    // `at`, filled and shown.
    BallController* Spawn(PoolContainer& pools, UserType user, Vec2 at = {-4.0f, -2.0f}) {
        SceneObject* object = pools.GetBall(user);
        // A pool with no free ball that may not grow hands out null. It is passed on, so callers
        // can check for an exhausted pool.
        if (object == nullptr) return nullptr;
        // Parent first, then position: the spot is set with the play field already above the ball,
        // so no later change of parent can shift it.
        object->SetParent(playField, false);
        auto* ball = object->Get<BallController>();
        // The ball's own transform is moved, not the pooled object that carries the controller;
        // position checks and the body below go through the same transform.
        ball->BallTransform()->SetPosition(at);
        auto data = std::make_shared<BallControllerData>();
        data->UserType = user;
        data->GroundTopPosition = GROUND;
        data->HoopSide = user == UserType::Player ? HoopSide::Left : HoopSide::Right;
        ball->SetData(data);
        ball->Show();
        return ball;
    }

    // The rigid body is found on the owner of the ball transform, which need not be the pooled
    // object that holds the controller.
    static Platform::RigidBody* Body(BallController* ball) {
        return ball->BallTransform()->Owner().Get<Platform::RigidBody>();
    }
    static std::string Sprite(BallController* ball) { return ball->ImgBall()->Sprite(); }
    static std::string ReflectionSprite(BallController* ball) {
        return ball->ReflectionComponent()->ImgBallReflected()->Sprite();
    }
    // One sample from the middle of the inner line's gradient stands for its colour; the ends are
    // not looked at.
    static Platform::Color SlingshotColour(BallController* ball) {
        return ball->SlingshotComponent()->LineRendererInside()->ColorGradient().Evaluate(0.5f);
    }
    // Includes balls in play as well as waiting ones, in the pool's own order. An object without a
    // controller gives a null entry rather than being dropped.
    static std::vector<BallController*> Balls(BallPoolBehaviour& pool) {
        std::vector<BallController*> balls;
        for (SceneObject* object : pool.PooledObjects()) balls.push_back(object->Get<BallController>());
        return balls;
    }

    // A ball that waits in its pool touches nothing and is nowhere near the nets.
    static void ExpectParked(BallController* ball, const BallPoolBehaviour& pool) {
        SceneObject& object = ball->Object();
        EXPECT_EQ(object.Parent(), &pool.Object());
        EXPECT_FALSE(object.ActiveSelf());
        EXPECT_EQ(Body(ball)->Type(), Platform::BodyType::Kinematic);
        EXPECT_TRUE(BallObjectFactory::CircleColliderOf(object)->IsTrigger());
        Platform::SphereCollider* sphere = BallObjectFactory::SphereColliderOf(object);
        // A fatal assertion in a helper only leaves the helper: it spares the lines below a null
        // sphere, but the calling test goes on.
        ASSERT_NE(sphere, nullptr);
        EXPECT_TRUE(sphere->IsTrigger());
        // Parking pushes the sphere 100 units away in depth; handing the ball out brings it back
        // to -0.1, which is how the two states differ for the nets.
        EXPECT_EQ(sphere->GetTransform().LocalPosition(), (Vec3{0.0f, 0.0f, 100.0f}));
    }

    // Members are built in this order and destroyed in reverse. The log capture and the data
    // folders therefore exist before the engine starts and are still there while it shuts down.
    Platform::LogCapture log;
    Tessaly::Testing::ContainerTestFolders folders;
    Platform::Engine engine;
    Testing::SpawnAreasMatchScene scene = Bands();
    std::optional<CourtLayout> layout;
    // Owned by the scene, not by the fixture, so there is nothing to delete here.
    SceneObject* playField = nullptr;
};

TEST_F(PoolContainerTest, EachUserGetsAPoolOfParkedBallsOfTheCourtsSize) {
    PoolContainer* pools = Place();
    ASSERT_EQ(PoolContainer::Instance(), pools);
    ASSERT_EQ(pools->UserBallPools().size(), 2u);
    BallPoolBehaviour* player = pools->UserBallPools().at(UserType::Player);
    BallPoolBehaviour* enemy = pools->UserBallPools().at(UserType::Enemy);
    ASSERT_NE(player, nullptr);
    ASSERT_NE(enemy, nullptr);
    EXPECT_NE(player, enemy);
    const int ballLayer = Platform::PhysicsWorld::Current().Layers().IndexOf(layout->Ball.Layer);
    // The index is checked before it is used to ask the collision table on the next line; a
    // negative one means the layer name is unknown.
    ASSERT_GE(ballLayer, 0) << "the balls name their layer before any court is placed";
    // Balls share one layer that does not collide with itself, so two balls in play pass through
    // one another.
    EXPECT_FALSE(Platform::PhysicsWorld::Current().Layers().Collides(ballLayer, ballLayer));
    for (BallPoolBehaviour* pool : {player, enemy}) {
        ASSERT_EQ(pool->PooledObjects().size(), static_cast<std::size_t>(PoolContainer::BALL_POOL_SIZE));
        for (BallController* ball : Balls(*pool)) {
            ASSERT_NE(ball, nullptr);
            ExpectParked(ball, *pool);
            EXPECT_EQ(ball->BallTransform()->Owner().Layer(), ballLayer);
            EXPECT_FLOAT_EQ(BallObjectFactory::SphereColliderOf(ball->Object())->Radius(),
                            layout->Ball.Diameter * 0.5f);
        }
    }
    EXPECT_EQ(pools->GetCard(), nullptr) << "placed without a card template";
    // Counted after the GetCard call above, so it also shows that asking for a card adds no second
    // line.
    EXPECT_EQ(MissingLine::Count(log, "PoolContainer", "CardPool"), 1);
}

TEST_F(PoolContainerTest, AHandedOutBallWaitsAtTheOriginReadyForTheNetsButTouchesNothing) {
    PoolContainer* pools = Place();
    BallPoolBehaviour* pool = pools->UserBallPools().at(UserType::Player);
    // A ball that once flew and came back somewhere else, turned.
    BallController* used = Balls(*pool).front();
    // Position and rotation are made wrong beforehand; on a fresh ball the zero checks below could
    // pass without any reset.
    used->BallTransform()->SetPosition(Vec3{3.0f, 2.0f, 0.0f});
    used->BallTransform()->SetRotation(40.0f);

    SceneObject* object = pools->GetBall(UserType::Player);
    ASSERT_EQ(object, &used->Object());
    EXPECT_FALSE(object->ActiveSelf()) << "the play field shows it";
    EXPECT_EQ(used->BallTransform()->Position(), Vec3{});
    EXPECT_FLOAT_EQ(used->BallTransform()->Rotation(), 0.0f);
    EXPECT_EQ(Body(used)->Type(), Platform::BodyType::Kinematic);
    EXPECT_TRUE(BallObjectFactory::CircleColliderOf(*object)->IsTrigger()) << "until it is launched";
    Platform::SphereCollider* sphere = BallObjectFactory::SphereColliderOf(*object);
    // The two colliders part ways here: the sphere, which the nets use, is already solid, while
    // the circle stays a trigger until launch.
    EXPECT_FALSE(sphere->IsTrigger());
    EXPECT_EQ(sphere->GetTransform().LocalPosition(), (Vec3{0.0f, 0.0f, -0.1f}));

    // Asked again before it is shown: the same ball, still heard once when it ends.
    EXPECT_EQ(pools->GetBall(UserType::Player), object);
    // The pool listens for the ball's end. A second handout must not add a second listener, or one
    // ending would be handled twice.
    EXPECT_EQ(used->OnBallDestroyedEvent.Count(), 1u);
}

TEST_F(PoolContainerTest, ABallThatEndsInFlightGoesBackParkedAndIsHandedOutAgain) {
    PoolContainer* pools = Place();
    BallPoolBehaviour* pool = pools->UserBallPools().at(UserType::Player);
    BallController* flying = Spawn(*pools, UserType::Player);
    ASSERT_NE(flying, nullptr);
    BallController* waiting = Spawn(*pools, UserType::Player, {-6.0f, -2.0f});
    ASSERT_NE(waiting, nullptr);
    EXPECT_NE(waiting, flying) << "a ball in play is not handed out";
    engine.Tick(STEP);
    flying->PrepareBall();
    flying->ShootBall({2.0f, 8.0f});
    BallObjectFactory::CircleColliderOf(flying->Object())->SetTrigger(false);  // the play field's launch
    for (int i = 0; i < 10; ++i) engine.Tick(STEP);
    // These two checks prove the ball really is flying under the play field, so the parked state
    // after Destroy comes from the return and not from a launch that failed.
    ASSERT_EQ(Body(flying)->Type(), Platform::BodyType::Dynamic);
    ASSERT_EQ(flying->Object().Parent(), playField);

    // Ends the ball's play, not its scene object: the controller and its object stay alive and are
    // used again below.
    flying->Destroy();
    ExpectParked(flying, *pool);
    EXPECT_EQ(flying->State, BallState::Hidden);
    EXPECT_EQ(flying->OnBallDestroyedEvent.Count(), 0u) << "a parked ball is not listened to";
    EXPECT_TRUE(waiting->Object().ActiveSelf()) << "the other ball plays on";
    // Parked, it stays where the world last had it and goes nowhere.
    const Vec2 parkedAt = Body(flying)->Position();
    for (int i = 0; i < 10; ++i) engine.Tick(STEP);
    EXPECT_EQ(Body(flying)->Position(), parkedAt);

    // The freed ball is the first in the pool's order and inactive again, so it is chosen ahead of
    // balls further back. Not being shown yet, it is also the one Spawn gets next.
    EXPECT_EQ(pools->GetBall(UserType::Player), &flying->Object()) << "the freed ball is used again";
    // Shown on its next spot, it waits there: nothing of its last flight is left in the body.
    BallController* again = Spawn(*pools, UserType::Player, {-5.0f, -1.0f});
    ASSERT_EQ(again, flying);
    // Thirty steps give leftover motion time to show as drift. Velocity must be exactly zero,
    // while the position may be off by 0.0001.
    for (int i = 0; i < 30; ++i) engine.Tick(STEP);
    EXPECT_EQ(Body(again)->Velocity(), Vec2{});
    EXPECT_NEAR(again->BallTransform()->Position().x, -5.0f, 1e-4f);
    EXPECT_NEAR(again->BallTransform()->Position().y, -1.0f, 1e-4f);
}

TEST_F(PoolContainerTest, APoolOutOfBallsGrowsOrHandsOutNone) {
    for (bool expands : {true, false}) {
        SCOPED_TRACE(expands ? "growing" : "fixed");
        // A pool of one ball, so the second request already finds it empty. Growing, the pool ends
        // with 1 + 1 = 2 balls; fixed, the request gives null.
        PoolContainer* pools = Place({BallObjectFactory::TEMPLATE_NAME, 1, expands});
        ASSERT_NE(Spawn(*pools, UserType::Enemy), nullptr);
        BallController* second = Spawn(*pools, UserType::Enemy);
        EXPECT_EQ(second != nullptr, expands);
        if (second != nullptr) {
            // Both balls are in play at this point, so the list counts handed-out balls too.
            EXPECT_EQ(pools->UserBallPools().at(UserType::Enemy)->PooledObjects().size(), 2u);
            second->Destroy();
            // A ball added by growth returns to the same pool and is parked like the first ones.
            ExpectParked(second, *pools->UserBallPools().at(UserType::Enemy));
        }
        SceneObject::Destroy(&pools->Object());
        // The tick completes the removal. Without it the old container would still be the
        // instance, and the one placed in the next round would destroy itself.
        engine.Tick(STEP);
        EXPECT_EQ(PoolContainer::Instance(), nullptr);
    }
}

TEST_F(PoolContainerTest, BothPoolsAreDressedOneFrameAfterTheStart) {
    struct Case {
        const char* ballId;
        Platform::Color slingshot;
    };
    const Case cases[] = {
        {"10", *BallObjectFactory::ParseHexColor("#D1DD57")},
        {"2", Platform::Color::FromBytes(0x00, 0x90, 0xFF)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.ballId);
        // The missing lines are counted per case, so those of the case before must go first.
        log.Clear();
        SetProfileBall(c.ballId);
        PoolContainer* pools = Place();
        BallController* early = Spawn(*pools, UserType::Player);
        ASSERT_NE(early, nullptr);
        EXPECT_EQ(Sprite(early), TEMPLATE_SPRITE) << "taken before the dressing";
        // Read before the tick, because the dressing recolours this very ball and the template's
        // colour is needed for comparison later.
        const Platform::Color templateColour = SlingshotColour(early);

        engine.Tick(STEP);
        const std::string skin = std::string("Image_Ball_Small_") + c.ballId;
        for (BallController* ball : Balls(*pools->UserBallPools().at(UserType::Player))) {
            EXPECT_EQ(Sprite(ball), skin);
            EXPECT_EQ(ReflectionSprite(ball), skin);
            EXPECT_TRUE(SameColour(SlingshotColour(ball), c.slingshot));
        }
        EXPECT_TRUE(SameColour(SlingshotColour(early), c.slingshot)) << "the ball in play is dressed too";
        // Guards the colour checks: if the template already had the skin's colour, they would pass
        // with no dressing at all.
        EXPECT_FALSE(SameColour(templateColour, c.slingshot));
        // The opponent's profile is not built: its balls keep the template's skin.
        for (BallController* ball : Balls(*pools->UserBallPools().at(UserType::Enemy))) {
            EXPECT_EQ(Sprite(ball), TEMPLATE_SPRITE);
            EXPECT_TRUE(SameColour(SlingshotColour(ball), templateColour));
        }
        // One line for the whole pool, not one for each ball in it.
        EXPECT_EQ(MissingLine::Count(log, "BallPoolBehaviour", "OpponentManager"), 1);

        // Dressed once: a later frame and a grown ball change nothing.
        engine.Tick(STEP);
        EXPECT_EQ(MissingLine::Count(log, "BallPoolBehaviour", "OpponentManager"), 1);
        SceneObject::Destroy(&pools->Object());
        engine.Tick(STEP);
    }
}

TEST_F(PoolContainerTest, TheOpponentsBallsWearTheGeneratedOpponentsSkin) {
    SetProfileBall("10");
    auto* container = App::AppManagerContainer::Instance();
    // A real manager that has no opponent yet. Having the manager without its data leaves the
    // template skin but is not reported as missing, hence the count of 0 below.
    container->Set<App::AppManagerSlot::Opponent>(std::make_unique<Application::Managers::OpponentManager>());
    PoolContainer* pools = Place();
    engine.Tick(STEP);
    for (BallController* ball : Balls(*pools->UserBallPools().at(UserType::Enemy)))
        EXPECT_EQ(Sprite(ball), TEMPLATE_SPRITE) << "no opponent generated yet";
    EXPECT_EQ(MissingLine::Count(log, "BallPoolBehaviour", "OpponentManager"), 0);
    // The dressing has already run for this container, so an opponent who arrives now would not
    // reach its balls. A new container is needed to see the skin.
    SceneObject::Destroy(&pools->Object());
    engine.Tick(STEP);

    Data::OpponentInfo opponent;
    opponent.ProfileData.BallId = "2";
    container->Set<App::AppManagerSlot::Opponent>(std::make_unique<Testing::ReadyOpponent>(opponent));
    pools = Place();
    engine.Tick(STEP);
    for (BallController* ball : Balls(*pools->UserBallPools().at(UserType::Enemy)))
        EXPECT_EQ(Sprite(ball), "Image_Ball_Small_2");
    // Checked next to the opponent's "2" to show that the pools read separate profiles and do not
    // swap or share a skin.
    for (BallController* ball : Balls(*pools->UserBallPools().at(UserType::Player)))
        EXPECT_EQ(Sprite(ball), "Image_Ball_Small_10");
}

TEST_F(PoolContainerTest, ABallWithoutASlingshotColourIsStillDressedAndKeepsTheLinesColour) {
    // An id with no slingshot colour of its own. The sprite name is still built from the id, so
    // only the line falls back to what the template gave it.
    SetProfileBall("99");
    PoolContainer* pools = Place();
    const Platform::Color templateColour =
        SlingshotColour(Balls(*pools->UserBallPools().at(UserType::Player)).front());
    engine.Tick(STEP);
    for (BallController* ball : Balls(*pools->UserBallPools().at(UserType::Player))) {
        EXPECT_EQ(Sprite(ball), "Image_Ball_Small_99");
        EXPECT_TRUE(SameColour(SlingshotColour(ball), templateColour));
    }
}

TEST_F(PoolContainerTest, WithoutTheProfileManagerThePlayersBallsKeepTheTemplateSkin) {
    // Empties the slot that SetUp filled; the container object itself stays, so it is the manager
    // that is missing.
    App::AppManagerContainer::Instance()->Set<App::AppManagerSlot::PlayerProfile>(nullptr);
    PoolContainer* pools = Place();
    engine.Tick(STEP);
    for (BallController* ball : Balls(*pools->UserBallPools().at(UserType::Player)))
        EXPECT_EQ(Sprite(ball), TEMPLATE_SPRITE);
    EXPECT_EQ(MissingLine::Count(log, "BallPoolBehaviour", "PlayerProfileManager"), 1);
}

TEST_F(PoolContainerTest, ASecondContainerDestroysItselfAndTheFirstStaysTheInstance) {
    SetProfileBall("10");
    PoolContainer* first = Place();
    // Held weakly because this container is about to be destroyed; a plain pointer could not be
    // asked afterwards whether it is still alive.
    Platform::Weak<PoolContainer> second(Place());
    EXPECT_EQ(PoolContainer::Instance(), first);
    // This one tick does two things: it finishes the second container's removal and dresses the
    // first one's balls.
    engine.Tick(STEP);
    EXPECT_FALSE(second.IsAlive());
    EXPECT_EQ(PoolContainer::Instance(), first);
    EXPECT_EQ(Sprite(Balls(*first->UserBallPools().at(UserType::Player)).front()), "Image_Ball_Small_10");
    // Had the second container dressed its pools as well, it would have logged its own line and
    // the count would be 2.
    EXPECT_EQ(MissingLine::Count(log, "BallPoolBehaviour", "OpponentManager"), 1)
        << "dressed by the first alone";
    EXPECT_NE(Spawn(*first, UserType::Player), nullptr);

    SceneObject::Destroy(&first->Object());
    engine.Tick(STEP);
    // The instance must be cleared when its container goes; otherwise the next one would take
    // itself for a duplicate.
    EXPECT_EQ(PoolContainer::Instance(), nullptr);
    PoolContainer* next = Place();
    EXPECT_EQ(PoolContainer::Instance(), next) << "the next match's container takes over";
}

TEST_F(PoolContainerTest, CardsWaitUnderTheCardPoolAndComeBackWhenTheirCardViewHides) {
    // Must come before Place, which builds the cards from this template by name.
    CardView::RegisterTemplate();
    PoolContainer* pools =
        PoolContainer::Place(*engine.Scenes().ActiveScene(), PoolContainer::DefaultBallPoolData(),
                             {CardView::TEMPLATE_NAME, 2, false});
    SceneObject* cardPool = pools->Object().FindChild(PoolContainer::CARD_POOL_NAME);
    ASSERT_NE(cardPool, nullptr);
    ASSERT_EQ(cardPool->ChildCount(), 2u);
    for (const auto& card : cardPool->Children()) EXPECT_FALSE(card->ActiveSelf());

    SceneObject* first = pools->GetCard();
    ASSERT_NE(first, nullptr);
    ASSERT_NE(first->Get<CardView>(), nullptr);
    first->SetParent(playField);
    first->SetActive(true);  // the card view shows it
    SceneObject* second = pools->GetCard();
    ASSERT_NE(second, nullptr);
    EXPECT_NE(second, first);
    // Shown but left under the card pool. The null that follows means a shown card counts as in
    // use even when its parent has not changed.
    second->SetActive(true);
    EXPECT_EQ(pools->GetCard(), nullptr) << "every card in use and the pool does not grow";

    // Hiding the view (its controller's hide) sends the card back, wherever it lay.
    auto controller = std::make_unique<CardController>();
    controller->Init(std::make_shared<CardModel>(), first->Get<CardView>());
    // This is the call that hides the view; Init only ties the controller to it.
    controller->DeInit();
    EXPECT_EQ(first->Parent(), cardPool);
    EXPECT_FALSE(first->ActiveSelf());
    // The second card is still shown, so the returned one is the only card the pool can give.
    EXPECT_EQ(pools->GetCard(), first) << "handed out again";
}

// The match scene as the game builds it, over the game's init scene.
class PoolsInMatchSceneTest : public Swishvale::Testing::OfflineGameTest {};

TEST_F(PoolsInMatchSceneTest, TheMatchSceneHoldsOnePoolContainerWithParkedBallsForBothUsers) {
    engine.Scenes().LoadImmediately(App::AppSceneName::Game);
    PoolContainer* pools = PoolContainer::Instance();
    ASSERT_NE(pools, nullptr);
    // The path is the bare object name, so the container sits at the scene's root with no parent
    // above it.
    EXPECT_EQ(pools->Object().Path(), PoolContainer::OBJECT_NAME);
    EXPECT_EQ(pools->Object().GetScene(), engine.Scenes().ActiveScene());
    for (UserType user : {UserType::Player, UserType::Enemy}) {
        BallPoolBehaviour* pool = pools->UserBallPools().at(user);
        ASSERT_NE(pool, nullptr);
        ASSERT_EQ(pool->PooledObjects().size(), static_cast<std::size_t>(PoolContainer::BALL_POOL_SIZE));
        for (SceneObject* object : pool->PooledObjects()) {
            EXPECT_EQ(object->Parent(), &pool->Object());
            EXPECT_FALSE(object->ActiveSelf());
            EXPECT_NE(object->Get<BallController>(), nullptr);
        }
    }
    EXPECT_EQ(SceneObject::Find("Ball(Clone)"), nullptr) << "no ball is left at the scene's root";
    engine.Tick(STEP);
    // The tick after loading gives a duplicate container the chance to appear or take over; the
    // instance must still be the one found right after the load.
    EXPECT_EQ(PoolContainer::Instance(), pools);
    EXPECT_NE(pools->GetBall(UserType::Player), nullptr);
}

}  // namespace
}  // namespace Tessaly::Swishvale::Game
