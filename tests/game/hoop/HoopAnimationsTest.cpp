// The effects on the court's two hoops (the player's on the left, the enemy's on the right):
// the rim's swing after an outer-rim hit, the magnet's choice of balls and its pull path, the
// clean-shot bonus, the card effects' animators, the rim scale's net and, in a match, the
// magnet's outer capsule under the opponent's block and the "shoot here" hint at turn start.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "app/AppStateManager.h"
#include "app/ConfigRepositoryContainer.h"
#include "app/RepositoryContainer.h"
#include "common/CardConfigData.h"
#include "framework/core/KMissing.h"
#include "framework/core/KTriggerEnter2DEventDispatcher.h"
#include "framework/timing/KTimer.h"
#include "game/HoopTestSupport.h"
#include "game/MatchTestSupport.h"
#include "game/application/GameConfig.h"
#include "game/application/GameManagerContainer.h"
#include "game/application/cards/CardProcessors.h"
#include "game/application/managers/GameManager.h"
#include "game/application/managers/GameStateManager.h"
#include "game/application/modules/GameHoopBlockModule.h"
#include "game/presentation/hoop/animations/BlindTestAnimationController.h"
#include "game/presentation/hoop/animations/CleanShotAnimView.h"
#include "game/presentation/hoop/animations/CleanShotAnimationController.h"
#include "game/presentation/hoop/animations/HoopScaleAnimationController.h"
#include "game/presentation/hoop/animations/HoopShakeAnimationController.h"
#include "game/presentation/hoop/animations/HoopSideAnimationController.h"
#include "game/presentation/hoop/animations/MagnetAnimationController.h"
#include "game/presentation/hoop/animations/Multiplier2xAnimationController.h"
#include "lobby/application/data/SettingsDataRepository.h"
#include "lobby/application/data/StatsDataRepository.h"
#include "common/GameplayModeConfigData.h"
#include "platform/animation/AnimationPlayer.h"
#include "platform/animation/NetCloth.h"
#include "platform/animation/SpriteRenderer.h"
#include "platform/physics/CapsuleCollider.h"
#include "platform/scene/SceneObject.h"
#include "platform/widgets/WorldText.h"
#include "tutorial/application/data/TutorialDataRepository.h"

namespace Tessaly::Swishvale::Game {
namespace {

using Common::HoopSide;
using Common::UserType;
using Platform::Vec3;

// Adds shorthands for reading a hoop's parts to the court fixture. These tests have no running
// match: effects are played straight on the hoops and their controllers, and the engine or physics
// is then stepped by hand to see what they do. HoopAnimationsMatchTest below adds the match.
class HoopAnimationsTest : public Testing::HoopCourtTest {
protected:
    static float RimRotation(const HoopController* hoop) { return hoop->RimContainer()->LocalRotation(); }
    int CollisionClips() const {
        const std::vector<std::string> clips = Clips();
        return static_cast<int>(
            std::count(clips.begin(), clips.end(), HoopShakeAnimationController::HOOP_COLLISION_CLIP));
    }
    Platform::SceneObject& HoopPart(HoopSide side, const std::string& path) const {
        return Part(*court, GameplayViewTemplate::HoopPath(side) + "/" + path);
    }
};

TEST_F(HoopAnimationsTest, TheRimSwingsByTheHitsSpeedTheWayOfItsSideAndOnlyAHardHitOnThePlayersHoopIsHeard) {
    struct Case {
        float yVelocity;
        HoopSide side;
        float firstSwing;  // degrees
        bool heard;
    };
    // The first swing is the speed held within -5 and 5 degrees, with its sign turned on the left
    // hoop: 3 gives -3 on the left and 3 on the right, 12 is held at 5, and -12 on the left gives
    // 5. The sound goes by the size of the speed, so -12 is heard as well, while 5 already swings
    // fully but stays silent.
    const Case cases[] = {
        {3.0f, HoopSide::Left, -3.0f, false}, {3.0f, HoopSide::Right, 3.0f, false},
        {12.0f, HoopSide::Left, -5.0f, true}, {12.0f, HoopSide::Right, 5.0f, false},
        {-12.0f, HoopSide::Left, 5.0f, true}, {5.0f, HoopSide::Left, -5.0f, false},
    };
    constexpr float TICK = 0.01f;
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message()
                     << "vy " << c.yVelocity << " on the " << Platform::EnumName(c.side) << " hoop");
        HoopController* hoop = Hoop(c.side);
        Platform::AudioSystem::Current().ClearHistory();
        hoop->PlayShakeAnimation(c.yVelocity);
        EXPECT_TRUE(hoop->ShakeAnimationController()->IsPlaying());
        EXPECT_EQ(CollisionClips(), c.heard ? 1 : 0);
        // Out to the first swing over 0.1 s, then over to the other side over 0.1 s.
        engine.RunFor(0.1, TICK);
        EXPECT_NEAR(RimRotation(hoop), c.firstSwing, 0.05f);
        engine.RunFor(0.1, TICK);
        EXPECT_NEAR(RimRotation(hoop), -c.firstSwing, 0.05f);
        // Four settling steps of 0.05 s later the rim is at rest.
        engine.RunFor(0.25, TICK);
        // The four steps take 0.2 s of the 0.25 s run, which leaves five ticks to spare. The rim
        // has to come back to zero also because the next case plays on the same court.
        EXPECT_NEAR(RimRotation(hoop), 0.0f, 1e-3f);
        EXPECT_FALSE(hoop->ShakeAnimationController()->IsPlaying());
        EXPECT_NEAR(RimRotation(Hoop(c.side == HoopSide::Left ? HoopSide::Right : HoopSide::Left)), 0.0f,
                    1e-6f)
            << "the other hoop was not asked";
    }
}

TEST_F(HoopAnimationsTest, TheMagnetPullsOnlyItsUsersFlyingBallsThatNoMagnetHoldsYet) {
    MagnetAnimationController* playerMagnet = Hoop(HoopSide::Left)->MagnetAnimationController();
    MagnetAnimationController* enemyMagnet = Hoop(HoopSide::Right)->MagnetAnimationController();
    // Each ball that the player's magnet refuses breaks just one condition: its owner, an effect
    // already on it, or its state. The effect and the state are written in after the launch, so no
    // magnet has to run.
    BallController* player = Launch(UserType::Player, {0.0f, 8.0f});
    BallController* enemy = Launch(UserType::Enemy, {1.0f, 8.0f});
    BallController* pulled = Launch(UserType::Player, {2.0f, 8.0f});
    pulled->EffectStateList.push_back(BallEffectState::InEffectOfMagnet);
    BallController* waiting = Launch(UserType::Player, {3.0f, 8.0f});
    waiting->State = BallState::Preparing;

    EXPECT_TRUE(playerMagnet->AllowPlayMagnetAnimationOnBall(player));
    EXPECT_FALSE(playerMagnet->AllowPlayMagnetAnimationOnBall(enemy)) << "another user's ball";
    EXPECT_FALSE(playerMagnet->AllowPlayMagnetAnimationOnBall(pulled)) << "already under a magnet";
    EXPECT_FALSE(playerMagnet->AllowPlayMagnetAnimationOnBall(waiting)) << "not in the air";
    EXPECT_FALSE(playerMagnet->AllowPlayMagnetAnimationOnBall(nullptr));
    EXPECT_TRUE(enemyMagnet->AllowPlayMagnetAnimationOnBall(enemy));
    EXPECT_FALSE(enemyMagnet->AllowPlayMagnetAnimationOnBall(player));
}

TEST_F(HoopAnimationsTest, ARunningMagnetCatchesItsUsersBallInItsRangeAndLetsItDropFromThePathsEnd) {
    HoopController* hoop = Hoop(HoopSide::Left);
    MagnetAnimationController* magnet = hoop->MagnetAnimationController();
    magnet->Play();
    const Vec3 ring = hoop->ColliderContainer()->Position();
    // Under the ring and rising, inside the range: the physics step reports the overlap.
    BallController* ball = Launch(UserType::Player, {ring.x, ring.y - 1.0f}, {0.0f, 1.0f});
    // Physics is stepped until the condition holds or 1 s has passed, and the result tells which.
    // Without the catch, the wait for the release below would succeed at once and prove nothing,
    // so the test stops here.
    ASSERT_TRUE(StepUntil([&] { return ball->HasEffect(BallEffectState::InEffectOfMagnet); }, 1.0f))
        << "the magnet never took the ball";
    // A kinematic body ignores gravity and forces, so the path alone moves the ball. It has to be
    // dynamic again afterwards, or it would hang in the air above the ring.
    EXPECT_EQ(ball->BallRigidBody2D->Type(), Platform::BodyType::Kinematic);
    // The path lasts half a second; at its end the ball falls free from the above-ring target.
    ASSERT_TRUE(StepUntil([&] { return !ball->HasEffect(BallEffectState::InEffectOfMagnet); }, 1.0f));
    EXPECT_EQ(ball->BallRigidBody2D->Type(), Platform::BodyType::Dynamic);
    const Vec3 above = magnet->AboveHoopTarget()->Position();
    EXPECT_NEAR(ball->BallTransform()->Position().x, above.x, 0.2f);
    EXPECT_NEAR(ball->BallTransform()->Position().y, above.y, 0.3f);
}

TEST_F(HoopAnimationsTest, TheMagnetPathGoesRoundUnderTheRingFromBelowAndStraightInFromAbove) {
    const MagnetAnimationController* magnet = Hoop(HoopSide::Left)->MagnetAnimationController();
    const Vec3 above = magnet->AboveHoopTarget()->Position();
    const Vec3 under = magnet->UnderHoopTarget()->Position();
    const float ringY = Hoop(HoopSide::Left)->ColliderContainer()->Position().y;
    // The path depends on the side of the ring from which a ball starts. With one target on each
    // side, a start 4 below the lower target and one 3 above the upper target are sure to lie on
    // the sides meant.
    ASSERT_GT(above.y, ringY);
    ASSERT_LT(under.y, ringY);
    auto expectPath = [](const std::vector<Vec3>& seen, const std::vector<Vec3>& expected) {
        ASSERT_EQ(seen.size(), expected.size());
        for (std::size_t i = 0; i < seen.size(); ++i) {
            SCOPED_TRACE(testing::Message() << "point " << i);
            EXPECT_NEAR(seen[i].x, expected[i].x, 1e-5f);
            EXPECT_NEAR(seen[i].y, expected[i].y, 1e-5f);
            EXPECT_NEAR(seen[i].z, expected[i].z, 1e-5f);
        }
    };
    const Vec3 up{0.0f, 1.0f, 0.0f};
    const Vec3 down{0.0f, -1.0f, 0.0f};

    // Below the ring, 3 across and 4 down from the under-hoop target: one unit toward it is
    // (0.6, 0.8) on.
    const Vec3 low = under + Vec3{-3.0f, -4.0f, 0.0f};
    // The list goes in threes, one set for each leg: the leg's target, a point one unit on from
    // the leg's start, and a point one unit from the target. The first leg leads from low to the
    // under-hoop target, the second from there to the above-hoop target. The points just below and
    // just above the under-hoop target line the two legs up vertically where they meet.
    expectPath(magnet->MagnetPath(low),
               {under, low + Vec3{0.6f, 0.8f, 0.0f}, under + down, above, under + up, above + up});
    // Above the ring: straight for the above-hoop target (here 4 across, 3 up).
    const Vec3 high = above + Vec3{-4.0f, 3.0f, 0.0f};
    // One leg only. The way back to the target is (4, -3), which is 5 long, so one unit along it
    // is (0.8, -0.6). As in the path from below, the last point sits one unit above the target.
    expectPath(magnet->MagnetPath(high), {above, high + Vec3{0.8f, -0.6f, 0.0f}, above + up});
    // On the target itself there is no way toward it: the ball's own spot stands in.
    expectPath(magnet->MagnetPath(above), {above, above, above + up});
}

TEST_F(HoopAnimationsTest, TheMagnetShowsAndListensToItsRangeOnlyWhileItsCardRuns) {
    MagnetAnimationController* magnet = Hoop(HoopSide::Left)->MagnetAnimationController();
    auto* range = HoopPart(HoopSide::Left, "MagnetAnimation/AnimationContainer/MagnetRange")
                      .Get<Components::EventDispatcher::KTriggerEnter2DEventDispatcher>();
    ASSERT_NE(range, nullptr);
    EXPECT_FALSE(magnet->AnimationContainer()->ActiveSelf());
    EXPECT_FALSE(range->OnTriggerEnter2DEvent.HasHandlers());

    magnet->Play();
    // The second call must not subscribe again, or a ball entering the range would be handled
    // twice and a single Stop might leave a handler behind.
    magnet->Play();
    EXPECT_TRUE(magnet->AnimationContainer()->ActiveSelf());
    EXPECT_EQ(range->OnTriggerEnter2DEvent.Count(), 1u) << "one subscription, however often played";
    EXPECT_TRUE(magnet->OuterCapsuleCollider2D()->Enabled()) << "no block without a match";

    magnet->Stop();
    EXPECT_FALSE(magnet->AnimationContainer()->ActiveSelf());
    EXPECT_FALSE(range->OnTriggerEnter2DEvent.HasHandlers());
    EXPECT_FALSE(magnet->IsPlaying());
}

TEST_F(HoopAnimationsTest, TheCleanShotBonusReadsThePlayersCurrentBonusAndGoesWhenItsClipEnds) {
    HoopController* hoop = Hoop(HoopSide::Left);
    CleanShotAnimationController* cleanShot = hoop->CleanShotAnimationController();
    Platform::SceneObject& view = cleanShot->CleanShotAnimController()->Object();
    auto texts = [&] {
        return std::vector<std::string>{
            HoopPart(HoopSide::Left, "CleanShotAnimation/TxtExtraScore")
                .Get<Platform::WorldText>()
                ->GetText(),
            HoopPart(HoopSide::Left, "CleanShotAnimation/AmountContainer/Circle/TxtAmount")
                .Get<Platform::WorldText>()
                ->GetText()};
    };
    EXPECT_FALSE(view.ActiveSelf());

    // A CleanShot card of the player raises the bonus by one.
    Data::CleanShotCardConfigData card;
    card.IncreaseValue = 1;
    // The processor is a temporary that ends with this line, yet its effect stays: the bonus goes
    // from 1 to 2, and both labels show +2. The card config it was given has to live at least
    // until then.
    CleanShotCardProcessor(&card, UserType::Player).Use();
    hoop->PlayCleanShotAnimation();
    EXPECT_EQ(texts(), (std::vector<std::string>{"+2", "+2"}));
    EXPECT_TRUE(view.ActiveSelf());
    EXPECT_TRUE(cleanShot->IsPlaying());
    Hoop(HoopSide::Right)->PlayCleanShotAnimation();
    EXPECT_FALSE(Hoop(HoopSide::Right)->CleanShotAnimationController()->IsPlaying()) << "the player's own";

    // With no scoreboard to fly to, the circle stays where the clip shows it.
    engine.RunFor(0.75, 0.05f);
    // The clip has reached the point where the circle would fly off to the scoreboard, which this
    // court lacks. The gap is logged once and the clip goes on.
    EXPECT_EQ(Core::MissingLine::Count(log, "CleanShotAnimationController", "ScoreboardView"), 1);
    EXPECT_EQ(cleanShot->TransformAmountContainerCircle()->LocalPosition(), Vec3{});
    EXPECT_TRUE(view.ActiveSelf());
    // Takes the run to 1.25 s. The clip ends somewhere after the reading at 0.75 s, and its end
    // hides the view and stops the controller without a call to Stop.
    engine.RunFor(0.5, 0.05f);
    EXPECT_FALSE(view.ActiveSelf());
    EXPECT_FALSE(cleanShot->IsPlaying());
    // Both subscriptions are dropped at the end, so playing the bonus again starts from zero
    // handlers instead of adding a second set.
    EXPECT_EQ(cleanShot->CleanShotAnimController()->AnimationFinishedEvent.Count(), 0u);
    EXPECT_EQ(cleanShot->CleanShotAnimController()->OnAmountContainerActivatedEvent.Count(), 0u);
}

TEST_F(HoopAnimationsTest, TheCardEffectsAnimatorsBringTheirContentInAndTakeItAway) {
    struct Case {
        const char* path;  // the animator's object, under the hoop
        const char* content;
        HoopAnimationController* controller;
        const char* arrive;
        const char* disappear;
    };
    HoopController* hoop = Hoop(HoopSide::Right);
    const Case cases[] = {
        {"BlindTestAnimation", "Splash", hoop->BlindTestAnimationController(),
         BlindTestAnimationController::SPLASH_ANIMATION, BlindTestAnimationController::DISAPPEAR_ANIMATION},
        {"Multiplier2xAnimation", "Badge", hoop->Multiplier2xAnimationController(),
         Multiplier2xAnimationController::ARRIVE_ANIMATION,
         Multiplier2xAnimationController::DISAPPEAR_ANIMATION},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.path);
        Platform::SceneObject& object = HoopPart(HoopSide::Right, c.path);
        auto* animator = object.Get<Platform::AnimationPlayer>();
        Platform::SceneObject* content = object.FindChild(c.content);
        ASSERT_NE(animator, nullptr);
        ASSERT_NE(content, nullptr);
        EXPECT_FALSE(content->ActiveSelf());
        c.controller->Play();
        // The state is checked at once, the content only after half a second has run, which gives
        // the clip time to bring it in. Stop is checked the same way, so code that stops an effect
        // should not count on the content being gone when the call returns.
        EXPECT_EQ(animator->CurrentState(), c.arrive);
        engine.RunFor(0.5, 0.05f);
        EXPECT_TRUE(content->ActiveSelf());
        EXPECT_TRUE(c.controller->IsPlaying());
        c.controller->Stop();
        EXPECT_EQ(animator->CurrentState(), c.disappear);
        engine.RunFor(0.5, 0.05f);
        EXPECT_FALSE(content->ActiveSelf());
        EXPECT_FALSE(c.controller->IsPlaying());
    }
}

TEST_F(HoopAnimationsTest, TheRimScaleLaysTheNetAgainOnEveryStepAndTheCollidersFollowTheRim) {
    HoopController* hoop = Hoop(HoopSide::Left);
    HoopScaleAnimationController* scale = hoop->ScaleAnimationController();
    // Taken as a base because the net may have been laid before this test. The run of 0.2 s in
    // steps of 0.05 s makes four frames, hence at least four more resets.
    const int resets = hoop->NetCloth()->ResetCount();
    scale->SetScaleMultiplier(1.5f);
    scale->Play();
    engine.RunFor(0.2, 0.05f);
    // The rim reaches its size within 0.2 s while the colliders still have 1; they get to 1.5 in
    // the 0.2 s after that.
    EXPECT_NEAR(hoop->RimContainer()->LocalScale().x, 1.5f, 1e-4f);
    EXPECT_NEAR(hoop->ColliderContainer()->LocalScale().x, 1.0f, 1e-4f) << "the colliders wait for the rim";
    EXPECT_GE(hoop->NetCloth()->ResetCount(), resets + 4) << "once per frame";
    EXPECT_TRUE(HoopPart(HoopSide::Left, "NetContainer").ActiveSelf());
    EXPECT_TRUE(HoopPart(HoopSide::Left, "Net").ActiveSelf());
    engine.RunFor(0.2, 0.05f);
    EXPECT_NEAR(hoop->ColliderContainer()->LocalScale().x, 1.5f, 1e-4f);

    scale->Stop();
    // The way back is given 0.45 s, a frame more than the 0.4 s of the way out, since rim and
    // colliders both have to be back at 1.
    engine.RunFor(0.45, 0.05f);
    EXPECT_NEAR(hoop->RimContainer()->LocalScale().x, 1.0f, 1e-4f);
    EXPECT_NEAR(hoop->ColliderContainer()->LocalScale().x, 1.0f, 1e-4f);
}

// --- in a match: the hoops follow the match's modules ---

class HoopAnimationsMatchTest : public HoopAnimationsTest {
protected:
    // The base fixture has been constructed by now; this adds what a match needs, in order:
    // configs, app managers, three repositories and matchmaking for court 1, then the match
    // container, initialised before it is launched. The tests call ShowHoops afterwards, so that
    // the hoops are shown with a match in place.
    HoopAnimationsMatchTest() {
        App::ConfigRepositoryContainer::Instance().Init();
        App::ConfigRepositoryContainer::Instance().Launch();
        const Testing::AppManagers placed = Testing::PlaceAppManagers();
        App::RepositoryContainer& repositories = App::RepositoryContainer::Instance();
        repositories.Init();
        for (auto* repository : std::initializer_list<const Tessaly::Data::IKRepository*>{
                 repositories.Get<App::RepositorySlot::Settings>(), repositories.Get<App::RepositorySlot::Tutorial>(), repositories.Get<App::RepositorySlot::Stats>()})
            repositories.LoadRepository(*repositories.GetRepositoryInfo(repository));
        Data::GameplayModeConfigData mode;
        mode.CourtId = "1";
        placed.AppState->OnStartMatchmaking(mode);
        engine.Tick(0.0f);

        container =
            Platform::SceneObject::Create("GameManagerContainer")->AddBehaviour<GameManagerContainer>();
        container->Init();
        container->Launch();
    }
    // Runs before the base fixture's destructor, so the match is shut down and its object
    // destroyed ahead of the base's own teardown. The closing frame has a length of zero and moves
    // no time on.
    ~HoopAnimationsMatchTest() override {
        container->DeInit();
        Platform::SceneObject::Destroy(&container->Object());
        engine.Tick(0.0f);
    }

    // Both hoops shown again for the match, the player's on `playerSide`.
    void ShowHoops(HoopSide playerSide) {
        // The data can name another user for the same hoop, so the hoop is hidden first and the
        // new data set before it is shown again. The side that is not the player's goes to the
        // enemy.
        for (HoopSide side : {HoopSide::Left, HoopSide::Right}) {
            HoopController* hoop = Hoop(side);
            hoop->Hide();
            hoop->SetData(std::make_shared<HoopControllerData>(
                side, side == playerSide ? UserType::Player : UserType::Enemy));
            hoop->Show();
        }
    }
    GameHoopBlockModule* Block() const {
        return dynamic_cast<GameHoopBlockModule*>(container->Game()->At(GameModuleSlot::HoopBlock));
    }
    // Writes straight into the loaded data, so it has to come before StartTurn, the moment at
    // which the hint appears. A part that is not complete is set as InProgress.
    static void SetCareer(int matches, bool boxPartComplete) {
        App::RepositoryContainer& repositories = App::RepositoryContainer::Instance();
        repositories.Get<App::RepositorySlot::Stats>()->DataCollection()->StatsData.CareerData.TotalMatchCount = matches;
        repositories.Get<App::RepositorySlot::Tutorial>()->DataCollection()->TutorialData.BoxPartData->State =
            boxPartComplete ? Data::TutorialPartState::Complete : Data::TutorialPartState::InProgress;
    }

    GameManagerContainer* container = nullptr;
};

TEST_F(HoopAnimationsMatchTest, TheMagnetsOuterCapsuleIsOffWhileTheOpponentsBlockCoversTheHoop) {
    ShowHoops(HoopSide::Left);
    GameHoopBlockModule* block = Block();
    ASSERT_NE(block, nullptr);
    Platform::CapsuleCollider* player =
        Hoop(HoopSide::Left)->MagnetAnimationController()->OuterCapsuleCollider2D();
    Platform::CapsuleCollider* enemy =
        Hoop(HoopSide::Right)->MagnetAnimationController()->OuterCapsuleCollider2D();

    // The enemy's block covers the player's hoop.
    block->ActivateHoopBlock(UserType::Enemy);
    // A block acts on the other user's hoop, so the enemy's block switches off the capsule of the
    // player's magnet and leaves the enemy's on. The last steps check the same with the roles
    // changed.
    EXPECT_FALSE(player->Enabled());
    EXPECT_TRUE(enemy->Enabled());
    // A magnet played under the block keeps the capsule off.
    Hoop(HoopSide::Left)->MagnetAnimationController()->Play();
    EXPECT_FALSE(player->Enabled());
    // The magnet is still playing when the block ends, and its capsule comes back without another
    // call to Play.
    block->DeactivateHoopBlock(UserType::Enemy);
    EXPECT_TRUE(player->Enabled());

    block->ActivateHoopBlock(UserType::Player);
    EXPECT_FALSE(enemy->Enabled());
    EXPECT_TRUE(player->Enabled());
    block->DeactivateHoopBlock(UserType::Player);
    EXPECT_TRUE(enemy->Enabled());
}

TEST_F(HoopAnimationsMatchTest, TheShootHereHintShowsAtTurnStartForTheFirstThreeMatchesOfACareer) {
    constexpr float FRAME = 0.125f;  // exact in binary: the hint's timer ends on whole seconds
    struct Case {
        int matches;
        bool boxPartComplete;
        HoopSide playerSide;
        float shownFor;  // seconds, 0 for not at all
    };
    // The hint shows below 3 matches: 2 is the last count with it, 3 the first without. Its length
    // depends on the box part, 5 s until that is complete and 3 s after, so the case with 2
    // matches and a complete part gives 3 s. From 3 matches on the box part no longer matters.
    const Case cases[] = {
        {0, false, HoopSide::Left, 5.0f}, {2, true, HoopSide::Left, 3.0f},  {1, false, HoopSide::Right, 5.0f},
        {3, false, HoopSide::Left, 0.0f}, {7, true, HoopSide::Right, 0.0f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.matches << " matches, box part "
                                        << (c.boxPartComplete ? "complete" : "not complete")
                                        << ", player on the " << Platform::EnumName(c.playerSide));
        SetCareer(c.matches, c.boxPartComplete);
        ShowHoops(c.playerSide);
        const HoopSide enemySide = c.playerSide == HoopSide::Left ? HoopSide::Right : HoopSide::Left;
        HoopSideAnimationController* hint = Hoop(c.playerSide)->HoopSideAnimationController();
        container->State()->StartTurn();
        EXPECT_FALSE(Hoop(enemySide)->HoopSideAnimationController()->Content()->ActiveSelf());
        if (c.shownFor == 0.0f) {
            EXPECT_FALSE(hint->Content()->ActiveSelf());
            EXPECT_EQ(hint->Timer(), nullptr);
            continue;
        }
        EXPECT_TRUE(hint->Content()->ActiveSelf());
        ASSERT_NE(hint->Timer(), nullptr);
        EXPECT_EQ(hint->Timer()->Id(), c.playerSide == HoopSide::Left ? "HoopSideAnimationController_Left"
                                                                      : "HoopSideAnimationController_Right");
        EXPECT_EQ(hint->SrShootHere()->FlipX(), c.playerSide == HoopSide::Right);
        // Stops one frame before the end: for 5 s that is 4.875 s, or 39 frames of 0.125 s. The
        // next run adds two frames, so the end at frame 40 lies between the two readings.
        engine.RunFor(c.shownFor - FRAME, FRAME);
        EXPECT_TRUE(hint->Content()->ActiveSelf());
        EXPECT_TRUE(hint->IsPlaying());
        engine.RunFor(2.0 * FRAME, FRAME);
        EXPECT_FALSE(hint->Content()->ActiveSelf());
        EXPECT_FALSE(hint->IsPlaying());
        EXPECT_EQ(hint->Timer(), nullptr) << "the timer is let go";
    }
}

}  // namespace
}  // namespace Tessaly::Swishvale::Game
