// Balls let fall on the backboard and the two rim circles of both hoops of the court, with
// both users' balls: every touch takes the clean-shot chance, only the player's hoop is felt
// and heard, and the outer rim shakes both hoops.

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "HoopTestSupport.h"
#include "framework/core/KCollisionEnter2DEventDispatcher.h"
#include "framework/core/KMissing.h"
#include "game/application/GameManagerContainer.h"
#include "game/application/managers/GameManager.h"
#include "game/application/modules/GameScoreModule.h"
#include "game/presentation/gameplay/GroundController.h"
#include "game/presentation/hoop/HoopBlockController.h"
#include "game/presentation/hoop/animations/BlindTestAnimationController.h"
#include "game/presentation/hoop/animations/CleanShotAnimationController.h"
#include "game/presentation/hoop/animations/ComboPointAnimationController.h"
#include "game/presentation/hoop/animations/HoopComboRimAnimationController.h"
#include "game/presentation/hoop/animations/HoopScaleAnimationController.h"
#include "game/presentation/hoop/animations/HoopShakeAnimationController.h"
#include "game/presentation/hoop/animations/HoopSideAnimationController.h"
#include "game/presentation/hoop/animations/MagnetAnimationController.h"
#include "game/presentation/hoop/animations/Multiplier2xAnimationController.h"
#include "platform/animation/NetCloth.h"
#include "platform/scene/SceneObject.h"

using namespace Tessaly;
using Platform::Vec2;
using Preset = Platform::Haptics::Preset;
using Swishvale::Common::HoopSide;
using Swishvale::Common::UserType;
using Swishvale::Game::BallController;
using Swishvale::Game::GameManagerContainer;
using Swishvale::Game::GameModuleSlot;
using Swishvale::Game::GameScoreModule;
using Swishvale::Game::HoopController;

namespace {

class HoopControllerTest : public Swishvale::Game::Testing::HoopCourtTest {
protected:
    bool Shaking(HoopSide side) const { return Hoop(side)->ShakeAnimationController()->IsPlaying(); }
};

enum class HoopPart { Backboard, InsideRim, OutsideRim };

// Where a ball let go at rest first meets each part of the left hoop (board at x = -9.25, ring
// ends at -9 and -7.3, ring height 2.5, ball radius 0.425); the right hoop is its mirror.
Vec2 DropSpot(HoopPart part, HoopSide side) {
    const Vec2 left = part == HoopPart::Backboard   ? Vec2{-9.25f, 6.0f}
                      : part == HoopPart::InsideRim ? Vec2{-8.6f, 4.0f}
                                                    : Vec2{-7.0f, 4.0f};
    return side == HoopSide::Left ? left : Vec2{-left.x, left.y};
}

TEST_F(HoopControllerTest, EveryTouchTakesTheCleanChanceAndOnlyThePlayersHoopGivesFeedback) {
    struct Case {
        const char* name;
        HoopPart part;
        std::vector<Preset> playerHoopHaptics;  // the service leads every preset with a medium impact
        bool bankShotClip;
        bool shakes;
    };
    const Case cases[] = {
        {"backboard", HoopPart::Backboard, {Preset::MediumImpact, Preset::MediumImpact}, true, false},
        {"inner rim", HoopPart::InsideRim, {Preset::MediumImpact, Preset::HeavyImpact}, false, false},
        {"outer rim", HoopPart::OutsideRim, {Preset::MediumImpact, Preset::HeavyImpact}, false, true},
    };
    // The player's hoop is the left one, the enemy's the right one.
    for (const Case& c : cases)
        for (HoopSide side : {HoopSide::Left, HoopSide::Right})
            for (UserType user : {UserType::Player, UserType::Enemy}) {
                SCOPED_TRACE(testing::Message()
                             << c.name << " of the " << (side == HoopSide::Left ? "left" : "right")
                             << " hoop, ball of " << Platform::EnumName(user));
                // The last case's swings have settled.
                ASSERT_TRUE(StepUntil([&] { return !Shaking(HoopSide::Left) && !Shaking(HoopSide::Right); }));
                Platform::Haptics::ClearHistory();
                Platform::AudioSystem::Current().ClearHistory();

                BallController* ball = Launch(user, DropSpot(c.part, side));
                ASSERT_TRUE(StepUntil([&] { return ball->Data()->DidBallTouchedTheHoop; }));

                const bool playersHoop = side == HoopSide::Left;
                EXPECT_EQ(Haptics(), playersHoop ? c.playerHoopHaptics : std::vector<Preset>{});
                // A ball falling from rest meets the rim too softly to be heard.
                EXPECT_EQ(Clips(), playersHoop && c.bankShotClip
                                       ? std::vector<std::string>{HoopController::BANK_SHOT_CLIP}
                                       : std::vector<std::string>{});
                EXPECT_EQ(Shaking(HoopSide::Left), c.shakes);
                EXPECT_EQ(Shaking(HoopSide::Right), c.shakes);
                Platform::SceneObject::Destroy(&ball->Object());
                engine.Tick(STEP);
            }
}

TEST_F(HoopControllerTest, TheFloorAndTheAirLeaveTheCleanChanceAlone) {
    // Falling past both hoops onto the floor: no hoop part is touched.
    Part(*court, "Ground").Get<Swishvale::Game::GroundController>()->Show();
    BallController* ball = Launch(UserType::Player, {-5.0f, 4.0f});
    ASSERT_TRUE(StepUntil([&] { return ball->Data()->GroundTouchCount > 0; }));
    EXPECT_FALSE(ball->Data()->DidBallTouchedTheHoop);
    EXPECT_TRUE(Haptics().empty());
}

TEST_F(HoopControllerTest, TheHoopsEffectsAndNeighboursNotBuilt) {
    HoopController* player = Hoop(HoopSide::Left);
    HoopController* enemy = Hoop(HoopSide::Right);
    EXPECT_TRUE(player->AllowPlayHaptic());
    EXPECT_FALSE(enemy->AllowPlayHaptic());

    // The clean-shot effect is the player's own.
    player->PlayCleanShotAnimation();
    enemy->PlayCleanShotAnimation();
    EXPECT_TRUE(player->CleanShotAnimationController()->IsPlaying());
    EXPECT_FALSE(enemy->CleanShotAnimationController()->IsPlaying());

    ASSERT_NE(player->ComboRimAnim(), nullptr);
    EXPECT_FALSE(player->ComboRimAnim()->ActiveSelf());
    player->SetComboRimVisibility(true);
    EXPECT_TRUE(player->ComboRimAnim()->ActiveSelf());
    player->SetComboRimVisibility(false);
    EXPECT_FALSE(player->ComboRimAnim()->ActiveSelf());

    // Without a match container each hoop skips what it would subscribe, once per show.
    for (const char* what : {"GameScoreModule", "CardModule", "GameStateManager"})
        EXPECT_EQ(Core::MissingLine::Count(log, "HoopController", what), 2) << what;
    // The block module is missed twice per hoop: no record for its block, nothing to follow.
    EXPECT_EQ(Core::MissingLine::Count(log, "HoopController", "GameHoopBlockModule"), 4);
    EXPECT_FALSE(player->HoopBlock()->TransformContent()->Owner().ActiveSelf())
        << "no hand without its module";
}

TEST_F(HoopControllerTest, ThePlayersStreakShowsOnThePlayersHoopFromTheFifthBasket) {
    auto* container =
        Platform::SceneObject::Create("GameManagerContainer")->AddBehaviour<GameManagerContainer>();
    container->Init();
    auto* score = dynamic_cast<GameScoreModule*>(container->Game()->At(GameModuleSlot::Score));
    ASSERT_NE(score, nullptr);
    // Shown again, the hoops now find the match's modules.
    for (HoopSide side : {HoopSide::Left, HoopSide::Right}) {
        HoopController* hoop = Hoop(side);
        hoop->Hide();
        hoop->SetData(std::make_shared<Swishvale::Game::HoopControllerData>(
            side, side == HoopSide::Left ? UserType::Player : UserType::Enemy));
        hoop->Show();
    }
    auto Combo = [&](UserType user, int count) {
        Swishvale::Game::ComboCountUpdatedEventArgs e;
        e.UserType = user;
        e.ComboCount = count;
        score->OnComboCountUpdatedEvent.Raise(score, e);
    };
    // Each play of the combo rim sounds the combo clip once.
    auto Plays = [&] {
        const std::vector<std::string> clips = Clips();
        return static_cast<int>(std::count(
            clips.begin(), clips.end(), Swishvale::Game::HoopComboRimAnimationController::COMBO_BASKET_CLIP));
    };
    auto Shown = [&](HoopSide side) {
        return Hoop(side)->ComboRimAnim()->ActiveSelf() &&
               Hoop(side)->ComboPointAnimationController()->AnimationContainer()->ActiveSelf();
    };
    struct Step {
        UserType user;
        int count;
        int playerHoopPlays;  // after the step
    };
    const Step steps[] = {{UserType::Player, 4, 0},
                          {UserType::Player, 5, 1},
                          {UserType::Player, 6, 2},
                          {UserType::Enemy, 9, 2},
                          {UserType::Player, 0, 2}};
    for (const Step& step : steps) {
        SCOPED_TRACE(testing::Message() << Platform::EnumName(step.user) << " combo " << step.count);
        Combo(step.user, step.count);
        EXPECT_EQ(Plays(), step.playerHoopPlays);
        EXPECT_EQ(Shown(HoopSide::Left), step.playerHoopPlays > 0);
        EXPECT_FALSE(Shown(HoopSide::Right));
    }
    // Both effects go when their clips end.
    engine.RunFor(1.5, STEP);
    EXPECT_FALSE(Hoop(HoopSide::Left)->ComboRimAnim()->ActiveSelf());
    EXPECT_FALSE(Hoop(HoopSide::Left)->ComboPointAnimationController()->AnimationContainer()->ActiveSelf());
    EXPECT_FALSE(Hoop(HoopSide::Left)->ComboRimAnimationController()->IsPlaying());
    EXPECT_FALSE(Hoop(HoopSide::Left)->ComboPointAnimationController()->IsPlaying());

    // A hidden hoop hears no more of the match.
    Hoop(HoopSide::Left)->Hide();
    Combo(UserType::Player, 7);
    EXPECT_EQ(Plays(), 2);
    container->DeInit();
}

TEST_F(HoopControllerTest, TheCourtWiresEachHoop) {
    for (HoopSide side : {HoopSide::Left, HoopSide::Right}) {
        SCOPED_TRACE(Platform::EnumName(side));
        const std::string path = Swishvale::Game::GameplayViewTemplate::HoopPath(side);
        HoopController* hoop = Hoop(side);
        EXPECT_EQ(hoop->LeftColliderTransform(),
                  &Part(*court, path + "/ColliderContainer/LeftCollider").GetTransform());
        EXPECT_EQ(hoop->RightColliderTransform(),
                  &Part(*court, path + "/ColliderContainer/RightCollider").GetTransform());
        EXPECT_EQ(hoop->CleanShotPoint(), &Part(*court, path + "/CleanShotPoint").GetTransform());
        EXPECT_EQ(hoop->BankShotPoint(), &Part(*court, path + "/BankShotPoint").GetTransform());
        EXPECT_EQ(hoop->RimContainer(), &Part(*court, path + "/RimContainer").GetTransform());
        EXPECT_EQ(hoop->ColliderContainer(), &Part(*court, path + "/ColliderContainer").GetTransform());
        ASSERT_NE(hoop->NetCloth(), nullptr);
        EXPECT_EQ(&hoop->NetCloth()->Object(), &Part(*court, path + "/Net"));
        EXPECT_EQ(hoop->NetCloth()->SphereColliders().size(), std::size_t{HoopController::NET_SLOT_COUNT});
        // The inner rim is the circle at the backboard.
        const std::string inner =
            side == HoopSide::Left ? "/ColliderContainer/LeftCollider" : "/ColliderContainer/RightCollider";
        const std::string outer =
            side == HoopSide::Left ? "/ColliderContainer/RightCollider" : "/ColliderContainer/LeftCollider";
        EXPECT_EQ(&hoop->InsideRimColliderEventDispatcher()->Object(), &Part(*court, path + inner));
        EXPECT_EQ(&hoop->OutsideRimColliderEventDispatcher()->Object(), &Part(*court, path + outer));
        EXPECT_EQ(&hoop->BackboardColliderEventDispatcher()->Object(), &Part(*court, path + "/Backboard"));
        // The nine effects stand on the hoop's own object.
        const Swishvale::Game::HoopAnimationController* effects[] = {
            hoop->ShakeAnimationController(),        hoop->ComboRimAnimationController(),
            hoop->ScaleAnimationController(),        hoop->BlindTestAnimationController(),
            hoop->Multiplier2xAnimationController(), hoop->MagnetAnimationController(),
            hoop->ComboPointAnimationController(),   hoop->CleanShotAnimationController(),
            hoop->HoopSideAnimationController()};
        for (const auto* effect : effects) {
            ASSERT_NE(effect, nullptr);
            EXPECT_EQ(&effect->Object(), &hoop->Object());
        }
    }
}

}  // namespace
