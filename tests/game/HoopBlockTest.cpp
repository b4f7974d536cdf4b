// The hoop block in a match: the meter filled by the baskets' zone points, raising only while
// Playing, the block's length on its timer's whole-second ticks, the hand over the covered
// hoop with its movement and punch, the player's button and the match's configuration.

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "CardEventSupport.h"
#include "HoopTestSupport.h"
#include "MatchTestSupport.h"
#include "app/AppManagerContainer.h"
#include "app/AppStateManager.h"
#include "app/ConfigRepositoryContainer.h"
#include "app/RepositoryContainer.h"
#include "cards/application/CardManager.h"
#include "common/CardConfigData.h"
#include "framework/core/KCollisionEnter2DEventDispatcher.h"
#include "framework/core/KMissing.h"
#include "ui/mvc/MvcFactory.h"
#include "framework/timing/KTimer.h"
#include "game/application/GameConfig.h"
#include "game/application/GameManagerContainer.h"
#include "game/application/GameState.h"
#include "game/application/data/HoopBlockConfigDataRepository.h"
#include "game/application/managers/GameManager.h"
#include "game/application/managers/GameStateManager.h"
#include "game/application/modules/CardModule.h"
#include "game/application/modules/CardModuleEventArgs.h"
#include "game/application/modules/GameHoopBlockModule.h"
#include "game/application/modules/GameScoreModule.h"
#include "game/presentation/hoop/HoopBlockController.h"
#include "game/presentation/hoop/animations/BlindTestAnimationController.h"
#include "game/presentation/hoop/animations/HoopScaleAnimationController.h"
#include "game/presentation/hoop/animations/MagnetAnimationController.h"
#include "game/presentation/hoop/animations/Multiplier2xAnimationController.h"
#include "game/presentation/hoopblock/GameHoopBlockActivationController.h"
#include "game/presentation/hoopblock/GameHoopBlockActivationView.h"
#include "lobby/application/data/SettingsDataRepository.h"
#include "common/GameplayModeConfigData.h"
#include "platform/animation/AnimationPlayer.h"
#include "platform/animation/SpriteRenderer.h"
#include "platform/physics/CapsuleCollider.h"
#include "platform/physics/Collision.h"
#include "platform/scene/SceneObject.h"
#include "platform/widgets/Button.h"
#include "platform/widgets/Image.h"
#include "platform/widgets/RectTransform.h"
#include "tutorial/application/data/TutorialDataRepository.h"
#include "ui/controls/BorderedTextUIComponent.h"
#include "ui/controls/KButton.h"
#include "ui/controls/ScreenBuilder.h"

namespace Tessaly::Swishvale::Game {
namespace {

using Common::HoopSide;
using Common::UserType;
using Platform::Vec2;

// Exact in binary, so the block timer's ticks land on whole seconds.
constexpr float FRAME = 0.125f;
// Small enough to fill with one-point baskets, yet large enough that a three-point basket on a
// meter at 9 runs past it. The constructor copies it into the tutorial record, so the expected
// counts and the configured threshold change together.
constexpr int THRESHOLD = 10;

// A match on court "1" with the court's hoops shown after the match's modules are in place.
// The test's own hoop-block record replaces the tutorial's before the modules begin.
class HoopBlockTest : public Testing::HoopCourtTest {
protected:
    // The repositories must hold their data before a match starts, because the modules pick their
    // record then. The settings and tutorial repositories are loaded here too, since the tests
    // later change the player's side and the state of the box part through them.
    HoopBlockTest() {
        App::ConfigRepositoryContainer::Instance().Init();
        App::ConfigRepositoryContainer::Instance().Launch();
        const Testing::AppManagers placed = Testing::PlaceAppManagers();
        appManagers = placed.Container;
        appState = placed.AppState;
        App::RepositoryContainer& repositories = App::RepositoryContainer::Instance();
        repositories.Init();
        repositories.LoadRepository(*repositories.GetRepositoryInfo(repositories.Get<App::RepositorySlot::Settings>()));
        repositories.LoadRepository(*repositories.GetRepositoryInfo(repositories.Get<App::RepositorySlot::Tutorial>()));
        engine.Tick(0.0f);
        SetCourt("1");

        // The numbers are chosen to be traceable: at 2 units a second the hand moves 0.25 in a
        // frame of 0.125 s, so it crosses the 1.0 between its lowest and highest heights in
        // exactly four frames.
        config.ScoreThresholdForActivation = THRESHOLD;
        config.BlockActiveDuration = 2.5f;
        config.BlockMovementSpeed = 2.0f;
        config.BlockMinY = 0.5f;
        config.BlockMaxY = 1.5f;
        Repository().DataCollection()->TutorialMatchHoopBlockConfigData = config;
    }
    // Runs before the base fixture's own teardown, so the button's controller and the match are
    // gone while the engine and the court still exist. It also covers a test that has already
    // ended its match, as EndMatch then returns early.
    ~HoopBlockTest() override { EndMatch(); }

    // Gives the live repository, not a copy: what a test writes through DataCollection() is what
    // the next match reads. A match already running is not expected to follow such a change, so
    // the tests write first and call StartMatch afterwards.
    static Data::HoopBlockConfigDataRepository& Repository() {
        return *App::ConfigRepositoryContainer::Instance().Get<App::ConfigRepositorySlot::HoopBlockConfig>();
    }
    // Names the court by way of the app state's matchmaking step, with the other fields of the
    // mode left at their defaults. To affect which record a match takes, it has to come before
    // StartMatch.
    void SetCourt(const std::string& courtId) {
        Data::GameplayModeConfigData mode;
        mode.CourtId = courtId;
        appState->OnStartMatchmaking(mode);
    }
    // Writes the state straight into the loaded tutorial data instead of playing the part. Call it
    // between EndMatch and StartMatch, as the choice of record is checked on a match begun
    // afterwards.
    void CompleteBoxPart() {
        App::RepositoryContainer::Instance().Get<App::RepositorySlot::Tutorial>()->DataCollection()->TutorialData.BoxPartData->State =
            Data::TutorialPartState::Complete;
    }

    // The match's managers and modules, begun; the hoops shown again to find them.
    void StartMatch() {
        // Order matters: the container is initialised and launched before its modules are looked
        // up, and the hoops are shown after that. ASSERT needs a void function and leaves
        // StartMatch alone on failure; the calling test carries on, so a null module shows up here
        // first.
        container =
            Platform::SceneObject::Create("GameManagerContainer")->AddBehaviour<GameManagerContainer>();
        container->Init();
        container->Launch();
        module = dynamic_cast<GameHoopBlockModule*>(container->Game()->At(GameModuleSlot::HoopBlock));
        score = dynamic_cast<GameScoreModule*>(container->Game()->At(GameModuleSlot::Score));
        ASSERT_NE(module, nullptr);
        ASSERT_NE(score, nullptr);
        // The player gets the left hoop and the enemy the right one. A block covers the opponent's
        // hoop, so the enemy's block is found on HoopSide::Left throughout these tests.
        for (HoopSide side : {HoopSide::Left, HoopSide::Right}) {
            HoopController* hoop = Hoop(side);
            hoop->Hide();
            hoop->SetData(std::make_shared<HoopControllerData>(
                side, side == HoopSide::Left ? UserType::Player : UserType::Enemy));
            hoop->Show();
        }
        // The handlers go on after launch, so the vectors hold what the test itself causes. Every
        // StartMatch subscribes afresh to the module it has just found, while the vectors live as
        // long as the fixture; a test with several matches clears them in between.
        module->OnGameHoopBlockShotPointUpdatedEvent.Add(
            [this](Core::KEventSender, const GameHoopBlockShotPointUpdatedEventArgs& e) {
                meterEvents.push_back(e.UserType);
            });
        module->OnGameHoopBlockDeactivatedEvent.Add(
            [this](Core::KEventSender, const GameHoopBlockDeactivatedEventArgs& e) {
                // The engine time is stored with the user, so that a test can subtract the moment
                // of raising and get the block's real length.
                deactivations.push_back({e.UserType, engine.Time()});
            });
    }
    // Ends the match and lets its container go, so the next StartMatch places a new one.
    void EndMatch() {
        // The button's controller goes first, while the match it was shown for still exists. The
        // null check makes the call harmless before the first match or twice in a row, which the
        // tests that loop over durations rely on.
        if (controller) controller->DeInit();
        controller.reset();
        if (container == nullptr) return;
        container->DeInit();
        Platform::SceneObject::Destroy(&container->Object());
        // Marks the match as ended for the next call. The module and score pointers are not reset
        // here, so they must not be used again until StartMatch has set them. The tick that
        // follows has length 0 and leaves the engine's clock where it was.
        container = nullptr;
        engine.Tick(0.0f);
    }
    // Takes the match from Starting to Playing, the state in which a full meter may be turned into
    // a block.
    void Play() { container->State()->StartTurn(); }

    // Raises the score module's event directly, with no ball and no throw. The meter counts
    // BasePoint; Point is what the basket is worth after multipliers, so passing different values
    // shows which of the two is used.
    void Basket(UserType user, int basePoint, int point) {
        ScoreChangedEventArgs e;
        e.UserType = user;
        e.BasePoint = basePoint;
        e.Point = point;
        score->OnScoreChangedEvent.Raise(score, e);
    }
    // Gives THRESHOLD baskets whatever the meter already holds. From 3 of 10, seven of them count
    // and the last three are lost, so the meter ends full either way. While the user's own block
    // is up the baskets add nothing.
    void FillMeter(UserType user) {
        for (int i = 0; i < THRESHOLD; ++i) Basket(user, 1, 1);
    }
    // Looked up by the hoop that is covered, not by the user who raised the block. The hoop and
    // its block must exist, as both pointers are dereferenced unchecked.
    HoopBlockController& Block(HoopSide side) const { return *Hoop(side)->HoopBlock(); }

    // The player's block button on a canvas of its own, shown.
    GameHoopBlockActivationView& ShowButton() {
        // The fixture keeps the controller and the caller gets the view. Assigning a new
        // controller destroys the previous one, so a test that shows the button twice first calls
        // DeInit on the old one, directly or through EndMatch.
        Platform::SceneObject* canvas = Platform::SceneObject::Create("GameCanvas");
        UI::Controls::ScreenBuilder::Canvas(*canvas, "AppFront", 10);
        Mvc::MvcFactory& factory = Mvc::MvcFactory::Instance();
        auto* view = factory.PlaceView<GameHoopBlockActivationView>(*canvas);
        EXPECT_NE(view, nullptr);
        controller = factory.CreateController<GameHoopBlockActivationController>(
            factory.CreateModel<GameHoopBlockActivationModel>(), view);
        controller->Show();
        return *view;
    }

    // The test's working copy. Changing a field has no effect until the whole record is written
    // back to the repository and a new match is started.
    Data::HoopBlockConfigData config;
    App::AppManagerContainer* appManagers = nullptr;
    App::AppStateManager* appState = nullptr;
    // These pointers do not own what they point to; the match's objects are released through the
    // container's scene object in EndMatch.
    GameManagerContainer* container = nullptr;
    GameHoopBlockModule* module = nullptr;
    GameScoreModule* score = nullptr;
    // Owned by the fixture, unlike the view it drives, which is placed on the canvas.
    std::unique_ptr<GameHoopBlockActivationController> controller;
    std::vector<UserType> meterEvents;
    std::vector<std::pair<UserType, double>> deactivations;
};

// --- the meter ---

TEST_F(HoopBlockTest, OnlyTheBasketsZonePointsFillTheMeterUpToExactlyTheThreshold) {
    StartMatch();
    // A clean shot with a double multiplier: the point carries the multiplier, the meter does not.
    for (int i = 0; i < THRESHOLD - 1; ++i) Basket(UserType::Player, 1, 2);
    EXPECT_EQ(module->SuccessfulShotPointCount(UserType::Player), THRESHOLD - 1);
    // The meter stands at 9, so a base of 3 would make 12 and is cut to 10. The basket that
    // crosses the threshold still counts as a change.
    Basket(UserType::Player, 3, 6);
    EXPECT_EQ(module->SuccessfulShotPointCount(UserType::Player), THRESHOLD) << "the surplus is lost";
    // Nine one-point baskets and the one that was cut make ten events: one for a basket, not one
    // for a point.
    EXPECT_EQ(meterEvents.size(), std::size_t(THRESHOLD));

    // A full meter takes nothing more and says nothing.
    Basket(UserType::Player, 2, 2);
    EXPECT_EQ(module->SuccessfulShotPointCount(UserType::Player), THRESHOLD);
    EXPECT_EQ(meterEvents.size(), std::size_t(THRESHOLD));
    EXPECT_EQ(module->SuccessfulShotPointCount(UserType::Enemy), 0) << "each user has a meter of their own";
}

// Walks one match through Starting, Playing, a raised block and the end, asking
// AllowActivateHoopBlock at each stage. The meter is filled during Starting and is still full
// after Play, so the countdown holds back the block but not the baskets.
TEST_F(HoopBlockTest, TheBlockIsRaisedOnlyWhilePlayingWithAFullMeterAndNotTwice) {
    StartMatch();
    FillMeter(UserType::Player);
    EXPECT_EQ(container->State()->State(), GameState::Starting);
    EXPECT_FALSE(module->AllowActivateHoopBlock(UserType::Player)) << "not in the countdown";
    Play();
    EXPECT_TRUE(module->AllowActivateHoopBlock(UserType::Player));
    EXPECT_FALSE(module->AllowActivateHoopBlock(UserType::Enemy)) << "the enemy's meter is empty";
    module->ActivateHoopBlock(UserType::Player);
    EXPECT_FALSE(module->AllowActivateHoopBlock(UserType::Player)) << "already up";

    // A basket while one's own block is up adds nothing.
    Basket(UserType::Player, 3, 3);
    // The count also shows that raising the block does not use up the meter at once: it stays full
    // while the block is up and is emptied when the block ends.
    EXPECT_EQ(module->SuccessfulShotPointCount(UserType::Player), THRESHOLD);

    // The enemy's meter has to be full here. Otherwise the refusal below would come from the empty
    // meter and say nothing about the match having ended.
    FillMeter(UserType::Enemy);
    container->State()->QuitGame();
    EXPECT_FALSE(module->AllowActivateHoopBlock(UserType::Enemy)) << "not once the match has ended";
}

// Both durations end at the same moment. With 2.5 s the ticks at 1 and 2 fall short and the one at
// 3 is past it; with 3.0 s the tick at 3 meets it exactly, so equality has to end the block.
TEST_F(HoopBlockTest, TheBlockLastsToTheFirstWholeSecondTickAtOrPastItsDurationThenTheMeterIsEmpty) {
    for (float duration : {2.5f, 3.0f}) {
        SCOPED_TRACE(duration);
        config.BlockActiveDuration = duration;
        Repository().DataCollection()->TutorialMatchHoopBlockConfigData = config;
        // The record is already written at this point, and the old match has to go before a new
        // one can read it. On the first pass there is no match yet and the call does nothing.
        EndMatch();
        meterEvents.clear();
        deactivations.clear();
        StartMatch();
        Play();
        FillMeter(UserType::Enemy);
        // Drops the events of the filling itself, so that whatever is left after the run could
        // come only from the block's end.
        meterEvents.clear();
        const double raised = engine.Time();
        module->ActivateHoopBlock(UserType::Enemy);
        // Runs a second beyond the expected end, so a block that ended late or twice would show in
        // the number of deactivations.
        engine.RunFor(4.0, FRAME);

        ASSERT_EQ(deactivations.size(), 1u);
        EXPECT_EQ(deactivations[0].first, UserType::Enemy) << "the user is read from the timer's id";
        EXPECT_NEAR(deactivations[0].second - raised, 3.0, 1e-6);
        EXPECT_FALSE(module->IsBlockActive(UserType::Enemy));
        EXPECT_EQ(module->SuccessfulShotPointCount(UserType::Enemy), 0);
        EXPECT_TRUE(meterEvents.empty()) << "the reset raises no meter event";
        Basket(UserType::Enemy, 2, 2);
        EXPECT_EQ(module->SuccessfulShotPointCount(UserType::Enemy), 2) << "filling again from 0";
    }
}

// --- the hand over the covered hoop ---

TEST_F(HoopBlockTest, TheEnemysBlockShowsTheRedHandOverThePlayersHoopRisingFromItsLowestHeightAndBouncing) {
    StartMatch();
    Play();
    HoopBlockController& red = Block(HoopSide::Left);
    HoopBlockController& green = Block(HoopSide::Right);
    // The hand's colour follows the hoop's owner: the player's hoop gets the opponent's red hand,
    // the enemy's hoop the player's green one. Both are set while no block is up and the content
    // is still inactive.
    EXPECT_EQ(red.Hand()->Sprite(), "Image_Hoop_BlockHand_Red");
    EXPECT_EQ(green.Hand()->Sprite(), "Image_Hoop_BlockHand_Green");
    EXPECT_FALSE(red.TransformContent()->Owner().ActiveSelf());

    FillMeter(UserType::Enemy);
    module->ActivateHoopBlock(UserType::Enemy);
    ASSERT_TRUE(red.TransformContent()->Owner().ActiveInHierarchy());
    EXPECT_FALSE(green.TransformContent()->Owner().ActiveSelf()) << "the enemy's own hoop stays open";
    // Read before any tick, so the hand must be put at its lowest height by the activation and not
    // by the first frame of movement.
    EXPECT_FLOAT_EQ(red.TransformContent()->LocalPosition().y, config.BlockMinY);

    // 2 units a second: up for 0.5 s to the top, then down.
    std::vector<float> heights;
    for (int i = 0; i < 8; ++i) {
        engine.Tick(FRAME);
        heights.push_back(red.TransformContent()->LocalPosition().y);
    }
    // From 0.5, four frames of 0.25 reach 1.5. The fifth would pass the top, so the hand is held
    // at 1.5 for that frame and turns; the sixth is the first lower one. That is why 1.5 stands
    // twice.
    const std::vector<float> expected{0.75f, 1.0f, 1.25f, 1.5f, 1.5f, 1.25f, 1.0f, 0.75f};
    ASSERT_EQ(heights.size(), expected.size());
    for (std::size_t i = 0; i < expected.size(); ++i) EXPECT_NEAR(heights[i], expected[i], 1e-4) << i;
    EXPECT_FLOAT_EQ(red.TransformContent()->LocalPosition().x, 0.0f);

    // One second has already passed in the eight frames above, so this reaches 4 s, beyond the
    // block's end at the tick at 3 s.
    engine.RunFor(3.0, FRAME);
    EXPECT_FALSE(red.TransformContent()->Owner().ActiveSelf()) << "gone with the block";
}

// Asks the controller directly, with hand-made collisions and no running match turn, so just the
// choice by contact point is examined and no punch has to play.
TEST_F(HoopBlockTest, OnlyTheOuterFaceAndTheOuterHalfOfTheTopPunch) {
    StartMatch();
    struct Case {
        const char* face;
        // Outer is toward positive x on the left hoop and toward negative x on the right one. The
        // face at 0.25 therefore becomes -0.25 on the right hoop, with the height unchanged.
        Vec2 offsetLeftHoop;  // from the capsule's centre, on the left hoop; mirrored for the right
        bool punches;
    };
    // The capsule is 0.5 wide and 1 high: its corner angle is about 63 degrees from up.
    const Case cases[] = {
        {"outer face", {0.25f, 0.1f}, true},
        {"outer half of the top", {0.1f, 0.5f}, true},
        {"inner half of the top", {-0.1f, 0.5f}, false},
        {"inner face", {-0.25f, 0.1f}, false},
    };
    for (HoopSide side : {HoopSide::Left, HoopSide::Right})
        for (const Case& c : cases) {
            SCOPED_TRACE(testing::Message() << c.face << " on the " << Platform::EnumName(side) << " hoop");
            HoopBlockController& block = Block(side);
            // The content is inactive until a block is raised; switching it on by hand brings the
            // capsule in without filling a meter.
            block.TransformContent()->Owner().SetActive(true);
            auto* capsule = block.TransformBlock()->Owner().Get<Platform::CapsuleCollider>();
            ASSERT_NE(capsule, nullptr);
            // The contact is placed relative to the capsule's present centre, so the cases hold at
            // whatever height the hand is.
            const Vec2 centre = capsule->GetBounds().centre;
            const float x = side == HoopSide::Left ? c.offsetLeftHoop.x : -c.offsetLeftHoop.x;
            Platform::Collision collision;
            collision.self = capsule;
            collision.hasPoint = true;
            collision.point = {centre.x + x, centre.y + c.offsetLeftHoop.y};
            EXPECT_EQ(block.AllowPlayBlockAnimation(collision), c.punches);
        }
    EXPECT_TRUE(log.Contains(Platform::LogLevel::Info, "HoopBlockController: GetCollisionSide: Angle: "));
    EXPECT_TRUE(log.Contains(Platform::LogLevel::Info, "-> Side: Right"));
}

// The magnet-pulled ball goes first, so a hand that wrongly swung would be seen from rest. The two
// passes take 0.22 s each, far less than the block lasts, so one activation serves both.
TEST_F(HoopBlockTest, ABallInFlightPunchesTheHandForAFifthOfASecondAndAMagnetPulledBallDoesNot) {
    StartMatch();
    Play();
    FillMeter(UserType::Enemy);
    module->ActivateHoopBlock(UserType::Enemy);
    HoopBlockController& block = Block(HoopSide::Left);
    auto* capsule = block.TransformBlock()->Owner().Get<Platform::CapsuleCollider>();
    auto* dispatcher = block.BlockCollisionEnter2DEventDispatcher();
    ASSERT_NE(dispatcher, nullptr);

    for (bool magnet : {true, false}) {
        SCOPED_TRACE(magnet ? "magnet-pulled" : "thrown");
        // A fresh ball for each pass, since the magnet effect is added to the ball's own list and
        // would otherwise carry over to the thrown one.
        BallController* ball = Launch(UserType::Player, {-4.0f, 8.0f});
        if (magnet) ball->EffectStateList.push_back(BallEffectState::InEffectOfMagnet);
        // Read again in each pass because the hand has moved up or down in the meantime.
        const Vec2 centre = capsule->GetBounds().centre;
        Components::EventDispatcher::OnCollisionEnter2DEventArgs e;
        e.Collision.self = capsule;
        e.Collision.other = ball->BallTransform()->Owner().Get<Platform::CircleCollider>();
        e.Collision.hasPoint = true;
        e.Collision.point = {centre.x + 0.25f, centre.y};  // the outer face of the left hoop's hand
        // Raised on the dispatcher by hand, so the contact's point and moment are exact and do not
        // depend on the physics step.
        dispatcher->OnCollisionEnter2DEvent.Raise(dispatcher, e);

        engine.Tick(0.02f);
        const float during = block.TransformContent()->LocalRotation();
        if (magnet) {
            EXPECT_FLOAT_EQ(during, 0.0f);
        } else {
            EXPECT_LT(during, -5.0f) << "swinging toward -20 degrees";
            // The lower limit carries a small tolerance so that rounding at the full swing of -20
            // does not fail the check.
            EXPECT_GE(during, -20.0f - 1e-3f);
        }
        engine.Tick(0.1f);
        if (!magnet) {
            EXPECT_NE(block.TransformContent()->LocalRotation(), 0.0f) << "still punching at 0.12 s";
        }
        // The three ticks add up to 0.22 s, just past the punch's 0.2 s, and the rotation must be
        // back at exactly 0, not merely close to it.
        engine.Tick(0.1f);
        EXPECT_FLOAT_EQ(block.TransformContent()->LocalRotation(), 0.0f) << "back after 0.2 s";
        Platform::SceneObject::Destroy(&ball->Object());
    }
}

TEST_F(HoopBlockTest, AThrownBallBouncesOffTheHand) {
    StartMatch();
    Play();
    FillMeter(UserType::Enemy);
    module->ActivateHoopBlock(UserType::Enemy);
    HoopBlockController& block = Block(HoopSide::Left);
    // Sets the hand halfway between its heights of 0.5 and 1.5, so the throw is aimed from a known
    // place and not from wherever the activation left it.
    block.TransformContent()->SetLocalPosition({0.0f, 1.0f, 0.0f});
    const Platform::Vec3 hand = block.TransformBlock()->Position();
    // Straight at the hand's outer face from 3 units away.
    BallController* ball = Launch(UserType::Player, {hand.x + 3.0f, hand.y + 0.2f}, {-12.0f, 1.0f});
    // The ball flies toward negative x, so a positive x velocity means it has been turned back. At
    // 12 units a second the 3 units take about a quarter of a second, well inside the limit of one
    // second.
    ASSERT_TRUE(StepUntil([&] { return ball->BallRigidBody2D->Velocity().x > 0.0f; }, 1.0f))
        << "the ball comes back off the hand";
    // Let the contact end before the court goes: the physics layer trips over a capsule
    // destroyed while it still touches a ball (reported).
    Platform::SceneObject::Destroy(&ball->Object());
    engine.Tick(STEP);
}

// --- the button ---

TEST_F(HoopBlockTest, TheButtonShowsTheMeterThenTheReadyBlockThenTheTimeLeft) {
    StartMatch();
    Play();
    GameHoopBlockActivationView& view = ShowButton();
    const auto& refs = view.References();
    const std::string total = "/" + std::to_string(THRESHOLD);
    EXPECT_EQ(refs.TxtProgress->Text(), "0" + total);
    EXPECT_TRUE(refs.TxtProgress->Object().ActiveSelf());
    EXPECT_TRUE(refs.TxtBlockTop->Object().ActiveSelf());
    EXPECT_FALSE(refs.TxtBlock->Object().ActiveSelf());
    EXPECT_FALSE(refs.TxtRemainingTime->Object().ActiveSelf());
    EXPECT_FALSE(refs.GlowContainer->ActiveSelf());
    EXPECT_FALSE(refs.BtnBlock->Button()->Interactable());

    Basket(UserType::Player, 3, 3);
    Basket(UserType::Enemy, 2, 2);  // the enemy's meter is not shown
    // The text and the fill are read after a quarter of a second has run, and 3 points of 10 must
    // then fill 0.3 of the image.
    engine.RunFor(0.25, FRAME);
    EXPECT_EQ(refs.TxtProgress->Text(), "3" + total);
    EXPECT_NEAR(refs.ImgBg->FillAmount(), 3.0f / THRESHOLD, 1e-4);

    // A press before the meter is full raises nothing.
    refs.BtnBlock->Button()->Click();
    // Waits longer than the button's 0.1 s callback delay; checked sooner, the block would be down
    // even if the press had been accepted.
    engine.RunFor(0.25, FRAME);
    EXPECT_FALSE(module->IsBlockActive(UserType::Player));

    // No tick follows before the checks, so the view has to change to its ready look within the
    // meter's own event.
    FillMeter(UserType::Player);
    EXPECT_TRUE(refs.BtnBlock->Button()->Interactable());
    EXPECT_FALSE(refs.TxtProgress->Object().ActiveSelf());
    EXPECT_TRUE(refs.TxtBlock->Object().ActiveSelf());
    EXPECT_TRUE(refs.GlowContainer->ActiveSelf());

    // Empties both records just before the press, as the clip list is compared as a whole and must
    // hold the click alone.
    Platform::AudioSystem::Current().ClearHistory();
    Platform::Haptics::ClearHistory();
    refs.BtnBlock->Button()->Click();
    engine.RunFor(0.125, FRAME);  // the button's callback comes 0.1 s after the press
    ASSERT_TRUE(module->IsBlockActive(UserType::Player));
    EXPECT_EQ(Clips(), std::vector<std::string>{GameHoopBlockActivationView::CLICK_CLIP});
    EXPECT_EQ(Haptics().back(), Platform::Haptics::Preset::SoftImpact);
    EXPECT_TRUE(refs.TxtRemainingTime->Object().ActiveSelf());
    EXPECT_FALSE(refs.TxtBlock->Object().ActiveSelf());
    EXPECT_TRUE(refs.GlowContainer->ActiveSelf());
    EXPECT_FALSE(refs.BtnBlock->Button()->Interactable());
    EXPECT_EQ(refs.TxtRemainingTime->Text(), "2s") << "written at once: 2.5 s left, whole seconds shown";

    // Ended: the meter starts again, the glow goes off.
    engine.RunFor(3.0, FRAME);
    EXPECT_EQ(refs.TxtProgress->Text(), "0" + total);
    EXPECT_TRUE(refs.TxtProgress->Object().ActiveSelf());
    EXPECT_FALSE(refs.TxtRemainingTime->Object().ActiveSelf());
    EXPECT_FALSE(refs.GlowContainer->ActiveSelf());
    // The texts and the glow change with the block's end; the fill is checked a quarter of a
    // second later, as it was on the way up.
    engine.RunFor(0.25, FRAME);
    EXPECT_NEAR(refs.ImgBg->FillAmount(), 0.0f, 1e-4);
}

// 3725 s is 3600 + 120 + 5 and gives all three parts. 3605 s has no whole minute, so the minutes
// are left out and not written as 0m. With 0 s nothing would remain, so the seconds are written
// after all.
TEST_F(HoopBlockTest, TheTimeLeftReadsZeroSecondsOrHoursMinutesAndSeconds) {
    struct Case {
        float duration;
        const char* text;
    };
    for (const Case& c : {Case{3725.0f, "1h 2m 5s"}, Case{3605.0f, "1h 5s"}, Case{0.0f, "0s"}}) {
        SCOPED_TRACE(c.duration);
        config.BlockActiveDuration = c.duration;
        Repository().DataCollection()->TutorialMatchHoopBlockConfigData = config;
        EndMatch();
        StartMatch();
        Play();
        GameHoopBlockActivationView& view = ShowButton();
        FillMeter(UserType::Player);
        // The text is read right after the activation with no tick between, which is why durations
        // of an hour, or of 0, can be checked without running the clock.
        module->ActivateHoopBlock(UserType::Player);
        EXPECT_EQ(view.References().TxtRemainingTime->Text(), c.text);
    }
}

TEST_F(HoopBlockTest, TheButtonMovesToTheRightEdgeForAPlayerOnTheRight) {
    StartMatch();
    for (Data::BlockSide side : {Data::BlockSide::Left, Data::BlockSide::Right}) {
        SCOPED_TRACE(Platform::EnumName(side));
        // The setting is changed before the button is shown, because the side is checked on a
        // newly placed view.
        App::RepositoryContainer::Instance().Get<App::RepositorySlot::Settings>()->SetPlayerHoopSide(
            side == Data::BlockSide::Right ? HoopSide::Right : HoopSide::Left);
        if (controller) controller->DeInit();
        GameHoopBlockActivationView& view = ShowButton();
        const Platform::RectTransform& rect =
            Platform::RectTransform::Of(view.References().BtnBlock->Object());
        if (side == Data::BlockSide::Left) {
            EXPECT_LT(rect.AnchorMax().x, 0.5f);
        } else {
            // Mirroring swaps the anchors: the left button's span from 0.02 to 0.14 becomes 0.86
            // to 0.98, so the new minimum comes from the old maximum. Taking each from its own
            // counterpart would turn the rectangle inside out.
            EXPECT_NEAR(rect.AnchorMin().x, 1.0f - 0.14f, 1e-5);
            EXPECT_NEAR(rect.AnchorMax().x, 1.0f - 0.02f, 1e-5);
            EXPECT_NEAR(rect.AnchorMin().y, 0.04f, 1e-5) << "the height is kept";
            // With a size delta of 0 the button is exactly as large as the span of its anchors, so
            // leftovers from the move would change its size.
            EXPECT_EQ(rect.SizeDelta().x, 0.0f);
            EXPECT_EQ(rect.SizeDelta().y, 0.0f);
        }
    }
}

// --- the match's configuration ---

TEST_F(HoopBlockTest, TheTutorialRecordUntilTheBoxPartThenTheCourtsOrTheTutorialsForACourtWithout) {
    // The court's record differs from the tutorial's in its threshold, 17 against 10, which is
    // enough to tell which of the two a match has taken.
    Data::HoopBlockConfigData court = config;
    court.ScoreThresholdForActivation = 17;
    Repository().DataCollection()->CourtHoopBlockConfigDataList = {{"1", court}};

    // Court "1" already has an entry at this point, so a threshold of 10 shows that the unfinished
    // box part takes precedence over it.
    StartMatch();
    EXPECT_EQ(module->HoopBlockConfigData().ScoreThresholdForActivation, THRESHOLD) << "tutorial first";
    EXPECT_EQ(Block(HoopSide::Left).Data()->ConfigData.ScoreThresholdForActivation, THRESHOLD)
        << "the hoops take the module's record";
    EndMatch();

    CompleteBoxPart();
    StartMatch();
    EXPECT_EQ(module->HoopBlockConfigData().ScoreThresholdForActivation, 17);
    EndMatch();

    // The box part stays complete, so what brings back the tutorial's threshold here is the
    // absence of an entry for this court.
    SetCourt("9");
    StartMatch();
    EXPECT_EQ(module->HoopBlockConfigData().ScoreThresholdForActivation, THRESHOLD);
    EXPECT_TRUE(log.Contains(Platform::LogLevel::Warning, "court \"9\" has no hoop-block entry"));
}

TEST_F(HoopBlockTest, TheShippedConfigurationHasARecordForEveryCourtThatPlaysWell) {
    const Data::HoopBlockConfigDataRepositoryCollection& shipped = *Repository().DataCollection();
    std::vector<Data::HoopBlockConfigData> records{shipped.TutorialMatchHoopBlockConfigData};
    for (const char* courtId : GameplayViewTemplate::COURT_IDS) {
        const Data::CourtHoopBlockConfigData* entry = Repository().GetCourtHoopBlockConfigData(courtId);
        // ASSERT and not EXPECT, because the entry is dereferenced right after it.
        ASSERT_NE(entry, nullptr) << courtId;
        records.push_back(entry->HoopBlockConfigData);
    }
    // An unknown id gives null and no substitute record; falling back to the tutorial's is left to
    // the match.
    EXPECT_EQ(Repository().GetCourtHoopBlockConfigData("0"), nullptr);
    for (const Data::HoopBlockConfigData& r : records) {
        EXPECT_GT(r.ScoreThresholdForActivation, 0);
        EXPECT_GE(r.BlockActiveDuration, 1.0f);
        // Equal start times are allowed and stand for a fixed moment, whereas the two heights must
        // differ, or the hand would have no way to travel.
        EXPECT_LE(r.AIBlockActivationStartTimeMin, r.AIBlockActivationStartTimeMax);
        EXPECT_GT(r.BlockMovementSpeed, 0.0f);
        EXPECT_LT(r.BlockMinY, r.BlockMaxY);
    }
}

}  // namespace
}  // namespace Tessaly::Swishvale::Game

namespace Tessaly::Swishvale::Game {
namespace {

// --- the rim cards on a hoop (the hoop follows the card module's events) ---

TEST_F(HoopBlockTest, ThePlayersRimFollowsTheRimCardThatActedOnItLastAndItsCollidersWithIt) {
    StartMatch();
    auto* cards = dynamic_cast<CardModule*>(container->Game()->At(GameModuleSlot::Card));
    auto* catalogue = App::AppManagerContainer::Find<App::AppManagerSlot::Card>();
    ASSERT_NE(cards, nullptr);
    ASSERT_NE(catalogue, nullptr);
    const auto* xlarge =
        dynamic_cast<const Data::XLargeCardConfigData*>(catalogue->GetCardConfigData(Common::CardId::XLarge));
    const auto* drdiet =
        dynamic_cast<const Data::DrDietCardConfigData*>(catalogue->GetCardConfigData(Common::CardId::DrDiet));
    ASSERT_NE(xlarge, nullptr);
    ASSERT_NE(drdiet, nullptr);
    // With equal scales the checks below could not tell which card acted last.
    ASSERT_NE(xlarge->RimScale, drdiet->RimScale);

    HoopController* hoop = Hoop(HoopSide::Left);
    // Measured before any card acts, at scale 1, so the later widths can be expected as this one
    // times the card's scale.
    const float ringWidth =
        hoop->RightColliderTransform()->Position().x - hoop->LeftColliderTransform()->Position().x;
    // Half a second lets the scale animation settle before the sizes are compared.
    auto Use = [&](const Data::CardConfigData* card, UserType user) {
        Testing::RaiseCardUsed(*cards, *card, user);
        engine.RunFor(0.5, FRAME);
    };
    auto End = [&](const Data::CardConfigData* card, UserType user) {
        Testing::RaiseCardUseCompleted(*cards, *card, user);
        engine.RunFor(0.5, FRAME);
    };
    auto Expect = [&](float scale, const char* step) {
        SCOPED_TRACE(step);
        EXPECT_NEAR(hoop->RimContainer()->LocalScale().x, scale, 1e-4);
        EXPECT_NEAR(hoop->ColliderContainer()->LocalScale().x, scale, 1e-4);
        // The rim circles close in or spread out with it: what scores changes with the rim.
        EXPECT_NEAR(
            hoop->RightColliderTransform()->Position().x - hoop->LeftColliderTransform()->Position().x,
            ringWidth * scale, 1e-3);
        EXPECT_NEAR(Hoop(HoopSide::Right)->RimContainer()->LocalScale().x, 1.0f, 1e-4) << "the other hoop";
    };

    // The flags are static and the test keeps them in step with the cards by hand, setting each
    // one before it raises the matching event.
    GameConfig::USERS_XLARGE_ACTIVE_DICTIONARY[UserType::Player] = true;
    Use(xlarge, UserType::Player);
    Expect(xlarge->RimScale, "XLarge by the player");
    // Using DrDiet clears the player's XLarge flag.
    GameConfig::USERS_XLARGE_ACTIVE_DICTIONARY[UserType::Player] = false;
    GameConfig::USERS_DRDIET_ACTIVE_DICTIONARY[UserType::Enemy] = true;
    // Used by the enemy, DrDiet acts on the player's hoop, the same one that XLarge enlarged for
    // its own user; that is how two cards compete for one rim.
    Use(drdiet, UserType::Enemy);
    Expect(drdiet->RimScale, "DrDiet by the enemy");
    // The end of the earlier card arrives late, when DrDiet already holds the rim. Returning to
    // scale 1 here would undo a card that is still acting.
    End(xlarge, UserType::Player);
    Expect(drdiet->RimScale, "XLarge ends while DrDiet acts");
    GameConfig::USERS_DRDIET_ACTIVE_DICTIONARY[UserType::Enemy] = false;
    End(drdiet, UserType::Enemy);
    Expect(1.0f, "DrDiet ends");
    EXPECT_FALSE(hoop->ScaleAnimationController()->IsPlaying());

    // The other cards of the hoop's table, on the own or the opponent's hoop.
    for (Common::CardId id :
         {Common::CardId::Multiplier2x, Common::CardId::Magnet, Common::CardId::BlindTest})
        Use(catalogue->GetCardConfigData(id), UserType::Player);
    // No completion is raised for these three, so the first still has to be playing after the half
    // seconds run for the other two.
    EXPECT_TRUE(hoop->Multiplier2xAnimationController()->IsPlaying());
    EXPECT_TRUE(hoop->MagnetAnimationController()->IsPlaying());
    EXPECT_FALSE(hoop->BlindTestAnimationController()->IsPlaying())
        << "the player's BlindTest splashes the enemy";
    EXPECT_TRUE(Hoop(HoopSide::Right)->BlindTestAnimationController()->IsPlaying());
    EXPECT_FALSE(Hoop(HoopSide::Right)->MagnetAnimationController()->IsPlaying());
}

}  // namespace
}  // namespace Tessaly::Swishvale::Game
