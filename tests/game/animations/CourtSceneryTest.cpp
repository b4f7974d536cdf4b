// Court "1"'s spectators follow the player's streak, a big lead and three cards, on that
// court only; court 7's camera shake stops at the match's end and always puts the camera
// back; the waiting ring of a ball empties over its time.

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "common/CardConfigData.h"
#include "common/CardId.h"
#include "common/UserType.h"
#include "game/CardEventSupport.h"
#include "game/animations/AnimationsTestSupport.h"
#include "game/application/modules/CardModule.h"
#include "game/presentation/animations/BallIndicatorAnimView.h"
#include "game/presentation/animations/Court7AnimationController.h"
#include "game/presentation/animations/CourtCharactersAnimationHandler.h"
#include "game/presentation/animations/CourtScenery.h"
#include "game/presentation/gameplay/GameplayViewTemplate.h"
#include "platform/animation/AnimationClip.h"
#include "platform/animation/AnimationPlayer.h"
#include "platform/animation/SpriteRenderer.h"
#include "platform/render/Camera.h"
#include "platform/scene/ObjectTemplates.h"
#include "platform/scene/SceneObject.h"

namespace Tessaly::Swishvale::Game {
namespace {

using Common::CardId;
using Common::UserType;
using Handler = CourtCharactersAnimationHandler;
using Platform::SceneObject;

// This order is also the order of the list SetParameters returns. Lists of const char* compare by
// address, so expectations must use these same Handler constants and not retyped text.
const std::vector<const char*> PARAMETERS{Handler::IS_DIFFERENCE_MORE_THAN_TEN,
                                          Handler::IS_PLAYER_COMBO_ACTIVE, Handler::IS_XLARGE_CARD_ACTIVE,
                                          Handler::IS_BLIND_TEST_CARD_ACTIVE, Handler::IS_MAGNET_CARD_ACTIVE};

// Only the id is filled in; the other fields keep their defaults.
Data::CardConfigData Card(CardId id) {
    Data::CardConfigData record;
    record.Id = id;
    return record;
}

// The court's scenery, as its play field builds it, in a launched match on that court.
class CourtSceneryTest : public Testing::MatchOnCourtFixture,
                         public ::testing::WithParamInterface<std::string> {
protected:
    CourtSceneryTest() : MatchOnCourtFixture(GetParam()) {
        field = SceneObject::Create("GameplayView");
        // The spectators are court "1"'s; on another court the same handler must sit still.
        CourtScenery::BuildCourtOneScenery(*field);
        SceneObject* spectators = field->FindChild("Scenery/Spectators");
        // The handler stays null if the scenery has no such object. Each test asserts on it first,
        // since Parameter goes straight through the pointer.
        handler = spectators ? spectators->Get<Handler>() : nullptr;
    }

    CardModule* cards() const { return ModuleOf<CardModule>(GameModuleSlot::Card); }
    bool Parameter(const char* name) const { return handler->Animator()->GetBool(name); }
    // Collecting every flag that is set, instead of asking for one, also catches a card that
    // switches on a flag it should not.
    std::vector<const char*> SetParameters() const {
        std::vector<const char*> set;
        for (const char* name : PARAMETERS)
            if (Parameter(name)) set.push_back(name);
        return set;
    }
    bool OnCourtOne() const { return GetParam() == "1"; }

    SceneObject* field = nullptr;
    Handler* handler = nullptr;
};

// The same bodies run on all three courts: "1" expects the flags to be set, while "2" and "7"
// expect the same handler to leave them alone.
INSTANTIATE_TEST_SUITE_P(Courts, CourtSceneryTest, ::testing::Values("1", "2", "7"));

TEST_P(CourtSceneryTest, ThreeCardsOfTheRightUserSetTheirFlagUntilTheyRunOut) {
    ASSERT_NE(handler, nullptr);
    struct Case {
        CardId card;
        UserType user;
        const char* parameter;  // nullptr: nobody moves
    };
    // The user matters as much as the card: magnet and extra large count for the player, the blind
    // test for the opponent, and the reversed pairs must move nobody.
    const Case cases[] = {
        {CardId::Magnet, UserType::Player, Handler::IS_MAGNET_CARD_ACTIVE},
        {CardId::BlindTest, UserType::Enemy, Handler::IS_BLIND_TEST_CARD_ACTIVE},
        {CardId::XLarge, UserType::Player, Handler::IS_XLARGE_CARD_ACTIVE},
        {CardId::Magnet, UserType::Enemy, nullptr},
        {CardId::BlindTest, UserType::Player, nullptr},
        {CardId::XLarge, UserType::Enemy, nullptr},
        {CardId::SlowMo, UserType::Player, nullptr},
        {CardId::Multiplier2x, UserType::Enemy, nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message()
                     << static_cast<int>(c.card) << (c.user == UserType::Player ? " player" : " enemy"));
        const Data::CardConfigData record = Card(c.card);
        Testing::RaiseCardUsed(*cards(), record, c.user);
        // For a magnet used by the player this gives a list with the magnet flag on court "1" and
        // an empty list on "2" and "7".
        const std::vector<const char*> expected =
            OnCourtOne() && c.parameter ? std::vector<const char*>{c.parameter} : std::vector<const char*>{};
        EXPECT_EQ(SetParameters(), expected);
        Testing::RaiseCardUseCompleted(*cards(), record, c.user);
        // The handler is shared by all the cases, so a flag left on here would spoil the next one.
        EXPECT_TRUE(SetParameters().empty());
    }
}

TEST_P(CourtSceneryTest, TheCrowdCheersAtThePlayersFifthBasketInARowAndAtALeadOfTen) {
    ASSERT_NE(handler, nullptr);
    // Four baskets stay one short of the streak; the fifth, below, is the one that sets the flag.
    for (int basket = 1; basket <= 4; ++basket) score()->IncreaseScore(1, 0, UserType::Player);
    EXPECT_FALSE(Parameter(Handler::IS_PLAYER_COMBO_ACTIVE));
    score()->IncreaseScore(1, 0, UserType::Player);
    EXPECT_EQ(Parameter(Handler::IS_PLAYER_COMBO_ACTIVE), OnCourtOne());
    score()->ResetCombo(UserType::Player);
    EXPECT_FALSE(Parameter(Handler::IS_PLAYER_COMBO_ACTIVE));
    // Six baskets go past the threshold of five, so the flag stays off because of who scored and
    // not because the streak is too short.
    for (int basket = 1; basket <= 6; ++basket) score()->IncreaseScore(1, 0, UserType::Enemy);
    EXPECT_FALSE(Parameter(Handler::IS_PLAYER_COMBO_ACTIVE)) << "the opponent's streak is not cheered";

    // Scores from here: the player's 5 (no combo bonus) against the opponent's 6 plus bonuses.
    score()->Init();
    // Three baskets of 3 make a lead of 9, and one more point makes it 10, which is already enough
    // despite the constant's name. Four baskets also keep the streak below five, so the combo flag
    // stays out of the check.
    score()->IncreaseScore(3, 0, UserType::Player);
    score()->IncreaseScore(3, 0, UserType::Player);
    score()->IncreaseScore(3, 0, UserType::Player);
    EXPECT_FALSE(Parameter(Handler::IS_DIFFERENCE_MORE_THAN_TEN)) << "9 ahead";
    score()->IncreaseScore(1, 0, UserType::Player);
    EXPECT_EQ(Parameter(Handler::IS_DIFFERENCE_MORE_THAN_TEN), OnCourtOne()) << "10 ahead";
    // One point for the opponent brings the lead back to 9 and the flag goes off, so it follows
    // the current lead and does not stay on once reached.
    score()->IncreaseScore(1, 0, UserType::Enemy);
    EXPECT_FALSE(Parameter(Handler::IS_DIFFERENCE_MORE_THAN_TEN)) << "9 ahead again";
    if (!OnCourtOne()) {
        EXPECT_TRUE(SetParameters().empty());
    }
}

TEST_P(CourtSceneryTest, ADisabledCrowdNoLongerListens) {
    ASSERT_NE(handler, nullptr);
    handler->Object().SetActive(false);
    const Data::CardConfigData magnet = Card(CardId::Magnet);
    Testing::RaiseCardUsed(*cards(), magnet, UserType::Player);
    // Enabling the crowd again does not replay the card it missed. The same card raised once more
    // then sets the flag, which shows that the handler listens again.
    handler->Object().SetActive(true);
    EXPECT_FALSE(Parameter(Handler::IS_MAGNET_CARD_ACTIVE));
    Testing::RaiseCardUsed(*cards(), magnet, UserType::Player);
    EXPECT_EQ(Parameter(Handler::IS_MAGNET_CARD_ACTIVE), OnCourtOne());
}

class CourtSceneryTemplateTest : public Testing::MatchOnCourtFixture {};

TEST_F(CourtSceneryTemplateTest, OnlyTheirOwnCourtsPlayFieldsCarryTheScenery) {
    GameplayViewTemplate::Register();
    for (const char* id : GameplayViewTemplate::COURT_IDS) {
        SCOPED_TRACE(id);
        SceneObject* court = Platform::ObjectTemplates::Instantiate(GameplayViewTemplate::Name(id));
        ASSERT_NE(court, nullptr);
        SceneObject* spectators = court->FindChild("Scenery/Spectators");
        SceneObject* events = court->FindChild("Scenery/Court7Events");
        // Comparing two booleans tests both directions at once: the handler must be there on court
        // "1" and must be missing on every other court.
        EXPECT_EQ(spectators != nullptr && spectators->Get<Handler>() != nullptr, std::string(id) == "1");
        EXPECT_EQ(events != nullptr && events->Get<Court7AnimationController>() != nullptr,
                  std::string(id) == "7");
        SceneObject::Destroy(court);
        engine.Tick(FRAME);
    }
}

// Court 7's shake on the main camera.
class Court7ShakeTest : public Testing::MatchOnCourtFixture {
protected:
    Court7ShakeTest() : MatchOnCourtFixture("7") {
        camera = SceneObject::Find("Main Camera");  // the init scene's
        SceneObject* field = SceneObject::Create("GameplayView_7");
        CourtScenery::BuildCourtSevenScenery(*field);
        shaker = field->FindChild("Scenery/Court7Events")->Get<Court7AnimationController>();
    }
    Platform::Vec3 CameraAt() const { return camera->GetTransform().Position(); }
    // The tolerance of 0.00001 per axis absorbs rounding but lies far below the shake power of
    // 0.3, so a real shake still counts as movement.
    static bool Same(Platform::Vec3 a, Platform::Vec3 b) {
        return std::fabs(a.x - b.x) < 1e-5f && std::fabs(a.y - b.y) < 1e-5f && std::fabs(a.z - b.z) < 1e-5f;
    }

    SceneObject* camera = nullptr;
    Court7AnimationController* shaker = nullptr;
};

TEST_F(Court7ShakeTest, TheShakeMovesTheCameraForItsTimeAndPutsItBackEvenWhenStartedAgain) {
    ASSERT_NE(shaker, nullptr);
    // The waits and limits below are worked out from these two defaults; changing either means
    // changing the numbers in this test too.
    EXPECT_FLOAT_EQ(shaker->shakeTime, 2.5f);
    EXPECT_FLOAT_EQ(shaker->shakePower, 0.3f);
    // The resting place is taken before the first shake, as later positions may already be
    // displaced.
    const Platform::Vec3 home = CameraAt();
    shaker->CameraShake();
    bool moved = false;
    // Forty frames of 1/64 last 0.625 seconds, well inside the 2.5 of the shake, so the second
    // shake starts while the first is still running.
    for (int i = 0; i < 40; ++i) {
        engine.Tick(FRAME);
        moved = moved || !Same(CameraAt(), home);
        // The sideways offset may not exceed the shake power, apart from rounding, and the depth
        // checked next may not change at all.
        EXPECT_LE(std::fabs(CameraAt().x - home.x), 0.3f + 1e-4f);
        EXPECT_FLOAT_EQ(CameraAt().z, home.z);
    }
    EXPECT_TRUE(moved);
    // A second shake in the middle of the first.
    shaker->CameraShake();
    engine.RunFor(2.5 + 2 * FRAME, FRAME);
    EXPECT_FALSE(shaker->IsShaking());
    // Had the second shake taken the displaced camera as its resting place, it would have put it
    // back there and this comparison would fail.
    EXPECT_TRUE(Same(CameraAt(), home));
}

TEST_F(Court7ShakeTest, TheScenerysOwnClipShakesAndAShakeAfterTheMatchEndedDoesNothing) {
    ASSERT_NE(shaker, nullptr);
    const Platform::Vec3 home = CameraAt();
    // The clip's event calls the shake on its own.
    auto* animator = shaker->Object().Get<Platform::AnimationPlayer>();
    ASSERT_NE(animator, nullptr);
    // The wait is limited to 30 seconds of engine time, so a clip that never calls the shake fails
    // the check below instead of looping forever.
    const double start = engine.Time();
    while (!shaker->IsShaking() && engine.Time() - start < 30.0) engine.Tick(FRAME);
    EXPECT_TRUE(shaker->IsShaking());
    // Three seconds outlast a shake of 2.5, so the camera must be back by then.
    engine.RunFor(3.0, FRAME);
    EXPECT_TRUE(Same(CameraAt(), home));

    StartPeriod();
    // The point puts the player ahead, so the period does not finish level; the assertion below
    // makes sure the match really ended before the shake is tried.
    score()->IncreaseScore(1, 0, UserType::Player);
    gameplay()->TurnFinishSequence(false);
    ASSERT_EQ(state()->State(), GameState::Ended);
    shaker->CameraShake();
    EXPECT_FALSE(shaker->IsShaking());
    engine.RunFor(1.0, FRAME);
    EXPECT_TRUE(Same(CameraAt(), home));
}

// The waiting ring: a full ring that empties over the ball's waiting time.
TEST(BallIndicatorAnimViewTest, TheRingEmptiesOverTheDurationWhileTheClipIsStretchedToIt) {
    // A plain TEST has no fixture to bring up an engine, so it is created here before the first
    // scene object.
    Platform::Engine engine;
    SceneObject* object = SceneObject::Create("BallIndicator");
    auto* ring = object->AddBehaviour<Platform::SpriteRenderer>();
    auto* animator = object->AddBehaviour<Platform::AnimationPlayer>();
    // The clip lasts one second, so the speed expected below is 1 divided by the waiting time: 0.5
    // for two seconds and 2.0 for half a second.
    animator->AddState("BallIndicatorAnimation",
                       std::make_shared<Platform::AnimationClip>("BallIndicatorAnimation", 1.0f));
    auto* view = object->AddBehaviour<BallIndicatorAnimView>();
    view->SetAnimator(animator);
    view->SetSceneReferences(ring);
    // The object starts switched off to show that Play turns it on by itself.
    object->SetActive(false);

    view->Play(2.0f);
    EXPECT_TRUE(object->ActiveSelf());
    EXPECT_FLOAT_EQ(animator->Speed(), 0.5f);
    EXPECT_FLOAT_EQ(view->Arc(), 360.0f);
    // Eight frames of 0.125 reach the middle of the two-second wait. The checks only ask for a
    // partly emptied ring, not for an exact angle.
    engine.RunFor(1.0, 0.125f);
    EXPECT_GT(view->Arc(), 0.0f);
    EXPECT_LT(view->Arc(), 360.0f);
    // Played again before the end: full again, over the new time.
    view->Play(0.5f);
    EXPECT_FLOAT_EQ(view->Arc(), 360.0f);
    EXPECT_FLOAT_EQ(animator->Speed(), 2.0f);
    // The added frame takes the ring past the end of its half second, so the exact 0 does not
    // depend on which frame finishes it.
    engine.RunFor(0.5 + 0.125, 0.125f);
    EXPECT_FLOAT_EQ(view->Arc(), 0.0f);

    // No time to wait: empty at once, no division by zero.
    view->Play(0.0f);
    EXPECT_FLOAT_EQ(view->Arc(), 0.0f);
    // With no duration to divide by, the animator runs at its normal speed of 1.
    EXPECT_FLOAT_EQ(animator->Speed(), 1.0f);
}

}  // namespace
}  // namespace Tessaly::Swishvale::Game
